/*
 * Defines the room texts and item names by expanding two include lists several times, with the
 * macro given a different meaning each time. One expansion creates the strings with their English
 * text, another builds a table of pointers to them, and resetting or reloading walks that table. A
 * line added to a list thus reaches the definitions, the reset and the translation together.
 */
#include "progression/DecorConstants.hpp"

#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "progression/DecorManager.hpp"

#define DW_DECOR_TEXT(field, key, english) std::string DecorConstants::field = english;
#include "progression/DecorConstantsFields.inc"
#undef DW_DECOR_TEXT
#define DW_DECOR_ID(name, id, key, english) std::string DecorConstants::name = english;
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID

const std::vector<DecorConstants::Entry>& DecorConstants::Entries() {
  // Built on the first call and kept; it holds the addresses of the strings, so writing through an
  // entry changes the public field itself.
  static const std::vector<Entry> entries = {
#define DW_DECOR_TEXT(field, key, english) {#field, key, english, &DecorConstants::field},
#include "progression/DecorConstantsFields.inc"
#undef DW_DECOR_TEXT
#define DW_DECOR_ID(name, id, key, english) {#name, key, english, &DecorConstants::name},
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID
  };
  return entries;
}

void DecorConstants::ResetStatics() {
  cameraSizeChanged = false;
  ReuiredTicket = 0;
  for (const Entry& e : Entries()) *e.field = e.english;
}

void DecorConstants::reloadText() {
  for (const Entry& e : Entries()) *e.field = LocalizationManager::Localize(e.key, true);
}

std::string DecorConstants::getDecorName(ROOM_DECOR_ID id) {
  // Pointers rather than copies, so a lookup after reloadText returns the new language's name. The
  // position in the list must equal the item's id.
  static const std::string* const kNames[] = {
#define DW_DECOR_ID(name, id, key, english) &DecorConstants::name,
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID
  };
  const int i = static_cast<int>(id);
  return i >= 0 && i < kRoomDecorIdCount ? *kNames[i] : "";
}

std::string DecorConstants::getDecorEnglishName(ROOM_DECOR_ID id) { return RoomDecorIdName(id); }

namespace {
bool SharedFontLanguage() {
  const std::string& language = LocalizationManager::Language();
  return language == "Hindi" || language == "Russian";
}
}  // namespace

std::string DecorConstants::getFont() {
  // These two languages skip the room's fonts even when a room is open.
  if (SharedFontLanguage()) return StringConstant::getFont();
  DecorManager* room = DecorManager::Current();
  return room && room->font ? room->font.name : StringConstant::getFont();
}

std::string DecorConstants::getArialFont() {
  if (SharedFontLanguage()) return StringConstant::getFont();
  DecorManager* room = DecorManager::Current();
  return room && room->Arialfont ? room->Arialfont.name : StringConstant::getFont();
}
