/*
 * Builds a map in code whose popups write down the calls they receive instead of acting on them,
 * so a test can read what the controller asked for, and in what order, from one journal. SetUp
 * prepares the hub, the analytics double and the bars; the panels and the controller come only
 * with BuildPopups, usually through EnterPopups. Screen puts a recording component on a panel and
 * hands it the shared journal. The overrides that record do not call their base versions, so the
 * real set-up behind them does not run.
 */
#pragma once
#include <string>
#include <vector>

#include "MapFixture.hpp"
#include "economy/AvatarAlertMenu.hpp"
#include "economy/AvatarConfirmationMenu.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/GrandPack.hpp"
#include "economy/MegaPack.hpp"
#include "economy/MinisPack.hpp"
#include "economy/StarterPack.hpp"
#include "map/AlertMenu.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/DownloadMenu.hpp"
#include "map/GlovesHelpPopUp.hpp"
#include "map/HintMenu.hpp"
#include "map/Toaster.hpp"
#include "progression/DecorativeMenu.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace maptest {

// The popups' screens, writing down the set-up calls they get.
template <class Base>
class Noting : public Base {
 public:
  // Null until Screen assigns it. Note drops entries before that, so a call made while the
  // component is being added is harmless but leaves no trace.
  Journal* journal = nullptr;
  void Note(const std::string& s) {
    if (journal) journal->push_back(s);
  }
};
class HintScreen : public Noting<HintMenu> {
 public:
  // The number is part of the entry: PopUpId(2) writes "hint 2", so a test checks the argument
  // together with the call.
  void PopUpId(int kind) override { Note("hint " + std::to_string(kind)); }
};
class GlovesScreen : public Noting<GlovesHelpPopUp> {
 public:
  void IconClicked(int kind) override { Note("gloves " + std::to_string(kind)); }
};
class DownloadScreen : public Noting<DownloadMenu> {
 public:
  void AreaIndex(int index) override { Note("download " + std::to_string(index)); }
};
class CardStrip : public Noting<AreaSelectionScreen> {
 public:
  void SelectArea() override { Note("select area"); }
};
class WheelScreen : public Noting<FortuneWheel> {
 public:
  // The two wheel calls have separate entries, so a test can tell opening the wheel from merely
  // bringing back its hud.
  void OpenSpinWheel() override { Note("wheel open"); }
  void ActivateHud() override { Note("wheel hud"); }
};
class OutfitShop : public Noting<CharcterShopManager> {
 public:
  // Reset and page opening are noted apart, which lets a test check their order as well.
  void ResetPopUp() override { Note("shop reset"); }
  void OpenCharcterPanelWithoutSound() override { Note("shop page"); }
};
class Starter : public Noting<StarterPack> {
 public:
  void OpenStarterPanel() override { Note("starter"); }
};
class Minis : public Noting<MinisPack> {
 public:
  void OpenAvatarPanel() override { Note("minis"); }
};
class Grand : public Noting<GrandPack> {
 public:
  void OpenGrandPanel() override { Note("grand"); }
};
class Mega : public Noting<MegaPack> {
 public:
  void OpenMegaPanel() override { Note("mega"); }
};
class DecorativeScreen : public Noting<DecorativeMenu> {
 public:
  // Both arguments go in, in call order: setItemId(3, 1) writes "decorative 3 1".
  void setItemId(int id, int bar) override { Note("decorative " + std::to_string(id) + " " + std::to_string(bar)); }
};
class Confirmation : public Noting<AvatarConfirmationMenu> {
 public:
  // The type comes before the id, so setItemId(1, 7) writes "confirm 1 7".
  void setItemId(int type, int id) override { Note("confirm " + std::to_string(type) + " " + std::to_string(id)); }
};

