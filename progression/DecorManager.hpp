#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Json.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderTypes.hpp"
#include "progression/DecorCurrencyLitsner.hpp"
#include "progression/Decoration.hpp"
#include "progression/UNLOCK_PRICE.hpp"

class DecorInputControl;
namespace dw {
class Collider2D;
}

// The room's own sounds and their kinds.
enum class DECOR_SOUND : int { NONE = -1, Unlock = 0, Bubble = 1 };
enum class SOUND_TYPE : int { SFX = 0, MUSIC = 1 };

// One entry of a room's sound list.
struct DECOR_Sound {
  DECOR_SOUND name = DECOR_SOUND::NONE;
  dw::Ref<dw::AudioSource> source;
  SOUND_TYPE type = SOUND_TYPE::SFX;
  std::vector<std::string> clips;  // one is chosen at random each time
  bool Loop = false;
  float volume = 1;
  float Pitch = 1;
};

namespace dw {
DW_NAMED_ENUM_FIELD(::DECOR_SOUND, {{"NONE", -1}, {"Unlock", 0}, {"Bubble", 1}})
DW_NAMED_ENUM_FIELD(::SOUND_TYPE, {{"SFX", 0}, {"MUSIC", 1}})
template <>
struct FieldTraits<::DECOR_Sound> {
  static void Read(::DECOR_Sound& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw

// Process-wide values of the rooms, with their start values.
struct DecorManagerState {
  bool isDebug = false;    // unlock panels grant without payment; never set by the game
  bool checkMode = false;  // every item shows its marker; kept from one visit to the next
  std::shared_ptr<DecorCurrencyLitsner> listner;
  dw::Json decorData;  // the stored room JSON of the room being opened; null for none
};

// The controller of one decoration-room scene: applies the stored room JSON,
// sizes the love bar, shows the items, turns presses into taps on the
// topmost item, offers the next item and reaches the rest of the game
// through the room listener.
class DecorManager : public Singleton<DecorManager> {
  static inline DecorManagerState s_;
  static inline dw::Ref<DecorManager> current_;

 public:
  static inline bool& isDebug = s_.isDebug;
  static inline bool& checkMode = s_.checkMode;
  static inline std::shared_ptr<DecorCurrencyLitsner>& listner = s_.listner;
  static inline dw::Json& decorData = s_.decorData;
  static void ResetStatics() {
    s_ = DecorManagerState{};
    current_.reset();
  }
  // The controller of the loaded room; nullptr outside a room (never makes one).
  static DecorManager* Current() { return current_.get(); }

  // --- configured with the scene
  int RoomId = 0;
  dw::Sprite ticketSprite, gemsSprite, coinsSprite, VideoSprite;
  dw::Sprite TickImage;
  dw::Ref<dw::Camera> mainCamera;
  dw::Sprite lockedImage, remaikeImage;
  dw::Sprite greenBg, OrangeBg, GreyBg, normalBg;
  dw::Font font, Arialfont;
  std::vector<dw::Ref<Decoration>> decorations;  // the JSON order
  bool isLocked = false;
  int totalGiftPoints = 0;
  int maxGiftPoints = 100;
  dw::MaterialRef normalMaterial, greyScaleMaterial;
  int maxUnlockAtTime = 3;
  std::vector<DECOR_Sound> Sounds;
  dw::Vector2 lastPanPosition, newPanPosition;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // --- the listener (forwarders; without a listener balances read 0)
  static void initListner(std::shared_ptr<DecorCurrencyLitsner> listener, dw::Json node);
  static double getCurrencyValue(UNLOCK_TYPE type);
  static double subCurrencyValue(UNLOCK_TYPE type, int64_t amount);
  static double addCurrencyValue(UNLOCK_TYPE type, int64_t amount);
  static void addVideoCallbackAndWatchVideo(DecorCurrencyLitsner::VideoWatchComplete callback);
  static void removeVideoCallback(const DecorCurrencyLitsner::VideoWatchComplete& callback);
  void closeDecorScene();
  void saveData();

  // --- the room JSON
  dw::Json getJson() const;
  void setDecorData(const dw::Json& node);

  // --- presses (the frame step reads the engine's input and hands it here)
  void HandleTouches(const std::vector<dw::Touch>& touches);
  void HandleMouse(bool downThisFrame, bool upThisFrame, dw::Vector2 position);
  // Every tap target hit by a press at a screen point, in the query's order.
  std::vector<dw::Collider2D*> CastAt(dw::Vector2 screen) const;
  // The hit whose item sorts highest; the first on a tie; none without a target.
  static DecorInputControl* getTopMostContrller(const std::vector<dw::Collider2D*>& hits);

  // --- the room
  void showCurrentDecor();
  void handleDecorInput();
  void unlockNextDecor();
  int GetRequiredTicketCount() const;
  void CheckForReward(float delay);
  void DecorRewardComplete();
  static void openShopFor(UNLOCK_TYPE type);
  dw::Sprite getImageForCurrency(UNLOCK_TYPE type) const;
  // Plays the room's entries of that name: sound effects only with sound on,
  // music only with music on.
  static void Play(DECOR_SOUND name);

  int TotalGiftPoints() const { return totalGiftPoints; }
  void TotalGiftPoints(int value) { totalGiftPoints = value; }
  bool IsLocked() const { return isLocked; }
  void IsLocked(bool value) { isLocked = value; }

 private:
  void PlayEntries(DECOR_SOUND name);
  void PressBegan(dw::Vector2 screen);
  void PressEnded(dw::Vector2 screen, bool logDistance);
};
