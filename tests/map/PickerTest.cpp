/*
 * Works the language picker by taps and by direct calls, and compares three things that can
 * differ: the slot marked on screen, the language in use and the one stored under "lang". Pointing
 * at a slot changes only the first, and Use carries the choice to the other two. While English is
 * held, the language in use lags behind the stored one until ResetFont.
 */
#include <gtest/gtest.h>

#include "HubFixture.hpp"
#include "core/Localise.hpp"
#include "core/StringConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "map/LanguageSelectionHandler.hpp"

namespace maptest {
namespace {

constexpr const char* kSlots = "Canvas/LanguagePanel/Content/Slots/";

class Picker : public ShippedHub {
 protected:
  // The base has to set up first, since OpenMap runs on what it prepares; each test then starts
  // with the map open and the picker closed.
  void SetUp() override {
    ShippedHub::SetUp();
    OpenMap();
  }
  LanguageSelectionHandler* Handler() { return Get<LanguageSelectionHandler>("Canvas/LanguagePanel"); }
  void Open() {
    Map()->OpenLanguagePanel();
    Run(0.3);
  }
  // The languages whose tick shows.
  std::vector<std::string> Ticked() {
    std::vector<std::string> on;
    // Walks all slots, so a result with one name also proves that no other tick is left on.
    for (const std::string& id : LanguageSelectionHandler::SlotLanguages())
      if (Active(kSlots + id + "/Tick")) on.push_back(id);
    return on;
  }
  std::string Background(const std::string& id) { return Get<dw::Image>(kSlots + id)->sprite().name; }
  dw::Color Label(const std::string& id) { return Get<dw::Text>(kSlots + id + "/Label")->color(); }
};

TEST_F(Picker, TheTenSlotsStandInThePickersOrder) {
  const std::vector<std::string> order = {"English", "Germany", "Russian",  "French",   "Spanish",
                                          "Bhasha",  "Portuguese", "Hindi", "Japanese", "Korean"};
  ASSERT_EQ(std::vector<std::string>(LanguageSelectionHandler::SlotLanguages().begin(),
                                     LanguageSelectionHandler::SlotLanguages().end()),
            order);
  dw::Transform& list = Find("Canvas/LanguagePanel/Content/Slots")->transform();
  ASSERT_EQ(list.childCount(), 10);
  // The scene must hold the slots in the same order and under the same names as the code's list,
  // because the helpers above build their paths from those names.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list.GetChild(i)->gameObject().name(), order[static_cast<size_t>(i)]);
}

TEST_F(Picker, OpeningMarksTheCurrentLanguageAndAnUnknownOneCountsAsEnglish) {
  Localise::Instance()->selectLanguage("Korean");
  Open();
  EXPECT_EQ(Ticked(), std::vector<std::string>{"Korean"});
  EXPECT_EQ(Background("Korean"), "Hub/LanguageSlotSelected");
  EXPECT_EQ(Background("English"), "Hub/LanguageSlot");
  EXPECT_EQ(Label("Korean"), Handler()->SelectionColor);
  EXPECT_EQ(Label("English"), Handler()->UnSelectionColor);
  EXPECT_EQ(TextOf("Canvas/LanguagePanel/Content/Title"), StringConstant::Language);
  Map()->CloseLanguagePanel();
  // Sets the name directly, bypassing Localise. The handler still reports the unknown name as it
  // is; only the mark falls back to English.
  LocalizationManager::Language("Klingon");
  Open();
  EXPECT_EQ(Handler()->GetLanguage(), "Klingon");
  EXPECT_EQ(Ticked(), std::vector<std::string>{"English"});
}

TEST_F(Picker, PointingMovesOnlyTheMarkAndCloseKeepsTheOldLanguage) {
  Open();
  // Copied before the tap, so a change of language in between would show up as a different text.
  const std::string title = StringConstant::Language;
  sounds->played.clear();
  ASSERT_NE(dwtest::TapPath(engine(), std::string(kSlots) + "Japanese", Stepper()), nullptr);
  EXPECT_EQ(Ticked(), std::vector<std::string>{"Japanese"});
  EXPECT_EQ(Background("Japanese"), "Hub/LanguageSlotSelected");
  EXPECT_EQ(Background("English"), "Hub/LanguageSlot");
  EXPECT_EQ(sounds->played, std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND});
  EXPECT_EQ(LocalizationManager::Language(), "English");
  EXPECT_EQ(StringConstant::Language, title);
  ASSERT_NE(dwtest::TapPath(engine(), "Canvas/LanguagePanel/Content/Close", Stepper()), nullptr);
  EXPECT_FALSE(Map()->LanguagePopOpen);
  EXPECT_EQ(LocalizationManager::Language(), "English");
  // Closing without Use must leave no stored choice at all, not even the old language.
  EXPECT_FALSE(dw::PlayerPrefs::HasKey("lang"));
  Open();
  EXPECT_EQ(Ticked(), std::vector<std::string>{"English"});
}

TEST_F(Picker, UseAppliesTheLanguageClosesAndAsksTheSettingsAndTheListToRedraw) {
  Open();
  Handler()->selectLanguage("Spanish");
  Handler()->Use();
  EXPECT_EQ(LocalizationManager::Language(), "Spanish");
  // The empty default makes a missing key fail this check.
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang", ""), "Spanish");
  EXPECT_FALSE(Map()->LanguagePopOpen);
  // Use only raises these flags; the labels are redrawn later by whoever reads them, hence the
  // Step before the label is checked.
  EXPECT_TRUE(MapScreen::Instance()->LanguageChanged);
  ASSERT_TRUE(LevelManager::instance);
  EXPECT_TRUE(LevelManager::instance->LanguageChanged);
  EXPECT_TRUE(StringConstant::LangChanged);
  // The hub relabels itself at its next frame.
  Step(kDt);
  EXPECT_EQ(TextOf("Canvas/MapHub/ButtonLayout/Decoratives/Label"), StringConstant::Decor);
}

// French is chosen, then BackUpFont switches to English while "lang" keeps French. Picking Germany
// now changes "lang" and FontBackUp, but English stays in use. ResetFont then puts Germany in use,
// and not the French that was held back first.
TEST_F(Picker, AChoiceMadeWhileEnglishIsHeldIsStoredAndShownOnceTheHoldEnds) {
  Localise::Instance()->selectLanguage("French");
  StringConstant::BackUpFont();
  ASSERT_EQ(LocalizationManager::Language(), "English");
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang", ""), "French");
  Open();
  Handler()->selectLanguage("Germany");
  Handler()->Use();
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang", ""), "Germany");
  EXPECT_EQ(LocalizationManager::Language(), "English");
  EXPECT_EQ(StringConstant::FontBackUp, "Germany");
  StringConstant::ResetFont();
  EXPECT_EQ(LocalizationManager::Language(), "Germany");
  EXPECT_EQ(dw::PlayerPrefs::GetString("lang", ""), "Germany");
}

}  // namespace
}  // namespace maptest
