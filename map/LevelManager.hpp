#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Animator;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace dw
class SubLevelData;

// The level buttons of one area's page, in level order.
struct SubLevels {
  std::vector<dw::Ref<SubLevelData>> subLevel;
};

// The map's level list: one scrolling page of level buttons per area, the
// area's title and location, the won-mitten counter with the key that flies
// into it, the arrows to the neighbouring unlocked areas and the upgrade,
// outfit and area-card buttons. The buttons are made from a template when the
// list wakes, one per level of the design tables, so the pages always match
// the levels.
class LevelManager : public dw::Component {
 public:
  // The level manager of the loaded map; empty outside the map scene.
  static inline dw::Ref<LevelManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  dw::Ref<dw::GameObject> AvatarEffectObject;           // highlight of the outfit button
  dw::Ref<dw::GameObject> LockObject;                   // lock on the outfit button
  dw::Ref<dw::GameObject> LeftArrow, RightArrow;        // child 0 of each is the part that bounces
  std::vector<dw::Ref<dw::GameObject>> levelsPanel;     // one page per area 0 to 7
  std::vector<dw::Ref<dw::ScrollRect>> ScrollRectList;  // each page's scroll view
  std::vector<dw::Ref<dw::GameObject>> RectTransformList;  // each page's scroll content, holding its buttons
  dw::Ref<dw::Text> KeyText;                // "won/max" mittens of the area
  dw::Ref<dw::RectTransform> KeyTransform;  // the mitten that flies into the counter; hidden at rest
  dw::Ref<dw::Animator> KeyEffect;          // plays its "Play" state where the mitten lands
  dw::Ref<dw::Text> upgradesText, outfitText;
  dw::Template LevelButton;  // one level button (with a SubLevelData)
  dw::Ref<dw::Text> Tittle;  // the area's title
  dw::Ref<dw::Text> Site;    // "Location N"

  // Run time.
  std::vector<SubLevels> subLevels;  // the buttons made, by area
  bool LanguageChanged = false;      // the texts follow the language at the next frame
  bool arrowsActivated = false;      // more than one area was unlocked at the last opening
  int areaIndex = 0;                 // the area whose page opened last

  void Awake() override;
  void Update() override;

  // Fills and shows an area's page.
  virtual void OpenlevelPanel(int area);
  // Hides every area's page.
  virtual void CloselevelPanel();
  // Every page holds still (a help or the key flight needs the list where it is).
  void StopScroll();
  void StartScroll();
  // Scrolls the current area's page to the selected level.
  void ShowCurrentLevel();
  // Scrolls an area's page in steps of a button's height plus 50 until the
  // button lies inside the view.
  void setItemTobeVisibleInPanel(dw::RectTransform& childRectTransform, int AreaIndex);
  // Redraws the map for the current area.
  virtual void Reset();
  // Recomputes the machine and the food recommended for an upgrade in the
  // current area; it keeps no state, so it serves a level too.
  static void checkRecommendation();

  // The panel's buttons: the arrows (true: the right one), the upgrade
  // button and the area-card button.
  void IncrementAreaIndex(bool increment);
  void UpgradePressed();
  void CardSelection();

 private:
  void MakeButtons();
  void WriteTexts();
  void UpdateArrows();
  dw::Routine OpeningAnimation();
  // The map's help chain; what it throws is logged and the list goes on.
  static void CheckForHelp();
};
