#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "help/HelpSteps.hpp"

// The step tables of the level tutorials, one list of helps per area; the
// current area (LevelDesigner) decides which list is searched, so one help
// may have other steps in another area. Stands in each gameplay scene and
// reads its tables when it wakes:
//
//   tables/tutorials/areaN.json  {"HelpData": [{"Help_Id": "HELP_POTATO_CHIPS_ID", "HelpSteps": [step, ...]}, ...]}
//   step  {"Step_Id": "HELP_POS_POTATO", "Desc": text, "waitTime": seconds,
//          "HandId": "DOWN", "GirlAnimId": "NORMAL",
//          and either "target": path (with "targetSize": [w, h] and "targetOffset": [x, y] in world units)
//          or "helpPosition": {"anchoredPosition", "sizeDelta", "position", "localScale", "children": [2 rects]}
//          with "HandPos": [x, y, z]}
//
// Ids are enumerator names or numbers. The loader refuses a table with a help
// that could never finish: no steps, a kitchen step that no press of the
// gates would accept during that help, a waiting step that no event, prompt
// or timer ends, or a press the level locks refuse during the heart and
// lollipop helps.
class HelpDeiseigner : public dw::Component {
 public:
  static inline dw::Ref<HelpDeiseigner> _instance;
  static HelpDeiseigner* Instance() { return _instance.get(); }
  static void ResetStatics() { _instance.reset(); }

  static constexpr int kAreas = 8;
  // entry = area
  std::vector<ALL_HELP_DATA> AllHelpData;

  void Awake() override;

  // The index of the first help of the current area with that id; -1 when none.
  int GetHelpStepsIndex(HELP_ID helpId);
  // The steps of that help of the current area; empty for an index it lacks.
  std::vector<HELP_STEPS> GetHelpSteps(int index);

  static std::string AreaFile(int area);
  // Reads and checks an area's table. Throws dw::ContentError naming the file
  // and the entry at fault.
  static ALL_HELP_DATA ReadAreaTable(dw::Content& content, int area);
  static ALL_HELP_DATA ParseAreaTable(const dw::Json& doc, const std::string& file);
  // Why the help could never finish; empty when it can.
  static std::string WhyUnfinishable(const HELP_DATA& help);

 private:
  const ALL_HELP_DATA* CurrentArea() const;
};
