/*
 * Holds the text table in static strings and refills it from the current language. The list in
 * StringConstantFields.inc is included under different macro definitions, once to define the
 * fields and once to build Entries, so the two agree. reloadText walks ReloadOrder, which points
 * into Entries, and writes through each entry's field pointer; the getters read whatever the
 * fields hold at that moment. BackUpFont and ResetFont change the language around such a reload,
 * and ResetStatics puts the English texts back.
 */
#include "core/StringConstant.hpp"

#include <algorithm>
#include <cstring>

#include "core/CsvSheet.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "engine/Log.hpp"
#include "progression/DecorConstants.hpp"

// This pass turns each line of the list into the definition of a static string with its English
// text, ignoring the keys. DW_ROOM_TEXTS expands to nothing, as it has no field of its own. The
// #undef lines below let Entries give the same macro names another meaning.
#define DW_TEXT(field, english) std::string StringConstant::field = english;
#define DW_KEYED(field, key, english) std::string StringConstant::field = english;
#define DW_JOINED(field, key1, key2, english) std::string StringConstant::field = english;
#define DW_FILLED(field, key, english) std::string StringConstant::field = english;
#define DW_FIXED(field, english) std::string StringConstant::field = english;
#define DW_RESET(field, english) std::string StringConstant::field = english;
#define DW_ROOM_TEXTS()
#include "core/StringConstantFields.inc"
#undef DW_TEXT
#undef DW_KEYED
#undef DW_JOINED
#undef DW_FILLED
#undef DW_FIXED
#undef DW_RESET
#undef DW_ROOM_TEXTS

std::string StringConstant::FontBackUp;

const std::string StringConstant::NotificationGift_tittle = "Dishwold";
const std::string StringConstant::InviteMessege = "has accepted your invite! Please collect your gift.";
const std::string StringConstant::NotificationGift_msg = "has sent you gift!";
const std::string StringConstant::Space = " ";

namespace {

std::vector<std::string> EnglishTips(const std::vector<StringConstant::TipRow>& table) {
  std::vector<std::string> out;
  for (const auto& tip : table) out.emplace_back(tip.english);
  return out;
}

}  // namespace

// TipTable builds its rows in a function-local static on the first call, so they are ready for
// this initialiser whatever the order of static initialisation.
std::vector<std::string> StringConstant::TipsMsg = EnglishTips(StringConstant::TipTable());
int StringConstant::TipIndex = 0;
std::vector<std::string> StringConstant::FailedTipsMsg = EnglishTips(StringConstant::FailedTipTable());
int StringConstant::FailedCount = 0;
int StringConstant::FailedTipIndex = 0;
bool StringConstant::LangChanged = false;

// Each entry points at the live field, so writing through it changes what screens read. DW_TEXT
// uses the field's own name as its key. The room texts entry has an empty name and a null field,
// so code that walks the table must test field first.
const std::vector<StringConstant::Entry>& StringConstant::Entries() {
  using K = Entry::Kind;
  static const std::vector<Entry> entries = {
#define DW_TEXT(field, english) {#field, K::Text, #field, nullptr, english, &StringConstant::field},
#define DW_KEYED(field, key, english) {#field, K::Text, key, nullptr, english, &StringConstant::field},
#define DW_JOINED(field, key1, key2, english) {#field, K::Joined, key1, key2, english, &StringConstant::field},
#define DW_FILLED(field, key, english) {#field, K::Filled, key, nullptr, english, &StringConstant::field},
#define DW_FIXED(field, english) {#field, K::Fixed, nullptr, nullptr, english, &StringConstant::field},
#define DW_RESET(field, english) {#field, K::Reset, nullptr, nullptr, english, &StringConstant::field},
#define DW_ROOM_TEXTS() {"", K::RoomTexts, nullptr, nullptr, "", nullptr},
#include "core/StringConstantFields.inc"
#undef DW_TEXT
#undef DW_KEYED
#undef DW_JOINED
#undef DW_FILLED
#undef DW_FIXED
#undef DW_RESET
#undef DW_ROOM_TEXTS
  };
  return entries;
}

// Holds addresses of the elements of Entries, which stay valid because that vector is static and
// const.
const std::vector<const StringConstant::Entry*>& StringConstant::ReloadOrder() {
  static const std::vector<const Entry*> order = [] {
    std::vector<const Entry*> out;
    for (const Entry& e : Entries()) out.push_back(&e);
    // The three room names are reloaded before the social texts that precede them.
    auto at = [&](const char* name) {
      return std::find_if(out.begin(), out.end(), [&](const Entry* e) { return std::strcmp(e->name, name) == 0; });
    };
    auto first = at("Save_your_progress_and_play_with_your_friends");
    auto rooms = at("DecorRoom1");
    // Brings the three entries from DecorRoom1 on in front of first and pushes those between back
    // by three: with first at 4 and rooms at 10, the rooms take 4 to 6 and the old 4 to 9 become 7
    // to 12. If either name is not found, or the rooms already come first, the declaration order
    // stays.
    if (first != out.end() && rooms != out.end() && first < rooms && rooms + 3 <= out.end()) {
      std::rotate(first, rooms, rooms + 3);
    }
    return out;
  }();
  return order;
}

