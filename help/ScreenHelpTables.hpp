#pragma once
#include <string>
#include <vector>

#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "help/HelpSteps.hpp"

// The step tables of the map, the bonus level and the decoration rooms,
// read from content and checked when loaded:
//
//   tables/tutorials/map.json    {"MapHelpData":   [{"MapHelpId": "HELP_GAME_UPGRADE", "MapHelpSteps": [step, ...]}, ...]}
//   tables/tutorials/bonus.json  {"BonusHelpData": [{"BonusHelpId": "HELP_INTRO", "BonusHelpSteps": [...]}, ...]}
//   tables/tutorials/room.json   {"RoomHelpData":  [{"RoomHelpId": "HELP_INTRO", "RoomHelpSteps": [...]}, ...]}
//   step  {"Step_Id": "HELP_POS_LEVEL", "Desc": text, "waitTime": seconds, "HandId": "DOWN",
//          and either "target": object path (with "targetSize": [w, h], "targetOffset": [x, y])
//          or "helpPosition" and "HandPos": {"anchoredPosition", "sizeDelta", "position", "localScale"};
//          bonus and room steps also "crossEnable": bool}
//
// Ids are enumerator names or numbers. A table is refused (dw::ContentError
// naming the file and the entry) when a help could never finish: no steps, a
// step no press, event or timer ends, a map step after a press that leaves
// for a screen that never hands the help back, or a bonus step that the back
// key would wait on for ever.
namespace screen_help_tables {

inline constexpr const char* kMapFile = "tables/tutorials/map.json";
inline constexpr const char* kBonusFile = "tables/tutorials/bonus.json";
inline constexpr const char* kRoomFile = "tables/tutorials/room.json";

std::vector<MAP_HELP_DATA> ParseMap(const dw::Json& doc, const std::string& file);
std::vector<BONUS_HELP_DATA> ParseBonus(const dw::Json& doc, const std::string& file);
std::vector<ROOM_HELP_DATA> ParseRoom(const dw::Json& doc, const std::string& file);

std::vector<MAP_HELP_DATA> ReadMap(dw::Content& content);
std::vector<BONUS_HELP_DATA> ReadBonus(dw::Content& content);
std::vector<ROOM_HELP_DATA> ReadRoom(dw::Content& content);

// Why a help could never finish; empty when it can.
std::string WhyUnfinishable(const MAP_HELP_DATA& help);
std::string WhyUnfinishable(const BONUS_HELP_DATA& help);
std::string WhyUnfinishable(const ROOM_HELP_DATA& help);

}  // namespace screen_help_tables