// The analytics events asked for.
class Events : public CustomAnalytics {
 public:
  // Must be set before the first event arrives: the overrides below write through it directly,
  // without the null check that Note has.
  Journal* journal = nullptr;
  // The leading "event" keeps analytics entries apart from the popups' own entries in the same
  // journal.
  void MainMenuButtonClick(const std::string& name) override { journal->push_back("event " + name); }
  void DailyTaskOnceOpened() override { journal->push_back("event tasks once"); }
  void DailyServe_PopupShown() override { journal->push_back("event bonus popup"); }
  void DailyServe_Started() override { journal->push_back("event bonus started"); }
  void WatchVideoGem(const std::string& screen) override { journal->push_back("event video gems " + screen); }
  void WatchVideoCoin(const std::string& screen) override { journal->push_back("event video coins " + screen); }
  void logGameLanguageSelectedEvent(const std::string& lang) override { journal->push_back("event language " + lang); }
  void CrossPromoOpen() override { journal->push_back("event promo opened"); }
  void CrossPromoClicked() override { journal->push_back("event promo clicked"); }
  void CrossPromoInstalled() override { journal->push_back("event promo installed"); }
  // Key, value and source are joined by spaces in that order, so a key "gems" with 5 from "shop"
  // gives "event source gems 5 shop".
  void logSourceEvent(const std::string& key, int value, const std::string& source) override {
    journal->push_back("event source " + key + " " + std::to_string(value) + " " + source);
  }
};

// The hub, counting the wheel turns that the popups' closes ask for.
class WheelCounter : public MapScreen {
 public:
  // A plain count instead of journal entries, so wheel turns do not disturb comparisons of the
  // journal.
  int turns = 0;
  void RotateWheel() override { ++turns; }
};

// The real controller, with the alerts' openers (which belong to the
// economy panels' work) and the level list written down.
class Controller : public GameManager {
 public:
  // The overrides write through this without a check, so BuildPopups sets it before the
  // controller's object is made active.
  Journal* journal = nullptr;
  // Parts are split by bars and the last one appears only with ad set: title A, message B and font
  // F give "alert A | B | F", or "alert A | B | F | ad".
  void OpenAlertPanel(const std::string& title, const std::string& message, const std::string& font, bool ad) override {
    journal->push_back("alert " + title + " | " + message + " | " + font + (ad ? " | ad" : ""));
  }
  void OpenAvatarAlertPanel(const std::string& title, const std::string& m1, const std::string& m2,
                            const std::string& font, bool ad) override {
    journal->push_back("avatar alert " + title + " | " + m1 + " | " + m2 + " | " + font + (ad ? " | ad" : ""));
  }
  // Only the area is noted and no level list opens, which keeps tests of the popups clear of that
  // screen.
  void OnMapPlayPressedWithOutSound(int area) override { journal->push_back("list " + std::to_string(area)); }
};

// A map of every popup built in code around the real controller: each popup
// a panel with its content (child 0) and frame (child 1), the screens that
// take set-up calls on their panels, and the doubles of MapFixture.
class PopupFixture : public MapFixture {
 protected:
  // Empty until BuildPopups runs, unlike hub, events and the two bars, which SetUp fills.
  dw::Ref<Controller> gm;
  dw::Ref<WheelCounter> hub;
  dw::Ref<Events> events;
  dw::Ref<dw::GameObject> energyBar;
  dw::Ref<dw::GameObject> buttonLayout;

  // Clears the base's statics first, then those of the hub, card strip and alert classes, so no
  // test meets an instance left by an earlier one.
  void ResetStatics() override {
    MapFixture::ResetStatics();
    MapScreen::ResetStatics();
    AreaSelectionScreen::ResetStatics();
    AlertMenu::ResetStatics();
    AvatarAlertMenu::ResetStatics();
  }

  // The base must go first: the last line here writes through GameHud::instance, which has to
  // exist by then.
  void SetUp() override {
    MapFixture::SetUp();
    events = Service<Events>("Analytics");
    hub = Place<WheelCounter>("Hub");
    buttonLayout = engine().CreateGameObject("ButtonLayout", &hub->transform());
    hub->ButtonLayout = buttonLayout;
    energyBar = engine().CreateGameObject("EnergyBar");
    GameHud::instance->EnergyBar = energyBar;
  }

  // T needs a journal field. The component is added first and given the journal afterwards, so for
  // the Noting screens nothing is recorded during the adding itself.
  template <class T>
  T* Screen(dw::GameObject* panel) {
    T* t = panel->AddComponent<T>();
    t->journal = &journal;
    return t;
  }

