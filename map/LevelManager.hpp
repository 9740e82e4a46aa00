#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"

namespace dw {
class Text;
}
class SubLevelData;

// The level buttons of one area's page, in level order.
struct SubLevels {
  std::vector<dw::Ref<SubLevelData>> subLevel;
};

// The map's level list: one page of level buttons per area. The buttons are
// made from a template when the list wakes, one per level of the design
// tables, so the pages always match the levels.
class LevelManager : public dw::Component {
 public:
  // The level manager of the loaded map; empty outside the map scene.
  static inline dw::Ref<LevelManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  std::vector<dw::Ref<dw::GameObject>> levelsPanel;        // one page per area 0 to 7
  std::vector<dw::Ref<dw::GameObject>> RectTransformList;  // where each page's buttons stand
  dw::Template LevelButton;                                // one level button (with a SubLevelData)
  dw::Ref<dw::Text> Tittle;                                // the area's title
  dw::Ref<dw::Text> Site;                                  // "Location N"

  // Run time.
  std::vector<SubLevels> subLevels;  // the buttons made, by area
  int areaIndex = 0;                 // the area whose page opened last
  bool LanguageChanged = false;      // the texts follow the language at the next frame

  void Awake() override;
  void Update() override;

  // Fills and shows an area's page.
  virtual void OpenlevelPanel(int area);
  // Hides every area's page.
  virtual void CloselevelPanel();
  // Redraws the map for the current area.
  virtual void Reset();
  // Recomputes the machine and the food recommended for an upgrade in the
  // current area; it keeps no state, so it serves a level too.
  static void checkRecommendation();

 private:
  void MakeButtons();
  void WriteTexts();
};
