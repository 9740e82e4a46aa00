/*
 * Checks the static texts of StringConstant: the entry table and its reload order, the English
 * values held before a sheet is loaded, the title look-ups, and what a reload leaves behind when a
 * key is missing. Most reload tests take the same path: UseOwnContent starts the engine on a
 * temporary folder, WriteRussian puts a sheet there, and LoadRussian selects Russian and copies
 * the sheet into the fields. The fields are static and outlive a single load, so a test that wants
 * a second, independent load calls StartEngine again and counts on the English values being back.
 * The last test goes through Localise instead, to hold and release the chosen language.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TextFixture.hpp"
#include "engine/platform/Preferences.hpp"

namespace {

using Kind = StringConstant::Entry::Kind;

// Adds a two-language sheet to the text fixture and the two calls that load its Russian column.
// WriteRussian needs a content folder, so UseOwnContent has to come first.
class StringConstantTest : public TextFixture {
 protected:
  // Russian texts are "ru " and the key; `missing` keys are left out.
  void WriteRussian(std::set<std::string> missing = {}, std::string hours = "") {
    // The English text is never empty here, so WriteFullSheet keeps the row of a missing key and
    // writes it with an empty Russian cell. The reload therefore meets a known key without a
    // Russian text, not an unknown key.
    WriteFullSheet("Texts.csv", {"English", "Russian"}, [=](const std::string& language, const std::string& key) {
      if (language == "English") return "en " + key;
      if (missing.count(key)) return std::string();
      // Without `hours` the key is treated like the others and gives "ru XX_Hours", which still
      // holds the XX that the reload fills.
      if (key == "XX_Hours" && !hours.empty()) return hours;
      return "ru " + key;
    });
  }
  // The language is selected before the reload, because the reload takes its texts from the
  // language selected at that moment.
  void LoadRussian() {
    LocalizationManager::Language("Russian");
    StringConstant::reloadText();
  }
};

// Pins the size and order of the table, so that an entry added, dropped or moved by accident shows
// up here. The numbers hang together: 301 entries keyed by their own name and 274 keyed otherwise
// make 575 localised ones, and with the 84 fixed ones that is 659.
TEST_F(StringConstantTest, TheTableHasEveryFieldInDeclarationOrder) {
  int localised = 0, ownName = 0, fixed = 0, fields = 0;
  for (const auto& e : StringConstant::Entries()) {
    if (e.field) ++fields;
    if (e.kind == Kind::Fixed) ++fixed;
    if (e.kind == Kind::Text || e.kind == Kind::Joined || e.kind == Kind::Filled) {
      ++localised;
      // Key and field name may differ: Alert_Yes, for one, reads the key "Yes". Both counts are
      // pinned because a mistyped key would move an entry from one group to the other.
      if (std::strcmp(e.key, e.name) == 0) ++ownName;
    }
  }
  EXPECT_EQ(fields, 660);  // 659 texts and SHARE_TITLE
  EXPECT_EQ(localised, 575);
  EXPECT_EQ(ownName, 301);
  EXPECT_EQ(localised - ownName, 274);
  EXPECT_EQ(fixed, 84);
  const auto& all = StringConstant::Entries();
  EXPECT_STREQ(all.front().name, "Touch_To_Continue");
  EXPECT_STREQ(all.back().name, "Account_Deleted");
  // Counted from the end, so an entry inserted among the last ones shifts these positions and has
  // to be reflected here.
  EXPECT_STREQ(all[all.size() - 8].name, "House_Ad_Simmerdale");
  EXPECT_STREQ(all[all.size() - 20].name, "BonusPlayGolden");
  EXPECT_STREQ(all[all.size() - 30].name, "About_us");

  // Reload order: declaration order, but the three room names come before the social texts.
  std::vector<std::string> order;
  for (const auto* e : StringConstant::ReloadOrder()) order.emplace_back(e->name);
  // A name that is not in the list yields order.size(), one past the last valid position.
  auto pos = [&](const char* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  EXPECT_EQ(pos("DecorRoom1") + 1, pos("DecorRoom2"));
  EXPECT_EQ(pos("DecorRoom3") + 1, pos("Save_your_progress_and_play_with_your_friends"));
  EXPECT_EQ(pos("RoomMsg") + 1, pos("StarterPackMsg"));
  EXPECT_EQ(pos("Send_gift_to_friend") + 1, pos("SHARE_TITLE"));
  EXPECT_EQ(pos("SHARE_TITLE") + 1, pos("SHARE_MSG"));
  // The distance of two means exactly one other entry is reloaded between these texts.
  EXPECT_EQ(pos("Most_Popular") + 2, pos("RelayLvlMsg1"));
  EXPECT_EQ(order.size(), all.size());
}

// No sheet is written or loaded here, so what is read are the values the fields start with.
TEST_F(StringConstantTest, EnglishTextsFromProgramStart) {
  // Holds a reference, so the comparison reads the static field itself and not a copy taken when
  // the list was built.
  struct Case {
    const std::string& field;
    const char* text;
  };
  const Case cases[] = {
      {StringConstant::Privacy_Policy, "Privacy  Policy"},
      {StringConstant::Get_coins_by_playing_levels, "Get coins by playing levels. "},
      {StringConstant::C5_CoffeeJelly_with_WhippedCream, " CoffeeJelly With WhippedCream"},
      {StringConstant::C6_IceCream_M, " Mango Ice-Cream"},
      {StringConstant::C6_Pestry_CS, " Chocolate Strawberry Pastry"},
      {StringConstant::C4_DEC6, "NmaePlate"},
      {StringConstant::Leave_Game_Msg, "Are you sure you want to quit this level and go back to map?"},
      {StringConstant::HeartMsg, "Keep customer happy and collect \u201CHearts\u201D to win the level."},
      {StringConstant::RoomIntroMsg, "Welcome to our room. Let\u2019s see what surprise awaits you."},
      {StringConstant::SHARE_MSG, "Manage cafe & kitchen to become ultimate master chef. \n Download the game now!"},
      {StringConstant::DailyTaskMsg, "Daily tasks are now available.\nYou can complete them to win coins & additional rewards."},
      {StringConstant::Hours, "2.5 Hours"},
      {StringConstant::SHARE_TITLE, "Dishwold"},
      {StringConstant::Percent, "%"},
      {StringConstant::Instant_Cook, "Instant Cook"},
      {StringConstant::C8_CremeBrulee, "Croissant"},
      {StringConstant::C8_Croissant, "Creme Brule"},
      {StringConstant::Guest_Non_Loclaised, "Guest"},
      {StringConstant::NetWork_Error, "Check Network"},
      {StringConstant::Serve_XX_number_of_RecipeName, "Serve XX number of (RecipeName)"},
      {StringConstant::Touch_To_Continue, "Touch To Continue"},
      {StringConstant::Dont_Burn_Anything, "Don't Burn Anything"},
      {StringConstant::FontBackUp, ""},
      {StringConstant::NotificationGift_tittle, "Dishwold"},
      {StringConstant::InviteMessege, "has accepted your invite! Please collect your gift."},
      {StringConstant::NotificationGift_msg, "has sent you gift!"},
      {StringConstant::Space, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field, c.text);
  // The list above pins chosen texts by hand; this loop compares each entry that has a field with
  // the English text the table gives for it, so a field whose start value drifts from its entry is
  // named in the failure.
  for (const auto& e : StringConstant::Entries()) {
    if (e.field) {
      EXPECT_EQ(*e.field, e.english) << e.name;
    }
  }
  // The sizes are asserted, not just expected, because the indexed reads below would run past a
  // shorter list.
  ASSERT_EQ(StringConstant::TipsMsg.size(), 10u);
  ASSERT_EQ(StringConstant::FailedTipsMsg.size(), 3u);
  EXPECT_EQ(StringConstant::TipsMsg[8], "Falling short of Gems or coins? Complete the unplayed levels");
  EXPECT_EQ(StringConstant::FailedTipsMsg[0], "Try upgrading recipes & equipment to clear the level");
  EXPECT_EQ(StringConstant::TipIndex, 0);
  EXPECT_EQ(StringConstant::FailedCount, 0);
  EXPECT_EQ(StringConstant::FailedTipIndex, 0);
  EXPECT_FALSE(StringConstant::LangChanged);
}

// Look-ups take an index or an id, and values outside the known range, such as -1, 8 or a cast
// number, must be answered without a title and without failing.
TEST_F(StringConstantTest, TitleLookUps) {
  const char* areas[] = {"Beach Cafe", "Redorovaro", "Sea Lounge", "Indian Star", "Ramen Cafe", "American Street",
                         "Mexican", "France"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(StringConstant::getAreaTittle(i), areas[i]) << i;
  EXPECT_EQ(StringConstant::getAreaTittle(3), "Indian Star");
  EXPECT_EQ(StringConstant::getAreaTittle(8), "");
  EXPECT_EQ(StringConstant::getAreaTittle(-1), "");

  EXPECT_EQ(StringConstant::getRoomDecorName(0), "Living Room");
  EXPECT_EQ(StringConstant::getRoomDecorName(1), "Bed Room");
  EXPECT_EQ(StringConstant::getRoomDecorName(2), "Kitchen");
  EXPECT_EQ(StringConstant::getRoomDecorName(3), "");
  // The English room name is a separate text from the displayed one: "LivingRoom" against "Living
  // Room". The reload test below shows that it does not follow the language.
  EXPECT_EQ(StringConstant::getRoomEnglishName(0), "LivingRoom");
  EXPECT_EQ(StringConstant::getRoomEnglishName(1), "BedRoom");
  EXPECT_EQ(StringConstant::getRoomEnglishName(2), "Kitchen");
  EXPECT_EQ(StringConstant::getRoomEnglishName(-1), "");

  struct Decor {
    DecorativeId id;
    const char* title;
  };
  const Decor decor[] = {
      {DecorativeId::SurfBoard, "Surf Board"}, {DecorativeId::ShipWheel, "Ship Wheel"},
      {DecorativeId::C4_DEC1, "Coconut"},      {DecorativeId::C4_DEC6, "NmaePlate"},
      {DecorativeId::C5_DEC7, "Dragon"},       {DecorativeId::C6_DEC1, "Board"},
      {DecorativeId::C1_DEC8, "Banana Tree"},  {DecorativeId::C2_DEC11, "Bicycle"},
      {DecorativeId::C7_DEC1, "Painting"},     {DecorativeId::C8_DEC1, "Car"},
      {DecorativeId::C8_DEC7, "Name Plate"},   {DecorativeId::None, ""},
      {static_cast<DecorativeId>(63), ""},
  };
  // The id is cast to int so that a failure prints its number.
  for (const Decor& d : decor) EXPECT_EQ(StringConstant::getDecorativeTittle(d.id), d.title) << static_cast<int>(d.id);

  EXPECT_EQ(StringConstant::getAvatarTittle(ConfirmationPopUpType::DRESS), "Atire");
  EXPECT_EQ(StringConstant::getAvatarTittle(ConfirmationPopUpType::HAIR), "Hair Style");
  EXPECT_EQ(StringConstant::getAvatarTittle(ConfirmationPopUpType::HAT), "Hat");
  EXPECT_EQ(StringConstant::getAvatarTittle(ConfirmationPopUpType::GOGGLE), "Goggle");
  EXPECT_EQ(StringConstant::getAvatarTittle(ConfirmationPopUpType::None), "");
  EXPECT_EQ(StringConstant::getAvatarTittle(static_cast<ConfirmationPopUpType>(4)), "");
  EXPECT_EQ(StringConstant::GetPerCentageText(), "%");
}

// Spoils some state first and then reloads a complete sheet, to separate what a reload writes from
// what it must leave alone.
TEST_F(StringConstantTest, AReloadFillsEveryLocalisedFieldAndNothingElse) {
  UseOwnContent();
  WriteRussian();
  // SHARE_TITLE is expected back at its start value after the reload, while the two counters and
  // FontBackUp set below must come through unchanged.
  StringConstant::SHARE_TITLE = "changed";
  StringConstant::TipIndex = 4;
  StringConstant::FailedCount = 2;
  StringConstant::FontBackUp = "Hindi";
  LoadRussian();
  // Text entries must hold the Russian text of their key, and Fixed ones their English. The other
  // kinds are built from more than one plain text, so they fall through to default and are checked
  // by hand below.
  for (const auto& e : StringConstant::Entries()) {
    switch (e.kind) {
      case Kind::Text:
        EXPECT_EQ(*e.field, std::string("ru ") + e.key) << e.name;
        break;
      case Kind::Fixed:
        EXPECT_EQ(*e.field, e.english) << e.name;
        break;
      default:
        break;
    }
  }
  // A joined text: two keys are looked up and put together with a line break between them.
  EXPECT_EQ(StringConstant::DailyTaskMsg,
            "ru Daily_tasks_are_now_available.\nru You_can_complete_them_to_win_coins_&_additional_rewards.");
  // A filled text: the sheet gives "ru XX_Hours" and the reload puts 2.5 in place of XX.
  EXPECT_EQ(StringConstant::Hours, "ru 2.5_Hours");
  EXPECT_EQ(StringConstant::SHARE_TITLE, "Dishwold");
  EXPECT_EQ(StringConstant::Yes, "ru Yes");
  // Two fields may share one key, and each of them has to be filled.
  EXPECT_EQ(StringConstant::Alert_Yes, "ru Yes");
  EXPECT_EQ(StringConstant::getDecorativeTittle(DecorativeId::C4_DEC6), "ru NamePlate");
  // Not every title is localised: C4_DEC6 follows the language while C8_DEC1 keeps its English
  // text. The area titles below are mixed in the same way.
  EXPECT_EQ(StringConstant::getDecorativeTittle(DecorativeId::C8_DEC1), "Car");
  EXPECT_EQ(StringConstant::getAreaTittle(3), "ru Indian_Star");
  EXPECT_EQ(StringConstant::getAreaTittle(6), "Mexican");
  EXPECT_EQ(StringConstant::getRoomDecorName(0), "ru LivingRoom");
  EXPECT_EQ(StringConstant::getRoomEnglishName(0), "LivingRoom");
  EXPECT_TRUE(StringConstant::LangChanged);
  EXPECT_EQ(StringConstant::TipsMsg[3], "ru Using_boosters,_helps_complete_levels_more_easily");
  EXPECT_EQ(StringConstant::FailedTipsMsg[2], "ru You_can_earn_more_coins_from_played_levels_in_previous_locations");
  EXPECT_EQ(StringConstant::TipIndex, 4);
  EXPECT_EQ(StringConstant::FailedCount, 2);
  EXPECT_EQ(StringConstant::FontBackUp, "Hindi");
  // The sheet is written from the same tables the reload walks, so a complete sheet must not cause
  // a single report of a missing key.
  EXPECT_EQ(log().Count("not found"), 0u);
}

// Covers both ends of the filling: "XX to XX" becomes "2.5 to 2.5", so it does not stop at the
// first match, and a text without the placeholder is taken as it is.
TEST_F(StringConstantTest, HoursFillsEveryPlaceholder) {
  UseOwnContent();
  WriteRussian({}, "XX to XX");
  LoadRussian();
  EXPECT_EQ(StringConstant::Hours, "2.5 to 2.5");
  // Starts over on the same folder, so the second sheet replaces the first file and is read anew.
  StartEngine(ownContent_->path());
  WriteRussian({}, "Two and a half");
  LoadRussian();
  EXPECT_EQ(StringConstant::Hours, "Two and a half");
}

// A reload walks its order and stops at the first key without a text. Fields before that point are
// Russian, those from it onwards keep their old value, and neither LangChanged nor the tip lists
// are touched.
TEST_F(StringConstantTest, AKeyMissingMidwayStopsTheReloadThere) {
  UseOwnContent();
  WriteRussian({"Decoratives"});
  LoadRussian();
  // Exactly one report, since the keys after the missing one are no longer looked up.
  EXPECT_EQ(log().Count("Translation not found: Decoratives"), 1u);
  EXPECT_TRUE(log().Contains("Translation not found: Decoratives"));
  EXPECT_EQ(StringConstant::Hint_Message2, "ru Complete_your_daily_tasks_and_win_additional_rewards_and_coins");
  EXPECT_EQ(StringConstant::DailyTaskMsg.substr(0, 3), "ru ");
  EXPECT_EQ(StringConstant::Decoratives, "Decoratives");
  EXPECT_EQ(StringConstant::R3_Juice, "Juice");
  EXPECT_EQ(StringConstant::Upgrades1, "Upgrades");
  EXPECT_FALSE(StringConstant::LangChanged);
  EXPECT_EQ(StringConstant::TipsMsg[0], "Earns mittens to unlock new locations");
  EXPECT_EQ(StringConstant::FailedTipsMsg[0], "Try upgrading recipes & equipment to clear the level");

  // The rest comes in with the next complete reload.
  WriteRussian();
  // Clears the sheets LocalizationManager holds, so the rewritten file is read. StringConstant is
  // deliberately not reset: the second reload has to complete a half-translated table.
  LocalizationManager::ResetStatics();
  LoadRussian();
  EXPECT_EQ(StringConstant::Decoratives, "ru Decoratives");
  EXPECT_TRUE(StringConstant::LangChanged);
}

// Shows the special place of the room names in the reload order through its effect. With the first
// social text missing, the rooms are already Russian and the texts after the gap stay English.
TEST_F(StringConstantTest, TheRoomNamesAreReloadedBeforeTheSocialTexts) {
  UseOwnContent();
  WriteRussian({"Save_your_progress_and_play_with_your_friends"});
  LoadRussian();
  EXPECT_EQ(StringConstant::DecorRoom3, "ru Kitchen");
  EXPECT_EQ(StringConstant::Save_your_progress_and_play_with_your_friends, "Save your progress and play with your friends");
  EXPECT_EQ(StringConstant::StarterPackMsg, "Progress faster and unlock items with this once in lifetime offer!");

  // The reverse case: the gap is now at the first room, so the social texts are not reached. This
  // half needs the fields back in English, because the first half left DecorRoom3 and its
  // neighbours in Russian.
  StartEngine(ownContent_->path());
  WriteRussian({"LivingRoom"});
  LoadRussian();
  EXPECT_EQ(StringConstant::LuckyWheel, "ru Lucky_Wheel");
  EXPECT_EQ(StringConstant::DecorRoom1, "Living Room");
  EXPECT_EQ(StringConstant::Save_your_progress_and_play_with_your_friends, "Save your progress and play with your friends");
}

// Each tip list is replaced as a whole or not at all. The key missing here belongs to the last of
// the ten tips, and still the first tip stays English although its own text was in the sheet.
// LangChanged is already true, so the fields are finished before the tips are tried.
TEST_F(StringConstantTest, AMissingTipLeavesTheTipsAsTheyWere) {
  UseOwnContent();
  WriteRussian({"Falling_short_of_Gems_watch_a_few_ads_to_earn_them"});
  LoadRussian();
  EXPECT_TRUE(StringConstant::LangChanged);
  EXPECT_EQ(StringConstant::TipsMsg[0], "Earns mittens to unlock new locations");
  EXPECT_EQ(StringConstant::FailedTipsMsg[0], "Try upgrading recipes & equipment to clear the level");

  // With the gap in the failed tips, the general tips, which are handled first, are replaced and
  // the failed ones stay.
  StartEngine(ownContent_->path());
  WriteRussian({"Boosters_are_really_helpful_to_clear_the_levels"});
  LoadRussian();
  EXPECT_EQ(StringConstant::TipsMsg[9], "ru Falling_short_of_Gems_watch_a_few_ads_to_earn_them");
  EXPECT_EQ(StringConstant::FailedTipsMsg[0], "Try upgrading recipes & equipment to clear the level");
  EXPECT_TRUE(log().Contains("Translation not found: Boosters_are_really_helpful_to_clear_the_levels"));
}

// BackUpFont notes the current language and shows English until ResetFont brings the noted one
// back.
TEST_F(StringConstantTest, BackUpFontRemembersTheFirstLanguageOnly) {
  UseOwnContent();
  WriteRussian();
  Localise* localise = PlaceLocalise();
  localise->selectLanguage("Russian");
  StringConstant::BackUpFont();
  EXPECT_EQ(StringConstant::FontBackUp, "Russian");
  EXPECT_EQ(LocalizationManager::Language(), "English");
  // The hold only switches what is shown: the stored choice stays.
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang"), "Russian");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "en Touch_To_Continue");
  // "E" is the English font name that PlaceLocalise configures by default.
  EXPECT_EQ(StringConstant::getFont(), "E");
  // English is the current language by now. If a second call noted it, the player's Russian would
  // be lost and ResetFont would return to English.
  StringConstant::BackUpFont();
  EXPECT_EQ(StringConstant::FontBackUp, "Russian");

  StringConstant::ResetFont();
  EXPECT_EQ(StringConstant::FontBackUp, "");
  EXPECT_EQ(LocalizationManager::Language(), "Russian");
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang"), "Russian");
  EXPECT_EQ(StringConstant::Touch_To_Continue, "ru Touch_To_Continue");

  // Cleared so that the check below sees what the second ResetFont writes and nothing from the
  // switches before it. With no language noted, that call must not select one.
  log().Clear();
  StringConstant::ResetFont();
  EXPECT_EQ(LocalizationManager::Language(), "Russian");
  EXPECT_FALSE(log().Contains("Selected  Language"));
}

}  // namespace
