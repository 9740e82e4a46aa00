#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Image;
class RectTransform;
class Text;
}

// The content of the level start popup: which level and sub-level starts,
// the three sub-level blocks, its objective, its energy cost, the boosters
// the player can switch on for it and the upgrade hint. While shown it also
// gives the first area's one-time free refill. The start button is the
// controller's (GameManager.Button_TargetPanel_Start).
class StartScreen : public dw::Component {
 public:
  static inline dw::Ref<StartScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Booster buttons, by index.
  static constexpr int kBoosterCount = 3;
  // The frame's height while the boosters show.
  static constexpr float kBoosterFrameHeight = 580;

  // Configured fields.
  dw::Ref<dw::Text> levelText, targetText, StartText, SupplyValueText, TargetTagText, CooseBoosterText, UpgradesText;
  dw::Ref<dw::Image> targetIcon;
  std::vector<dw::Sprite> targetIconImages;  // by target type: coins, hearts, dishes
  std::vector<dw::Ref<dw::GameObject>> Arrows, Keys, KeysTick;  // per sub-level; Keys' child 0 is a highlight
  std::vector<dw::Ref<dw::Image>> LevelStatusImage, BlockStatusImage;
  std::vector<dw::Sprite> LevelStatusImages, BlockStatusImages;  // starred, open, locked
  std::vector<dw::Sprite> PinkLevelStatusImages;                 // 0: starred sub-level of a pink level
  std::vector<dw::Ref<dw::Text>> BlockLevelText;
  dw::Ref<dw::GameObject> UpgardeAlert;  // child 0 carries its text
  dw::Ref<dw::RectTransform> PopupFrame;
  dw::Ref<dw::GameObject> BoosterGroup;
  std::vector<dw::Ref<dw::GameObject>> PowerTick, PowerBg;
  std::vector<dw::Ref<dw::Text>> PowerText;
  std::vector<dw::Ref<dw::Image>> DontBurnShaderImage, ExtraTipShaderImage, InstantCookShaderImage;
  dw::MaterialRef grayMaterial;

  void Awake() override;
  void OnDestroy() override;
  // Shown: boosters, texts, the sub-level choice and the upgrade hint.
  void OnEnable() override;
  void Update() override;
  // Selects sub-level s and shows its objective; nothing for a won
  // sub-level, nor for a locked one other than A.
  void setInfo(int s);
  // The same for a daily task, where a won sub-level can be played again.
  void setDailyTaskInfo(int s);
  bool IsPinkLevel();
  void SetPowerInfo();
  // Redraws the boosters (a booster pack was bought).
  void reset();
  void TogglePowerUp(int index);
  void checkRecommendation();
  // The first area's one-time free refill.
  void CheckRefill();

 private:
  void DrawBlocks(int s);
  void LookOfBooster(int index, bool unlocked);
};
