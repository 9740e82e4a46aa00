#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class Text;
}

// The maker's other games the map promotes, by the name their links and
// package ids carry in the settings ("crosspromo.<game>AppLink", "...WebLink",
// "...PackageId").
namespace crosspromo {

inline constexpr const char* kGrillmoor = "grillmoor";
inline constexpr const char* kLadlecove = "ladlecove";
inline constexpr const char* kTillbrook = "tillbrook";

// Preferences of the hub's gems offer (integers, 1 when set): its store page
// was opened from the offer; its 100 gems were paid.
inline constexpr const char* kGrillmoorDownloading = "grillmoor_Downloading";
inline constexpr const char* kGrillmoorInstalled = "grillmoor_Intalled";

// The game the Ladlecove popup promotes now: Ladlecove for CROSS_PROMO_ID 0, else Tillbrook.
const char* PromotedGame();
// Its package id; empty when the settings name none.
std::string PackageOf(const std::string& game);
bool Installed(const std::string& game);
// Opens the game's page in the store application, else its web page. True
// only when the store application took the link.
bool OpenStorePage(const std::string& game);

}  // namespace crosspromo

// The popup of the Grillmoor game: its picture and the way to its store page.
class GrillmoorPopup : public dw::Component {
 public:
  static inline dw::Ref<GrillmoorPopup> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured.
  dw::Ref<dw::Text> InstallText;

  void OnEnable() override;
  void OnInstallPressed();
  void OnClosePressed();
};

// The popup of the Ladlecove or Tillbrook game. While it is open, the
// promoted game found installed (the player went to the store from here and
// came back) pays 1000 coins once per game and closes the popup.
class LadlecovePopUp : public dw::Component {
 public:
  static inline dw::Ref<LadlecovePopUp> instance;
  static void ResetStatics() { instance.reset(); }
  static constexpr int kReward = 1000;

  // Configured.
  dw::Ref<dw::Image> AdImage;
  std::vector<dw::Sprite> AdSprite;  // 0: the Ladlecove game, 1: the Tillbrook game
  dw::Ref<dw::Text> InstallText, MessageText;

  void OnEnable() override;
  void Update() override;
  void OnInstallPressed();
  void OnClosePressed();
};
