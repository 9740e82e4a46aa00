#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "help/BONUS_HELP_ID.hpp"
#include "help/HELP_ID.hpp"
#include "help/MAP_HELP_ID.hpp"
#include "help/MAP_HELP_POSTION_ID.hpp"
#include "help/ROOM_HELP_ID.hpp"

// The records of the four tutorial step tables (level, map, bonus level,
// decoration rooms). Steps are plain values: a driver copies them out of its
// table, so a running help never changes the table.

// A rectangle of a help's screen layer, where a lens (or a hand) is put: the
// anchored position and size in the layer's units, the world position, and
// the scale, copied onto the lens in that order. On screens whose camera size
// was adapted, the first child serves the other ratios and the second the
// 4:3 one.
struct HELP_RECT {
  dw::Vector2 anchoredPosition{0, 0};
  dw::Vector2 sizeDelta{100, 100};
  dw::Vector3 position{0, 0, 0};
  dw::Vector3 localScale{1, 1, 1};
  std::vector<HELP_RECT> children;
};

// Where a step's lens goes when the table names its target instead of a
// rectangle: an object path of the screen (map, bonus level and rooms take
// paths only), or in the running level ("GameplayHud/Hud/RecipeBook"),
// a kitchen part by its unit ("POTATO_INGREDIENT_MACHINE", or
// "C5_SUSHI_MACHINE/Dish" for a tap area inside it), or "@Customer" for the
// customer waiting longest at the counter. A target without a shape of its
// own (a stand point) takes `size`, in world units; `offset` moves the lens.
struct HELP_TARGET {
  std::string path;
  dw::Vector2 size{0, 0};
  dw::Vector2 offset{0, 0};
  bool empty() const { return path.empty(); }
};

// One step of a level tutorial.
struct HELP_STEPS {
  HELP_STEPS() = default;
  explicit HELP_STEPS(HELP_POSTION_ID stepId) : Step_Id(stepId) {}

  HELP_POSTION_ID Step_Id = HELP_POSTION_ID::HELP_POS_NONE;
  std::string Desc;  // a note for the designers; never shown
  HELP_RECT helpPosition;
  float waitTime = 0;  // seconds; 0: none, else the step advances by itself this long after it was drawn
  HAND_ID HandId = HAND_ID::NONE;
  dw::Vector3 HandPos{0, 0, 0};  // the hand's local position in the help layer
  GIRL_ANIM_ID GirlAnimId = GIRL_ANIM_ID::IDLE;
  HELP_TARGET target;  // when set, helpPosition and HandPos are taken from it in the running level
};

struct HELP_DATA {
  HELP_ID Help_Id = HELP_ID::NONE;
  std::vector<HELP_STEPS> HelpSteps;
};

// The helps of one area.
struct ALL_HELP_DATA {
  std::vector<HELP_DATA> HelpData;
};

// One step of a map help; its hand takes the anchored position, size and
// scale of HandPos.
struct MAP_HELP_STEPS {
  MAP_HELP_POSTION_ID Step_Id = MAP_HELP_POSTION_ID::HELP_POS_NONE;
  std::string Desc;
  HELP_RECT helpPosition;
  float waitTime = 0;
  HAND_ID HandId = HAND_ID::NONE;
  HELP_RECT HandPos;
  HELP_TARGET target;  // when set, the lens and the hand are put over this object of the screen
};

struct MAP_HELP_DATA {
  MAP_HELP_ID MapHelpId = MAP_HELP_ID::NONE;
  std::vector<MAP_HELP_STEPS> MapHelpSteps;
};

// One step of a bonus-level help; crossEnable is read by the room driver only.
struct BONUS_HELP_STEPS {
  BONUS_HELP_POSTION_ID Step_Id = BONUS_HELP_POSTION_ID::HELP_POS_NONE;
  std::string Desc;
  HELP_RECT helpPosition;
  float waitTime = 0;
  HAND_ID HandId = HAND_ID::NONE;
  HELP_RECT HandPos;
  bool crossEnable = false;
  HELP_TARGET target;  // when set, the lens and the hand are put over this object of the screen
};

struct BONUS_HELP_DATA {
  BONUS_HELP_ID BonusHelpId = BONUS_HELP_ID::NONE;
  std::vector<BONUS_HELP_STEPS> BonusHelpSteps;
};

// One step of a decoration-room help; crossEnable shows a close cross.
struct ROOM_HELP_STEPS {
  ROOM_HELP_POSTION_ID Step_Id = ROOM_HELP_POSTION_ID::HELP_POS_NONE;
  std::string Desc;
  HELP_RECT helpPosition;
  float waitTime = 0;
  HAND_ID HandId = HAND_ID::NONE;
  HELP_RECT HandPos;
  bool crossEnable = false;
  HELP_TARGET target;  // when set, the lens and the hand are put over this object of the screen
};

struct ROOM_HELP_DATA {
  ROOM_HELP_ID RoomHelpId = ROOM_HELP_ID::NONE;
  std::vector<ROOM_HELP_STEPS> RoomHelpSteps;
};

// The index of the first entry whose id is `id`, scanning from 0; -1 when none.
template <class Entry, class Id>
int FirstHelpIndex(const std::vector<Entry>& entries, Id Entry::*idField, Id id) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].*idField == id) return static_cast<int>(i);
  return -1;
}