// Row order matters: TipsMsg is filled row by row, so "TipsMsg[3]" is the tip about boosters in
// every language.
const std::vector<StringConstant::TipRow>& StringConstant::TipTable() {
  static const std::vector<TipRow> tips = {
      {"Earns_mittens_to_unlock_new_locations", "Earns mittens to unlock new locations"},
      {"Playing_all_levels_will_fetch_you_exciting_rewards", "Playing all levels will fetch you exciting rewards"},
      {"Buy_packs_in_the_shop_to_enjoy_more_benefits", "Buy packs in the shop to enjoy more benefits"},
      {"Using_boosters,_helps_complete_levels_more_easily", "Using boosters, helps complete levels more easily"},
      {"Customers_are_always_starving_try_serving_them_as_soon_as_possible",
       "Customers are always starving try serving them as soon as possible"},
      {"Upgrading_appliances_will_help_you_serve_faster", "Upgrading appliances will help you serve faster"},
      {"Upgrading_recipes_will_help_you_earn_more_coins", "Upgrading recipes will help you earn more coins"},
      {"Place_decoratives_to_earn_extra_tips_and_customer_patience",
       "Place decoratives to earn extra tips and customer patience"},
      {"Falling_short_of_Gems_or_coins_Complete_the_unplayed_levels",
       "Falling short of Gems or coins? Complete the unplayed levels"},
      {"Falling_short_of_Gems_watch_a_few_ads_to_earn_them", "Falling short of Gems? watch a few ads to earn them"},
  };
  return tips;
}

const std::vector<StringConstant::TipRow>& StringConstant::FailedTipTable() {
  static const std::vector<TipRow> tips = {
      {"Try_upgrading_recipes_equipment_to_clear_the_level", "Try upgrading recipes & equipment to clear the level"},
      {"Boosters_are_really_helpful_to_clear_the_levels", "Boosters are really helpful to clear the levels."},
      {"You_can_earn_more_coins_from_played_levels_in_previous_locations",
       "You can earn more coins from played levels in previous locations."},
  };
  return tips;
}

