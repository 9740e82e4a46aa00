#pragma once
#include <string>
#include <vector>

#include "economy/ConfirmationPopUpType.hpp"
#include "progression/DecorativeId.hpp"

// Every text a screen shows, as a named field holding its English text from
// program start. reloadText fills the localised fields from the current
// language's sheets; screens read the fields and take the font from getFont().
class StringConstant {
 public:
#define DW_TEXT(field, english) static std::string field;
#define DW_KEYED(field, key, english) static std::string field;
#define DW_JOINED(field, key1, key2, english) static std::string field;
#define DW_FILLED(field, key, english) static std::string field;
#define DW_FIXED(field, english) static std::string field;
#define DW_RESET(field, english) static std::string field;
#define DW_ROOM_TEXTS()
#include "core/StringConstantFields.inc"
#undef DW_TEXT
#undef DW_KEYED
#undef DW_JOINED
#undef DW_FILLED
#undef DW_FIXED
#undef DW_RESET
#undef DW_ROOM_TEXTS

  // The language remembered by BackUpFont (empty when none).
  static std::string FontBackUp;

  static const std::string NotificationGift_tittle;
  static const std::string InviteMessege;
  static const std::string NotificationGift_msg;
  static const std::string Space;

  // Loading-screen tips and the tip shown next.
  static std::vector<std::string> TipsMsg;
  static int TipIndex;
  // Tips after a lost level, with the result screen's counters.
  static std::vector<std::string> FailedTipsMsg;
  static int FailedCount;
  static int FailedTipIndex;
  // Set by every completed reload; a screen that caches texts re-reads them and clears it.
  static bool LangChanged;

  static void reloadText();

  static std::string getAreaTittle(int areaIndex);
  static std::string getRoomDecorName(int roomId);
  static std::string getRoomEnglishName(int roomId);
  static std::string getDecorativeTittle(DecorativeId id);
  static std::string getAvatarTittle(ConfirmationPopUpType id);
  static std::string GetPerCentageText();

  // Fonts are font names; the renderer resolves them.
  static std::string getFont();
  static std::string getDecorFont(DecorativeId decorId);
  static std::string getEnglishFont();

  // Shows English while remembering the player's language (areas whose texts
  // are never translated), and goes back to it.
  static void BackUpFont();
  static void ResetFont();

  // One localised or fixed field, for tests and tools that walk the table.
  struct Entry {
    enum class Kind { Text, Joined, Filled, Fixed, Reset, RoomTexts };
    const char* name;
    Kind kind;
    const char* key;   // nullptr for fixed texts
    const char* key2;  // second key of a joined text
    const char* english;
    std::string* field;
  };
  // In declaration order.
  static const std::vector<Entry>& Entries();
  // In the order reloadText fills them.
  static const std::vector<const Entry*>& ReloadOrder();
  struct TipRow {
    const char* key;
    const char* english;
  };
  static const std::vector<TipRow>& TipTable();
  static const std::vector<TipRow>& FailedTipTable();

  static void ResetStatics();
};
