#pragma once
#include <string>
#include <vector>

#include "progression/ROOM_DECOR_ID.hpp"

// The decoration rooms' constants: the keys of the room JSON, the room texts
// and item names in the current language, and the room fonts.
class DecorConstants {
 public:
  // Set by the room scene's camera fitting.
  static inline bool cameraSizeChanged = false;
  // Tickets still needed for the open room items.
  static inline int ReuiredTicket = 0;

  // Keys of the room JSON, in the order they are written.
  static constexpr const char* TotalGiftPointsKey = "TotalGiftPoints";
  static constexpr const char* DecorsKey = "decors";
  static constexpr const char* IsLockedKey = "isLocked";
  static constexpr const char* IsAvailableKey = "isAvailable";
  static constexpr const char* VariationsKey = "variations";
  static constexpr const char* VariationSelectedKey = "variationSelected";

  // The texts, each holding its English text until reloadText.
#define DW_DECOR_TEXT(field, key, english) static std::string field;
#include "progression/DecorConstantsFields.inc"
#undef DW_DECOR_TEXT
  // One name per decor item, named as its id.
#define DW_DECOR_ID(name, id, key, english) static std::string name;
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID

  // Back to the English texts and the start values.
  static void ResetStatics();

  // Fills every text and name from the current language; a missing text
  // throws TranslationMissing to the caller (what is done keeps its new text).
  static void reloadText();

  // The localised name of an item; empty for ids outside 0 to 72.
  static std::string getDecorName(ROOM_DECOR_ID id);
  // The id's own name, for analytics; empty outside 0 to 72.
  static std::string getDecorEnglishName(ROOM_DECOR_ID id);
  // Hindi and Russian draw with the shared language font, other languages
  // with the room's own fonts (the language font outside a room).
  static std::string getFont();
  static std::string getArialFont();

  // Every text and name with its key and English text, texts first.
  struct Entry {
    const char* name;
    const char* key;
    const char* english;
    std::string* field;
  };
  static const std::vector<Entry>& Entries();
};