void StringConstant::reloadText() {
  // A text missing from the sheets stops the reload there: what is done keeps
  // its new text, the rest keeps what it had.
  try {
    for (const Entry* e : ReloadOrder()) {
      switch (e->kind) {
        case Entry::Kind::Text:
          *e->field = LocalizationManager::Localize(e->key, true);
          break;
        case Entry::Kind::Joined: {
          // Both lookups come before the assignment, so a throw from the second leaves the field
          // with its old text.
          std::string first = LocalizationManager::Localize(e->key, true);
          std::string second = LocalizationManager::Localize(e->key2, true);
          *e->field = first + "\n" + second;
          break;
        }
        case Entry::Kind::Filled:
          *e->field = CsvSheet::ReplaceAll(LocalizationManager::Localize(e->key, true), "XX", "2.5");
          break;
        // Goes back to its English text on each reload, dropping whatever was written to it since,
        // while a Fixed field is left untouched.
        case Entry::Kind::Reset:
          *e->field = e->english;
          break;
        case Entry::Kind::RoomTexts:
          // The entry has no field to fill; it marks the point in the order where DecorConstants
          // reloads its own texts.
          DecorConstants::reloadText();
          break;
        case Entry::Kind::Fixed:
          break;
      }
    }
    // Set once all the fields are filled but before the tips, so a throw in a tip text still
    // leaves it set.
    LangChanged = true;
    // Built aside and moved in only when complete, so a throw halfway keeps the whole old list
    // instead of a mix of languages. The vector object itself stays in place, which TextTableLabel
    // needs because it keeps its address.
    std::vector<std::string> tips;
    for (const TipRow& tip : TipTable()) tips.push_back(LocalizationManager::Localize(tip.key, true));
    TipsMsg = std::move(tips);
    std::vector<std::string> failedTips;
    for (const TipRow& tip : FailedTipTable()) failedTips.push_back(LocalizationManager::Localize(tip.key, true));
    FailedTipsMsg = std::move(failedTips);
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

// Returns a copy of the text as it is now, so a caller that keeps it must ask again after a
// reload. An index outside 0 to 7 gives an empty string.
std::string StringConstant::getAreaTittle(int areaIndex) {
  switch (areaIndex) {
    case 0: return Beach_Cafe;
    case 1: return Redorovaro;
    case 2: return Sea_Lounge;
    case 3: return Loc_4;
    case 4: return Loc_5;
    case 5: return Loc_6;
    case 6: return Loc_7;
    case 7: return Loc_8;
    default: return "";
  }
}

std::string StringConstant::getRoomDecorName(int roomId) {
  switch (roomId) {
    case 0: return DecorRoom1;
    case 1: return DecorRoom2;
    case 2: return DecorRoom3;
    default: return "";
  }
}

// These are literals, not table fields, so they stay the same through every reload, unlike the
// names from getRoomDecorName.
std::string StringConstant::getRoomEnglishName(int roomId) {
  switch (roomId) {
    case 0: return "LivingRoom";
    case 1: return "BedRoom";
    case 2: return "Kitchen";
    default: return "";
  }
}

// The id's number is the position in a table of pointers, so 3 gives Ball. Pointers let a table
// built once still yield the texts of later reloads.
std::string StringConstant::getDecorativeTittle(DecorativeId id) {
  // By DecorativeId value, 0 to 62.
  static const std::string* const kTitles[] = {
      &SurfBoard, &SandCastle, &MotorBoat, &Ball, &FishingRod, &Bush, &TableAndChair, &Bench, &Lamp,
      &Nameboard, &StreetLamp, &C2TableChair, &Flag, &Baner, &Umbrella, &SwimmingTube, &RecipeBoard,
      &Hammock, &Boat, &MoneyPlant, &ShipWheel,
      &C4_DEC1, &C4_DEC2, &C4_DEC3, &C4_DEC4, &C4_DEC5, &C4_DEC6, &C4_DEC7,
      &C5_DEC1, &C5_DEC2, &C5_DEC3, &C5_DEC4, &C5_DEC5, &C5_DEC6, &C5_DEC7,
      &C6_DEC1, &C6_DEC2, &C6_DEC3, &C6_DEC4, &C6_DEC5, &C6_DEC6, &C6_DEC7,
      &C1_DEC8, &C1_DEC9, &C1_DEC10,
      &C2_DEC8, &C2_DEC9, &C2_DEC10, &C2_DEC11,
      &C7_DEC1, &C7_DEC2, &C7_DEC3, &C7_DEC4, &C7_DEC5, &C7_DEC6, &C7_DEC7,
      &C8_DEC1, &C8_DEC2, &C8_DEC3, &C8_DEC4, &C8_DEC5, &C8_DEC6, &C8_DEC7,
  };
  // Adding or dropping a title without changing this number stops the build; the order still has
  // to be kept in step with DecorativeId by hand.
  static_assert(std::size(kTitles) == 63);
  int index = static_cast<int>(id);
  if (index < 0 || index >= static_cast<int>(std::size(kTitles))) return "";
  return *kTitles[index];
}

std::string StringConstant::getAvatarTittle(ConfirmationPopUpType id) {
  switch (id) {
    case ConfirmationPopUpType::DRESS: return Atire;
    case ConfirmationPopUpType::HAIR: return HairStyle;
    case ConfirmationPopUpType::HAT: return Hat;
    case ConfirmationPopUpType::GOGGLE: return Goggle;
    default: return "";
  }
}

std::string StringConstant::GetPerCentageText() { return Percent; }

std::string StringConstant::getFont() { return Localise::getFont(); }

// The decoration makes no difference: each gets the same font as getFont.
std::string StringConstant::getDecorFont(DecorativeId) { return Localise::getFont(); }

std::string StringConstant::getEnglishFont() { return Localise::getEnglishFont(); }

// Only what is shown switches: the player's stored choice and the language
// event stay as they were, so a run that ends on an English-only area still
// starts in the player's language.
void StringConstant::BackUpFont() {
  // A second call would remember English in place of the player's language, so nothing happens
  // while one is already held.
  if (!FontBackUp.empty()) return;
  FontBackUp = LocalizationManager::Language();
  LocalizationManager::Language("English");
  reloadText();
}

void StringConstant::ResetFont() {
  if (FontBackUp.empty()) return;
  LocalizationManager::Language(FontBackUp);
  // Emptied so that the next BackUpFont works; with a language still held, that call would return
  // at once.
  FontBackUp.clear();
  reloadText();
}

// Restores the start values from the English column without any lookup, so no sheet is needed. The
// language set in LocalizationManager is left as it is.
void StringConstant::ResetStatics() {
  for (const Entry& e : Entries()) {
    if (e.field) *e.field = e.english;
  }
  FontBackUp.clear();
  TipsMsg = EnglishTips(TipTable());
  TipIndex = 0;
  FailedTipsMsg = EnglishTips(FailedTipTable());
  FailedCount = 0;
  FailedTipIndex = 0;
  LangChanged = false;
}
