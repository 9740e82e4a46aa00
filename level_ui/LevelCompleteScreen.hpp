#pragma once
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

// The banner at the end of a level: "You Win!" or "Level Failed", the goal
// and, on a level lost to a broken rule, the rule's animated mark.
class LevelCompleteScreen : public Singleton<LevelCompleteScreen> {
 public:
  // Configured.
  dw::Ref<dw::GameObject> Win;
  dw::Ref<dw::GameObject> Loose;
  dw::Ref<dw::GameObject> ObjectiveDontWaste;
  dw::Ref<dw::GameObject> ObjectiveDontBurn;
  // Each mark's first child is its stamp.
  dw::Ref<dw::GameObject> DontBurnAnimObject;
  dw::Ref<dw::GameObject> DontWasteAnimObject;
  dw::Ref<dw::Text> gameOverText;
  dw::Ref<dw::Image> TargetGoalIcon;
  std::vector<dw::Sprite> TargetGoalIcons;  // coin, heart, dish
  dw::Ref<dw::Text> TargetGoalText;
  dw::Ref<dw::Text> DontBurnText;
  dw::Ref<dw::Text> DontWasteText;
  dw::Ref<dw::Text> Dish_Thrown;
  dw::Ref<dw::Text> Dish_Burned;
  // 0 goal missed, 1 a dish burned, 2 a dish thrown away.
  std::vector<dw::Ref<dw::GameObject>> CrossIcons;

  // The banner is set up the first time it is shown in a level.
  void OnEnable() override;
  // Play the rule marks (2.4 s each).
  void SetDontBurnAnim();
  void SetDontWasteAnim();

  // The level's outcome as the banner and the result judge it.
  static bool IsLevelWon();

 private:
  void SetUp();
  dw::Routine PlayMark(dw::Ref<dw::GameObject> mark, dw::Ref<dw::GameObject> other, dw::Ref<dw::Text> label,
                       std::string text);
  bool setUp_ = false;
};