  void BuildPopups() {
    dw::Engine& e = engine();
    dw::GameObject* root = e.CreateGameObject("Map");
    // The root stays inactive while the controller's fields are filled, and is activated as the
    // last step. Switched on earlier, the controller could start with empty panel fields.
    root->SetActive(false);
    gm = root->AddComponent<Controller>();
    gm->journal = &journal;
    // Filled in index order, so AllPanel[i] is the panel named "Panel" followed by i, up to
    // PANEL_COUNT - 1.
    for (int i = 0; i < GameManager::PANEL_COUNT; ++i) gm->AllPanel.emplace_back(Panel(e, "Panel" + std::to_string(i)));
    // Takes the field by reference and stores the new panel straight into the controller, so the
    // field is usable as soon as the call returns.
    auto make = [&](dw::Ref<dw::GameObject>& field, const std::string& name) { field = Panel(e, name); };
    make(gm->AlertPanel, "Alert");
    make(gm->AvatarAlertPanel, "AvatarAlert");
    make(gm->LanguagePanel, "Language");
    make(gm->ForceUpdatePanel, "ForceUpdate");
    make(gm->DownloadPanel, "Download");
    make(gm->SettingPanel, "Setting");
    make(gm->AboutPanel, "About");
    make(gm->HintPanel, "Hint");
    make(gm->GlowsHelpPanel, "Gloves");
    make(gm->CardPanel, "Cards");
    make(gm->WatchVideoPanel, "WatchVideo");
    make(gm->GemsWatchVideoPanel, "GemsVideo");
    make(gm->SupplyGiftPanel, "SupplyGift");
    make(gm->DailyTaskPanel, "DailyTask");
    make(gm->SpinWheelPanel, "SpinWheel");
    make(gm->BonusPanel, "Bonus");
    make(gm->CharcterShopPanel, "OutfitShop");
    make(gm->AvatarConfirmationPanel, "Confirmation");
    make(gm->StarterPackPanel, "Starter");
    make(gm->MinisPackPanel, "Minis");
    make(gm->GrandPackPanel, "Grand");
    make(gm->MegaPackPanel, "Mega");
    make(gm->DecorativeListPanel, "DecorativeList");
    make(gm->DecorativePanel, "Decorative");
    make(gm->RoomIntroPanel, "RoomIntro");
    make(gm->RoomUnlockPanel, "RoomUnlock");
    make(gm->RoomCardPanel, "RoomCards");
    make(gm->lcAdsPanel, "Ladlecove");
    make(gm->GrillmoorAdsPanel, "Grillmoor");
    make(gm->FaceBookPanel, "Login");
    make(gm->FacebookLoginPanel, "FacebookLogin");
    make(gm->FacebookContinuePanel, "FacebookContinue");
    make(gm->SocialPanel, "Social");
    make(gm->InvitePanel, "Invite");
    // The screens can only be added now, since each one goes on a panel that the calls above
    // created.
    Screen<HintScreen>(gm->HintPanel.get());
    Screen<GlovesScreen>(gm->GlowsHelpPanel.get());
    Screen<DownloadScreen>(gm->DownloadPanel.get());
    Screen<CardStrip>(gm->CardPanel.get());
    Screen<WheelScreen>(gm->SpinWheelPanel.get());
    OutfitShop* shop = Screen<OutfitShop>(gm->CharcterShopPanel.get());
    shop->EnergyHudButton = e.CreateGameObject("ShopEnergyButton");
    // Starts hidden, so a test that later finds it active knows that something switched it on.
    shop->EnergyHudButton->SetActive(false);
    Screen<Starter>(gm->StarterPackPanel.get());
    Screen<Minis>(gm->MinisPackPanel.get());
    Screen<Grand>(gm->GrandPackPanel.get());
    Screen<Mega>(gm->MegaPackPanel.get());
    Screen<DecorativeScreen>(gm->DecorativePanel.get());
    Screen<Confirmation>(gm->AvatarConfirmationPanel.get());
    root->SetActive(true);
  }

  // The usual way in for a test. One second passes first so that the start-up work is done, and
  // only then are the journal, sounds and wheel turns cleared; clearing before the run would leave
  // start-up entries in the test's results.
  void EnterPopups() {
    BuildPopups();
    Run(1);
    journal.clear();
    sounds->played.clear();
    hub->turns = 0;
  }

  // Index 0 is the content and 1 the frame, as Panel lays them out. The panel must have a child at
  // that index.
  static dw::GameObject* ChildOf(dw::GameObject* panel, int i) { return &panel->transform().GetChild(i)->gameObject(); }
  // Reads x alone as the measure of how far the frame has grown.
  static float FrameScale(dw::GameObject* panel) { return panel->transform().GetChild(1)->localScale().x; }
};

}  // namespace maptest
