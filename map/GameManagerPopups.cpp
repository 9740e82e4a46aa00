// GameManager: the map's popups. Every popup runs one template: its open asks

// the map help's gate, plays the button sound, starts a routine that pops the
// panel in and sets the popup's flag; its close asks the gate, plays the sound,
// starts a routine that takes the panel away (clearing the flag at its end) and,
// for most, turns the hub's wheel. The popups differ only in what the table
// below gives each row: the gate, the way in and its set-up, the way out and
// its extras, and the wheel turn.
//
// Ways in: A shows the content last, after the pop; B shows it with the panel;
// C waits for the end of the frame before its set-up; D only shows the panel.
// Ways out: X and Y are instant (Y plays the sound first), Z shrinks the frame
// for 0.1 s first, W only hides the panel and turns the wheel itself.
//
// Nothing checks whether a popup is open already: opening an open popup runs
// its way in again, and a close that comes within 0.2 s of its open does not
// stop the open routine, whose last step still runs on the hidden panel.
#include <exception>
#include <string>

#include "core/Localise.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "economy/AvatarAlertMenu.hpp"
#include "economy/AvatarConfirmationMenu.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/ShopManager.hpp"
#include "economy/FortuneWheel.hpp"
#include "economy/GrandPack.hpp"
#include "economy/MegaPack.hpp"
#include "economy/MinisPack.hpp"
#include "economy/StarterPack.hpp"
#include "engine/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "map/AlertMenu.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/DownloadMenu.hpp"
#include "map/EnergyScreen.hpp"
#include "map/GameHud.hpp"
#include "map/GameManager.hpp"
#include "map/GlovesHelpPopUp.hpp"
#include "map/HintMenu.hpp"
#include "map/MapScreen.hpp"
#include "map/PanelParts.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"
#include "progression/DecorativeMenu.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

using G = GameManager;

namespace {
using panel_parts::SetShown;
using panel_parts::Child;
using panel_parts::PopupSound;
using panel_parts::ScaleFrame;
using panel_parts::kPopSeconds;
using panel_parts::kShrinkSeconds;

// NoGate and NONE differ: NoGate skips the help's question when opening, while NONE asks it with
// the position HELP_POS_NONE.
enum class Gate : int { NoGate, NONE, AVTAR, CARD_OPEN };
// Nothing makes the template's Open return before any sound, routine or flag.
enum class WayIn : int { A, B, C, D, Nothing };
// Nothing makes the template's Close return in the same way. W is the one way out that turns the
// wheel inside its routine.
enum class WayOut : int { X, Y, Z, W, Nothing };
// Where way C shows the first child: with the panel, just before the pop, or after it.
enum class ChildAt : int { Step1, Step2, Step3 };

// What an open operation hands its routine.
struct PopupArgs {
  // Only the two alert rows read these texts; the other rows leave them empty.
  std::string title, message, message2, font;
  bool showAd = false;
  int value = 0;   // the archive index, the kind, the item kind or the decorative id
  int value2 = 0;  // the item id or the bar type
};

using Step = void (*)(G&, const PopupArgs&);
using Extra = void (*)(G&);

// One popup as data. Panel and flag are functions of the controller instead of stored pointers, so
// the table can be constant and each use finds the panel as it is now. A step left null is
// skipped.
struct PopupRow {
  // Counts from 1 and must match the row's place in the table, because rows are found by place and
  // this field is not compared.
  int number;
  const char* popup;
  dw::GameObject* (*panel)(G&);
  // Returns a reference, so the template both sets and clears the controller's own flag through
  // it.
  bool& (*flag)(G&);
  Gate gate;
  // The way in also decides which steps run: D runs none of them, and late comes after the wait in
  // B but before the pop in C.
  WayIn in;
  WayOut out;
  // Stays false for way W, whose routine turns the wheel already; true would turn it twice.
  bool wheel;  // the close turns the hub's wheel
  Step pre = nullptr;         // before the panel shows
  Step setUp = nullptr;       // A: after the panel shows; B: before the first child; C: step 2, before the pop
  Step setUpEarly = nullptr;  // C: step 1, after the panel shows
  Step afterChild = nullptr;  // B: after the first child shows
  Step late = nullptr;        // B: once the pop is over; C: once the content shows
  // Read by way C alone. A shows the first child at the end and B shows it before the pop,
  // whatever stands here.
  ChildAt childAt = ChildAt::Step3;
  // Both extras run only for ways X and Y. A row that leaves by Z or W must not rely on them.
  Extra beforeClear = nullptr;  // after the panel hides, before the flag clears
  Extra afterClear = nullptr;
};


// The frame (second child) grows from whatever scale it has.
void Pop(dw::GameObject* panel) {
  // Returns as soon as the growth has started; the callers wait kPopSeconds themselves.
  ScaleFrame(panel, 1.0f, kPopSeconds);
  PopupSound();
}

// A popup's screen component, found on its panel whether shown yet or not.
template <class T>
T* ScreenOf(dw::GameObject* panel) {
  // The argument true includes inactive objects, which the set-up steps need because the content
  // is often still hidden when they run. A missing panel gives null, so the steps check the result
  // before using it.
  return panel ? panel->GetComponentInChildren<T>(true) : nullptr;
}

// NONE falls to the default. NoGate would as well, but Open tests for it before it asks for a
// position.
MAP_HELP_POSTION_ID Position(Gate gate) {
  switch (gate) {
    case Gate::AVTAR:
      return MAP_HELP_POSTION_ID::HELP_POS_AVTAR;
    case Gate::CARD_OPEN:
      return MAP_HELP_POSTION_ID::HELP_POS_CARD_OPEN;
    default:
      return MAP_HELP_POSTION_ID::HELP_POS_NONE;
  }
}

// The lambdas made here capture nothing, which is what lets them turn into the plain function
// pointers of a row.
#define PANEL(field) [](G& g) -> dw::GameObject* { return g.field.get(); }
#define MAIN_PANEL(index) [](G& g) -> dw::GameObject* { return g.PanelAt(G::index); }
#define FLAG(field) [](G& g) -> bool& { return g.field; }
// For flags that belong to the class and not to one controller; the parameter is there only to fit
// the row's function type.
#define STATIC_FLAG(field) [](G&) -> bool& { return G::field; }

// The panels are only hidden: their open flags and running routines are not touched.
void HideMainPanels(G& g, std::initializer_list<int> panels) {
  for (int i : panels) SetShown(g.PanelAt(i), false);
}

// The order is part of the data: row n must stand at place n - 1. Within a row the named fields
// must follow the order in which PopupRow declares them, as the language demands.
const PopupRow kRows[] = {
    {.number = 1, .popup = "Google Play services", .panel = MAIN_PANEL(GAMES_SERVICE), .flag = FLAG(GPSPopOpen),
     .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = true,
     .pre = [](G& g, const PopupArgs&) { HideMainPanels(g, {G::SHOP, G::SUPPLIES, G::QUIT}); }},
    {.number = 2, .popup = "Quit", .panel = MAIN_PANEL(QUIT), .flag = FLAG(QuitPopOpen), .gate = Gate::NONE,
     .in = WayIn::A, .out = WayOut::X, .wheel = true,
     .pre = [](G& g, const PopupArgs&) { HideMainPanels(g, {G::SHOP, G::SUPPLIES, G::GAMES_SERVICE}); }},
    {.number = 3, .popup = "Alert", .panel = PANEL(AlertPanel), .flag = FLAG(AlertPopOpen), .gate = Gate::NONE,
     .in = WayIn::C, .out = WayOut::Z, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // The content is already shown at this point (Step1) but the frame has not popped, so
           // the texts are in place before it grows.
           if (AlertMenu* alert = ScreenOf<AlertMenu>(g.AlertPanel.get()))
             alert->setMessage(a.title, a.message, a.font, a.showAd);
         },
     .childAt = ChildAt::Step1},
    {.number = 4, .popup = "Two-message alert", .panel = PANEL(AvatarAlertPanel), .flag = FLAG(AvatarAlertPopUpOpen),
     .gate = Gate::NONE, .in = WayIn::C, .out = WayOut::X, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // Unlike the alert above, the content stays hidden until the pop is over, so the menu
           // is filled while inactive.
           if (AvatarAlertMenu* alert = ScreenOf<AvatarAlertMenu>(g.AvatarAlertPanel.get()))
             alert->setMessage(a.title, a.message, a.message2, a.font, a.showAd);
         },
     .childAt = ChildAt::Step3},
    {.number = 5, .popup = "Language", .panel = PANEL(LanguagePanel), .flag = FLAG(LanguagePopOpen),
     .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = false},
    {.number = 6, .popup = "Forced update", .panel = PANEL(ForceUpdatePanel), .flag = FLAG(ForceUpdatePopOpen),
     .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = false},
    {.number = 7, .popup = "Area download", .panel = PANEL(DownloadPanel), .flag = FLAG(DownloadPopOpen),
     .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // The value is the archive index that the map press worked out, counted from the first
           // server area, not the number of the area on the map.
           if (DownloadMenu* menu = ScreenOf<DownloadMenu>(g.DownloadPanel.get())) menu->AreaIndex(a.value);
         }},
    {.number = 8, .popup = "Settings", .panel = PANEL(SettingPanel), .flag = FLAG(SettingPanelOpen),
     .gate = Gate::NONE, .in = WayIn::C, .out = WayOut::X, .wheel = true, .childAt = ChildAt::Step1},
    // The about panel has no routine: its operations show and hide it at once (OpenAboutPoup).
    {.number = 9, .popup = "About", .panel = PANEL(AboutPanel), .flag = FLAG(AboutPanelPanelOpen),
     .gate = Gate::NoGate, .in = WayIn::Nothing, .out = WayOut::Nothing, .wheel = false},
    {.number = 10, .popup = "Hint", .panel = PANEL(HintPanel), .flag = FLAG(HintPopOpen), .gate = Gate::NONE,
     .in = WayIn::A, .out = WayOut::X, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // The hint's id is set while the content is still hidden, so it first shows with the
           // right hint.
           if (HintMenu* hint = ScreenOf<HintMenu>(g.HintPanel.get())) hint->PopUpId(a.value);
         }},
    {.number = 11, .popup = "Gloves help", .panel = PANEL(GlowsHelpPanel), .flag = FLAG(GlowsHelpPanelOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // Way B runs this before the content shows, so the popup appears with the asked icon
           // already chosen.
           if (GlovesHelpPopUp* help = ScreenOf<GlovesHelpPopUp>(g.GlowsHelpPanel.get())) help->IconClicked(a.value);
         }},
    {.number = 12, .popup = "Area card panel", .panel = PANEL(CardPanel), .flag = FLAG(CardPanelOpen),
     .gate = Gate::CARD_OPEN, .in = WayIn::C, .out = WayOut::X, .wheel = true,
     .pre =
         [](G&, const PopupArgs&) {
           GameData* game = GameData::Instance();
           // The first opening counts as having learnt the card panel. This runs after the gate,
           // so a refused press does not use the help up.
           if (!game->IsCardSelectionHelpCompleted()) game->setCardSelectionHelpCompleted(true);
         },
     .setUpEarly =
         [](G& g, const PopupArgs&) {
           // A first selection while the strip's content is still hidden, before the frame ends;
           // the late step repeats it once the content shows.
           if (AreaSelectionScreen* strip = ScreenOf<AreaSelectionScreen>(g.CardPanel.get())) strip->SelectArea();
         },
     .late =
         [](G& g, const PopupArgs&) {
           // The strip's content shows only now: bring the newest card into view again.
           if (AreaSelectionScreen* strip = ScreenOf<AreaSelectionScreen>(g.CardPanel.get())) strip->SelectArea();
         },
     .childAt = ChildAt::Step2},
    {.number = 13, .popup = "Watch video", .panel = PANEL(WatchVideoPanel), .flag = FLAG(WatchVideoPopUpOpen),
     .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = false},
    {.number = 14, .popup = "Watch video for gems", .panel = PANEL(GemsWatchVideoPanel),
     .flag = FLAG(GemsWatchVideoPopUpOpen), .gate = Gate::NONE, .in = WayIn::A, .out = WayOut::X, .wheel = true},
    {.number = 15, .popup = "Supply gift", .panel = PANEL(SupplyGiftPanel), .flag = FLAG(SupplyGiftOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = false},
    {.number = 16, .popup = "Daily tasks", .panel = PANEL(DailyTaskPanel), .flag = FLAG(DailyTaskOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = true},
    {.number = 17, .popup = "Fortune wheel", .panel = PANEL(SpinWheelPanel), .flag = FLAG(SpinWheelOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = true,
     .afterChild =
         [](G& g, const PopupArgs&) {
           // Opens the wheel once its content is shown and before the frame pops.
           if (FortuneWheel* wheel = ScreenOf<FortuneWheel>(g.SpinWheelPanel.get())) wheel->OpenSpinWheel();
         },
     .beforeClear =
         [](G& g) {
           // The panel is hidden by now, which the search allows for, and the open flag is still
           // set.
           if (FortuneWheel* wheel = ScreenOf<FortuneWheel>(g.SpinWheelPanel.get())) wheel->ActivateHud();
         }},
    {.number = 18, .popup = "Bonus level", .panel = PANEL(BonusPanel), .flag = FLAG(BonusPanelOpen),
     .gate = Gate::NoGate, .in = WayIn::B, .out = WayOut::Z, .wheel = true,
     .pre = [](G&, const PopupArgs&) { CustomAnalytics::Instance()->DailyServe_PopupShown(); }},
    {.number = 19, .popup = "Outfit shop", .panel = PANEL(CharcterShopPanel), .flag = FLAG(CharcterShopPopOpen),
     .gate = Gate::AVTAR, .in = WayIn::B, .out = WayOut::Y, .wheel = true,
     .pre = [](G& g, const PopupArgs&) { HideMainPanels(g, {G::SUPPLIES, G::GAMES_SERVICE, G::QUIT}); },
     .afterChild =
         [](G& g, const PopupArgs&) {
           // The energy bar is put away while the shop is up; the row's beforeClear step switches
           // its button on again.
           if (GameHud* hud = GameHud::instance.get()) hud->DeActivateEnergyBar();
           // The reset comes before the pop, and the shop's own page opens only in the late step,
           // after the growth is over.
           if (CharcterShopManager* shop = ScreenOf<CharcterShopManager>(g.CharcterShopPanel.get())) shop->ResetPopUp();
         },
     .late =
         [](G& g, const PopupArgs&) {
           if (CharcterShopManager* shop = ScreenOf<CharcterShopManager>(g.CharcterShopPanel.get()))
             shop->OpenCharcterPanelWithoutSound();
         },
     .beforeClear =
         [](G& g) {
           CharcterShopManager* shop = ScreenOf<CharcterShopManager>(g.CharcterShopPanel.get());
           // Undoes the hiding done on opening. The button hangs on the shop's component, so
           // without that component there is nothing to bring back.
           if (shop && shop->EnergyHudButton) shop->EnergyHudButton->SetActive(true);
         }},
    {.number = 20, .popup = "Outfit purchase confirmation", .panel = PANEL(AvatarConfirmationPanel),
     .flag = FLAG(AvatarConfirmationPanelOpen), .gate = Gate::NONE, .in = WayIn::C, .out = WayOut::X, .wheel = false,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // Here value is the item's kind and value2 its id.
           if (auto* menu = ScreenOf<AvatarConfirmationMenu>(g.AvatarConfirmationPanel.get()))
             menu->setItemId(a.value, a.value2);
         },
     .childAt = ChildAt::Step3},
    {.number = 21, .popup = "Starter pack", .panel = PANEL(StarterPackPanel), .flag = FLAG(StarterPackOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::Y, .wheel = true,
     .late =
         [](G& g, const PopupArgs&) {
           // The four pack rows share this pattern: the frame grows first, and the pack's own
           // panel opens once the pop is over.
           if (StarterPack* pack = ScreenOf<StarterPack>(g.StarterPackPanel.get())) pack->OpenStarterPanel();
         }},
    {.number = 22, .popup = "Outfit (minis) pack", .panel = PANEL(MinisPackPanel), .flag = FLAG(AvatarPackOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::Y, .wheel = true,
     .late =
         [](G& g, const PopupArgs&) {
           if (MinisPack* pack = ScreenOf<MinisPack>(g.MinisPackPanel.get())) pack->OpenAvatarPanel();
         }},
    {.number = 23, .popup = "Grand pack", .panel = PANEL(GrandPackPanel), .flag = FLAG(GrandPackOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::Y, .wheel = true,
     .late =
         [](G& g, const PopupArgs&) {
           if (GrandPack* pack = ScreenOf<GrandPack>(g.GrandPackPanel.get())) pack->OpenGrandPanel();
         }},
    {.number = 24, .popup = "Mega pack", .panel = PANEL(MegaPackPanel), .flag = FLAG(MegaPackOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::Y, .wheel = true,
     .late =
         [](G& g, const PopupArgs&) {
           if (MegaPack* pack = ScreenOf<MegaPack>(g.MegaPackPanel.get())) pack->OpenMegaPanel();
         }},
    {.number = 25, .popup = "Decorative list", .panel = PANEL(DecorativeListPanel),
     .flag = STATIC_FLAG(DecorativeListPanelOpen), .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X,
     .wheel = false, .pre = [](G&, const PopupArgs&) { MapScreen::Instance()->DisableButtonLayout(); },
     .afterClear = [](G&) { MapScreen::Instance()->EnableButtonLayout(); }},
    {.number = 26, .popup = "Decorative purchase", .panel = PANEL(DecorativePanel),
     .flag = STATIC_FLAG(DecorativePanelOpen), .gate = Gate::NONE, .in = WayIn::C, .out = WayOut::X, .wheel = true,
     .setUp =
         [](G& g, const PopupArgs& a) {
           // Here value is the decorative's id and value2 its bar type, so the two numbers mean
           // something else than in the outfit confirmation.
           if (DecorativeMenu* menu = ScreenOf<DecorativeMenu>(g.DecorativePanel.get()))
             menu->setItemId(a.value, a.value2);
         },
     .childAt = ChildAt::Step3},
    {.number = 27, .popup = "Room intro", .panel = PANEL(RoomIntroPanel), .flag = FLAG(RoomIntroPanelOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = true},
    {.number = 28, .popup = "Room unlock", .panel = PANEL(RoomUnlockPanel), .flag = FLAG(RoomUnlockOpen),
     .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = true},
    {.number = 29, .popup = "Room card", .panel = PANEL(RoomCardPanel), .flag = FLAG(RoomCardPanelOpen),
     .gate = Gate::NoGate, .in = WayIn::B, .out = WayOut::Z, .wheel = true},
    {.number = 30, .popup = "Cross-promotion of the maker's other game", .panel = PANEL(lcAdsPanel),
     .flag = FLAG(LadlecovePopOpen), .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = false},
    {.number = 31, .popup = "Cross-promotion of the maker's other cooking game", .panel = PANEL(GrillmoorAdsPanel),
     .flag = FLAG(GrillmoorPopOpen), .gate = Gate::NONE, .in = WayIn::B, .out = WayOut::X, .wheel = false,
     .pre = [](G&, const PopupArgs&) { VexelConstant::GRILLMOOR_ADS_COUNT += 1; }},
    {.number = 32, .popup = "Facebook", .panel = PANEL(FaceBookPanel), .flag = FLAG(FaceBookPopOpen),
     .gate = Gate::NONE, .in = WayIn::D, .out = WayOut::W, .wheel = false},
    {.number = 33, .popup = "Facebook login", .panel = PANEL(FacebookLoginPanel), .flag = FLAG(FacebookLoginPanelOpen),
     .gate = Gate::NoGate, .in = WayIn::Nothing, .out = WayOut::Nothing, .wheel = false},
    {.number = 34, .popup = "Facebook continue", .panel = PANEL(FacebookContinuePanel),
     .flag = FLAG(FacebookContinuePanelOpen), .gate = Gate::NoGate, .in = WayIn::Nothing, .out = WayOut::X,
     .wheel = true},
    {.number = 35, .popup = "Social", .panel = PANEL(SocialPanel), .flag = FLAG(SocialPanelOpen),
     .gate = Gate::NoGate, .in = WayIn::Nothing, .out = WayOut::Nothing, .wheel = false},
    {.number = 36, .popup = "Invite accepted", .panel = PANEL(InvitePanel), .flag = FLAG(InvitePanelOpen),
     .gate = Gate::NoGate, .in = WayIn::Nothing, .out = WayOut::X, .wheel = true},
};

#undef PANEL
#undef MAIN_PANEL
#undef FLAG
#undef STATIC_FLAG

constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);
// Catches a row added or removed without a change of the count. It does not notice two rows that
// swapped places.
static_assert(kRowCount == 36);

}  // namespace

// The template's operations and routines, friends of the controller.
struct PopupTemplate {
  // Number 1 is kRows[0] and number 36 is kRows[35]. There is no range check, so callers must pass
  // 1 to 36.
  static const PopupRow& Row(int number) { return kRows[number - 1]; }

  // Steps 1 to 6 of an open; beforeSound and afterSound are the row's own checks and calls.
  static void Open(G& g, int number, PopupArgs args = {}, Step beforeSound = nullptr, Step afterSound = nullptr) {
    // The order is gate, beforeSound, button sound, afterSound, routine, flag. A refused open
    // therefore changes nothing, and a row's own calls run only for an open that goes ahead.
    const PopupRow& row = Row(number);
    // Rows without a way in stop here, before the gate is asked.
    if (row.in == WayIn::Nothing) return;
    if (row.gate != Gate::NoGate && G::Refused(Position(row.gate))) return;
    if (beforeSound) beforeSound(g, args);
    G::PlayButtonSound();
    if (afterSound) afterSound(g, args);
    // The arguments move into the routine, so both callbacks, which read them, have to run before
    // this line. The row can be passed by reference because the table lives as long as the
    // program.
    g.StartCoroutine(PopIn(g, row, std::move(args)));
    // Set as soon as the routine is started, so the popup counts as open during its 0.2 s pop and
    // not only after it.
    row.flag(g) = true;
  }

  // A close asks with HELP_POS_NONE whatever gate the row opens with: the card panel opens with
  // CARD_OPEN and closes with NONE, and the bonus popup, which opens without a gate, still asks
  // one here. The flag is not looked at.
  static void Close(G& g, int number, bool gated = true) {
    const PopupRow& row = Row(number);
    if (row.out == WayOut::Nothing) return;
    if (gated && G::Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
    G::PlayButtonSound();
    g.StartCoroutine(TakeAway(g, row));
    // For a Z row this comes while the frame is still shrinking and the popup's flag is still set.
    if (row.wheel) MapScreen::Instance()->RotateWheel();
  }

  // The panel is looked up again after every wait: the routine outlives nothing
  // but the controller, and the panel may be gone by then.
  static dw::Routine PopIn(G& g, const PopupRow& row, PopupArgs a) {
    // The arguments are taken by value because the caller is gone after the first wait. This
    // helper refers to them inside the routine's own frame, which stays alive across the waits.
    auto run = [&](Step step) {
      if (step) step(g, a);
    };
    switch (row.in) {
      case WayIn::A:
        // Way A: other panels go first, then the empty frame shows, is set up and grows, and the
        // content appears in the finished frame.
        run(row.pre);
        SetShown(row.panel(g), true);
        run(row.setUp);
        Pop(row.panel(g));
        // The growth lasts this same time, so the content does not show in a half-grown frame.
        co_await dw::Seconds(kPopSeconds);
        SetShown(Child(row.panel(g), 0), true);
        break;
      case WayIn::B:
        run(row.pre);
        SetShown(row.panel(g), true);
        run(row.setUp);
        // Way B shows the content before the growth, so set-up that must not be seen happening
        // belongs before this line.
        SetShown(Child(row.panel(g), 0), true);
        run(row.afterChild);
        Pop(row.panel(g));
        co_await dw::Seconds(kPopSeconds);
        // After the wait, the late steps look their component up again and do nothing if it has
        // gone.
        run(row.late);
        break;
      case WayIn::C:
        run(row.pre);
        SetShown(row.panel(g), true);
        // Of the three moments way C offers, this is the only one before the end of the frame: the
        // row's set-up then finds its content shown.
        if (row.childAt == ChildAt::Step1) SetShown(Child(row.panel(g), 0), true);
        run(row.setUpEarly);
        // Gives the newly shown panel the rest of its first frame before the row's set-up fills
        // it.
        co_await dw::EndOfFrame();
        run(row.setUp);
        if (row.childAt == ChildAt::Step2) SetShown(Child(row.panel(g), 0), true);
        // Content that lays itself out (a strip scrolled to an item) does so once shown.
        run(row.late);
        // The frame grows only now, so what set-up and late did is in place before the movement
        // starts.
        Pop(row.panel(g));
        co_await dw::Seconds(kPopSeconds);
        // For rows that keep their content back until the frame has its full size, as way A does.
        if (row.childAt == ChildAt::Step3) SetShown(Child(row.panel(g), 0), true);
        break;
      case WayIn::D:
        // Way D plays no popup sound, does not grow the frame and leaves the first child as it is.
        SetShown(row.panel(g), true);
        co_await dw::Seconds(kPopSeconds);
        break;
      case WayIn::Nothing:
        break;
    }
  }

  static dw::Routine TakeAway(G& g, const PopupRow& row) {
    auto extra = [&](Extra step) {
      if (step) step(g);
    };
    switch (row.out) {
      case WayOut::X:
        // The content is hidden along with the panel, so that the next opening starts with hidden
        // content. The ways in that show it last depend on this.
        SetShown(Child(row.panel(g), 0), false);
        PopupSound();
        SetShown(row.panel(g), false);
        // Runs with the panel already hidden and the flag still set; afterClear runs when the
        // popup counts as closed.
        extra(row.beforeClear);
        row.flag(g) = false;
        extra(row.afterClear);
        break;
      case WayOut::Y:
        // Apart from the sound coming first, this is way X step for step.
        PopupSound();
        SetShown(Child(row.panel(g), 0), false);
        SetShown(row.panel(g), false);
        extra(row.beforeClear);
        row.flag(g) = false;
        extra(row.afterClear);
        break;
      case WayOut::Z:
        SetShown(Child(row.panel(g), 0), false);
        PopupSound();
        // Leaves the frame at scale 0, so the next pop grows from nothing. After X or Y the frame
        // keeps the scale it had.
        ScaleFrame(row.panel(g), 0.0f, kShrinkSeconds);
        co_await dw::Seconds(kShrinkSeconds);
        // Hidden only when the shrink is over; the panel is looked up anew because of the wait.
        SetShown(row.panel(g), false);
        // For the 0.1 s of the shrink the popup still counts as open.
        row.flag(g) = false;
        break;
      case WayOut::W:
        PopupSound();
        // Only the panel is hidden; the first child keeps its state, which suits way D, because
        // that way never shows it.
        SetShown(row.panel(g), false);
        row.flag(g) = false;
        MapScreen::Instance()->RotateWheel();
        break;
      case WayOut::Nothing:
        break;
    }
  }
};

using T = PopupTemplate;

// ------------------------------------------------------------------ the rows' operations

void G::OpenGpsPanel() { T::Open(*this, 1); }
void G::CloseGpsPanel() { T::Close(*this, 1); }
void G::OpenQuitPanel() { T::Open(*this, 2); }
void G::CloseQuitPanel() { T::Close(*this, 2); }

// Hands back the bare pop-in routine for the caller to start. It skips the gate, the button sound,
// the log line and the open flag, all of which OpenAlertPanel takes care of.
dw::Routine G::OpenAlertMenu(std::string title, std::string message, std::string font, bool showAd) {
  PopupArgs a;
  a.title = std::move(title);
  a.message = std::move(message);
  a.font = std::move(font);
  a.showAd = showAd;
  return T::PopIn(*this, T::Row(3), std::move(a));
}
void G::CloseAlertPanel() { T::Close(*this, 3); }

// The two-message counterpart: again just the routine, with gate, sound, log and flag left to
// OpenAvatarAlertPanel.
dw::Routine G::OpenAvatarAlertMenu(std::string title, std::string message1, std::string message2, std::string font,
                                   bool showAd) {
  PopupArgs a;
  a.title = std::move(title);
  a.message = std::move(message1);
  a.message2 = std::move(message2);
  a.font = std::move(font);
  a.showAd = showAd;
  return T::PopIn(*this, T::Row(4), std::move(a));
}
void G::CloseAvatarAlertPanel() { T::Close(*this, 4); }

void G::OpenLanguagePanel() { T::Open(*this, 5); }
void G::CloseLanguagePanel() { T::Close(*this, 5); }
void G::OpenForceUpdatePanel() { T::Open(*this, 6); }
void G::CloseForceUpdatePanel() { T::Close(*this, 6); }

// Only the routine, like the alerts above. OpenDownloadPanel is the entry that also asks the gate,
// plays the sound and sets the flag.
dw::Routine G::OpenDownloadMenu(int AreaIndex) {
  PopupArgs a;
  a.value = AreaIndex;
  return T::PopIn(*this, T::Row(7), std::move(a));
}
void G::CloseDownloadPanel() { T::Close(*this, 7); }

void G::OpenSettingPanel() {
  // The click is reported from afterSound, so a press that the gate refused is not counted.
  T::Open(*this, 8, {}, nullptr,
          [](G&, const PopupArgs&) { CustomAnalytics::Instance()->MainMenuButtonClick("Setting"); });
}
void G::CloseSettingPanel() { T::Close(*this, 8); }

// No gate, no sound and no routine: the panel and its content show at once.
void G::OpenAboutPoup() {
  SetShown(AboutPanel.get(), true);
  SetShown(Child(AboutPanel.get(), 0), true);
  AboutPanelPanelOpen = true;
}
void G::closeAboutPoup() {
  // Content before panel, as in the template's way X, but without its sound.
  SetShown(Child(AboutPanel.get(), 0), false);
  SetShown(AboutPanel.get(), false);
  AboutPanelPanelOpen = false;
}

// The id travels in the arguments to the row's set-up, which hands it to HintMenu before the
// content shows.
void G::OpenHintPanel(int PopUpId) {
  PopupArgs a;
  a.value = PopUpId;
  T::Open(*this, 10, std::move(a));
}
void G::CloseHintPanel() { T::Close(*this, 10); }

// The type reaches the popup's IconClicked through the row's set-up, before its content is
// visible.
void G::OpenGlovesHelpPopUpPanel(int type) {
  PopupArgs a;
  a.value = type;
  T::Open(*this, 11, std::move(a));
}
void G::CloseGlovesHelpPopUpPanel() { T::Close(*this, 11); }

void G::OpenCardPanel() { T::Open(*this, 12); }
void G::CloseCardPanel() { T::Close(*this, 12); }
void G::OpenWatchVideoPopUpPanel() { T::Open(*this, 13); }
void G::CloseWatchVideoPopUpPanel() { T::Close(*this, 13); }
void G::OpenGemsWatchVideoPopUpPanel() { T::Open(*this, 14); }
void G::CloseGemsWatchVideoPopUpPanel() { T::Close(*this, 14); }
void G::OpenSupplyGiftPanel() { T::Open(*this, 15); }
void G::CloseSupplyGiftPanel() { T::Close(*this, 15); }
void G::OpenDailyTaskPanel() { T::Open(*this, 16); }
void G::CloseDailyTaskPanel() { T::Close(*this, 16); }
void G::OpenSpinWheelPopUpPanel() { T::Open(*this, 17); }
void G::CloseSpinWheelPopUpPanel() { T::Close(*this, 17); }

void G::OpenBonusPanel() { T::Open(*this, 18); }
void G::CloseBonusPanel() {
  // Covers the gate, the sound, the start of the routine and the wheel turn. What the routine does
  // after its 0.1 s wait runs outside this block.
  try {
    T::Close(*this, 18);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void G::OpenCharcterShopPanel(bool showEvent) {
  // Written out instead of calling the template's Open, because a locked shop has to leave before
  // the button sound and a beforeSound step cannot stop an open.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_AVTAR)) return;
  if (!ISAllowClick()) return;
  if (!GameData::Instance()->IsAvtarUnlocked()) {
    // The alert asks its own gate and plays its own sound; the shop stays closed.
    GameManager* map = Instance ? Instance.get() : this;
    map->OpenAvatarAlertPanel(StringConstant::Avatar, StringConstant::Glow_unlock, "", Localise::getFont(), false);
    return;
  }
  // The caller decides whether this opening counts as a press on the main menu. A refused or
  // locked press is not reported either way.
  if (showEvent) CustomAnalytics::Instance()->MainMenuButtonClick("Avatar");
  PlayButtonSound();
  // Starts the routine directly: going through Open would ask the gate and play the button sound a
  // second time.
  StartCoroutine(T::PopIn(*this, T::Row(19), {}));
  // Open would have set this flag, so here it must be done by hand.
  CharcterShopPopOpen = true;
}
void G::CloseCharcterShopPanel() { T::Close(*this, 19); }

// The order matters: kind first, then id, as the row's set-up passes them to setItemId.
void G::OpenAvatarConfirmationPanel(int type, int id) {
  PopupArgs a;
  a.value = type;
  a.value2 = id;
  T::Open(*this, 20, std::move(a));
}
void G::CloseAvatarConfirmationPanel() { T::Close(*this, 20); }

void G::OpenStarterPackPanel() { T::Open(*this, 21); }
void G::CloseStarterPackPanel() { T::Close(*this, 21); }
void G::OpenMinisPackPanel() { T::Open(*this, 22); }
void G::CloseMinisPackPanel() { T::Close(*this, 22); }
void G::OpenGrandPackPanel() { T::Open(*this, 23); }
void G::CloseGrandPackPanel() { T::Close(*this, 23); }
void G::OpenMegaPackPanel() { T::Open(*this, 24); }
void G::CloseMegaPackPanel() { T::Close(*this, 24); }
void G::OpenDecorativeListPanel() { T::Open(*this, 25); }
void G::CloseDecorativeListPanel() { T::Close(*this, 25); }

void G::OpenDecorativePanel(int decorativeId) {
  // A refusal leaves OpeningDecorativePurchasePopUp as the reward popup set it.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  PopupArgs a;
  a.value = decorativeId;
  // The bar type is worked out here, so callers need to know only the decorative's id.
  a.value2 = DecorativeAndPowerUpManager::Instance()->GetBarType(decorativeId);
  StartCoroutine(T::PopIn(*this, T::Row(26), std::move(a)));
  DecorativePanelOpen = true;
  // Cleared only when the popup has really been started.
  GameRewardDesigner::OpeningDecorativePurchasePopUp = false;
}
void G::CloseDecorativePanel() { T::Close(*this, 26); }

void G::OpenRoomIntroPanel() {
  // The help is marked as done in beforeSound, after the gate: a refused open leaves it to be
  // shown another time.
  T::Open(*this, 27, {}, [](G&, const PopupArgs&) { GameData::Instance()->setRoomHelpCompleted(true); });
}
void G::CloseRoomIntroPanel() { T::Close(*this, 27); }
// The same popup and the same way out as the close above, but without asking the gate, so it goes
// through even while the map help refuses presses.
void G::CloseRoomFTUEPanel() { T::Close(*this, 27, false); }

void G::OpenRoomUnlockPanel() { T::Open(*this, 28); }
void G::CloseRoomUnlockPanel() { T::Close(*this, 28); }
void G::OpenRoomCardPanel() { T::Open(*this, 29); }
void G::CloseRoomCardPanel() { T::Close(*this, 29); }
void G::OpenLcAdsPopUpPanel() { T::Open(*this, 30); }
void G::CloseLcAdsPopUpPanel() { T::Close(*this, 30); }
void G::OpenGrillmoorAdsPopUpPanel() { T::Open(*this, 31); }
void G::CloseGrillmoorAdsPopUpPanel() { T::Close(*this, 31); }
void G::OpenFacebookPopUpPanel() { T::Open(*this, 32); }
void G::CloseFacebookPopUpPanel() { T::Close(*this, 32); }
void G::OpenFacebookLoginPopUpPanel() { T::Open(*this, 33); }
void G::CloseFacebookLoginPopUpPanel() { T::Close(*this, 33); }
void G::OpenFacebookContinuePopUpPanel() { T::Open(*this, 34); }
void G::CloseFacebookContinuePopUpPanel() { T::Close(*this, 34); }
void G::OpenSocialPopUpPanel() { T::Open(*this, 35); }
void G::CloseSocialPopUpPanel() { T::Close(*this, 35); }
void G::OpenInvitePopupPanel(const GiftsRecievedData&) { T::Open(*this, 36); }
void G::CloseInvitePopUpPanel() { T::Close(*this, 36); }

// ------------------------------------------------------------------ the economy panels and the alert openers

namespace {
// The check on the settings panel that a map press makes as well, shared here by the openers of
// the shop, the energy panel and the area download.
void Hook() { MapScreen::Instance()->CheckSettingPanelOpened(); }
}  // namespace

// The shop: a tab page on screen means it is open already.
void G::OpenShopPanel(int shopNumber) {
  // Refused presses and presses on an open shop return before the button sound, so they change
  // nothing.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  // The pages themselves are asked, not ShopPopOpen. CloseShop hides them, which is what lets the
  // next opening past this test.
  if (ShopManager* shop = ScreenOf<ShopManager>(PanelAt(SHOP)))
    for (const auto* page : {&shop->diamondPanel, &shop->CoinPanel, &shop->boosterPanel})
      if (*page && (*page)->activeInHierarchy()) return;
  PlayButtonSound();
  Hook();
  StartCoroutine(OpenShop(shopNumber));
  ShopPopOpen = true;
}

// Pages: 1 gems, 2 coins, 3 boosters; any other number shows the frame alone.
dw::Routine G::OpenShop(int shopNumber) {
  // The supplies, game services and quit panels share the screen's centre with nothing else here:
  // they are put away before the shop shows.
  HideMainPanels(*this, {SUPPLIES, GAMES_SERVICE, QUIT});
  dw::GameObject* panel = PanelAt(SHOP);
  SetShown(panel, true);
  // The coin and energy bars are put away while the shop is open, and CloseShop shows their
  // buttons again. The test lets the shop open without a hud.
  if (GameHud* hud = GameHud::instance.get()) {
    hud->DeActivateCoinBar();
    hud->DeActivateEnergyBar();
  }
  Pop(panel);
  if (ShopManager* shop = ScreenOf<ShopManager>(panel)) {
    // The pages open by their soundless calls, because the pop above has already played the popup
    // sound.
    if (shopNumber == 3)
      shop->OpenBoosterPanelWithoutSound();
    else if (shopNumber == 2)
      shop->OpenCoinPanelWithoutSound();
    else if (shopNumber == 1)
      shop->OpenDiamondPanelWithoutSound();
  }
  // The page is chosen during the growth, but the panel's first child waits until the growth is
  // over.
  co_await dw::Seconds(kPopSeconds);
  SetShown(Child(PanelAt(SHOP), 0), true);
}

// Starts the routine and turns the wheel without looking at ShopPopOpen, as the template's closes
// do with their flags.
void G::CloseShopPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  StartCoroutine(CloseShop());
  MapScreen::Instance()->RotateWheel();
}

dw::Routine G::CloseShop() {
  dw::GameObject* panel = PanelAt(SHOP);
  // Found once and used to the end of the routine, which is possible because there is no wait in
  // between.
  ShopManager* shop = ScreenOf<ShopManager>(panel);
  if (shop)
    for (const auto* page : {&shop->diamondPanel, &shop->CoinPanel, &shop->boosterPanel}) SetShown(page->get(), false);
  PopupSound();
  SetShown(Child(panel, 0), false);
  SetShown(panel, false);
  if (shop) {
    // From here the hud gets back what the shop covered; without the shop component the hud is
    // left as it is.
    SetShown(shop->CoinHudButton.get(), true);
    // Over the upgrade screen the supplies and tickets stay hidden with it.
    FoodUpgradeManager* upgrades = FoodUpgradeManager::instance.get();
    if (!upgrades || !upgrades->gameObject().activeInHierarchy()) {
      SetShown(shop->EnergyHudButton.get(), true);
      // Tickets come back only when rooms are available.
      if (VexelConstant::IsRoomAvailable) SetShown(shop->TicketHudButton.get(), true);
    }
    SetShown(shop->GemPlusButton.get(), true);
    // Set either way, so a coin shop that is switched off also hides its plus button.
    SetShown(shop->CoinPlusButton.get(), VexelConstant::COIN_SHOP_ENABELED());
  }
  ShopPopOpen = false;
  // Leaving the shop offers gems for a video when a rewarded ad is ready. The flag is cleared
  // first, and the offer goes through its own gate and button sound.
  if (AdMobSdkManager::Instance()->IsRewardedAdAvailable()) OpenGemsWatchVideoPopUpPanel();
  co_return;
}

void G::OpenGetEnergyPanel() {
  // With full energy the press has no effect, not even a sound.
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE) || GameData::Instance()->IsEnergyFull()) return;
  PlayButtonSound();
  Hook();
  StartCoroutine(OpenGetEnergy());
  EnergyPopOpen = true;
}

dw::Routine G::OpenGetEnergy() {
  HideMainPanels(*this, {SHOP, GAMES_SERVICE, QUIT});
  dw::GameObject* panel = PanelAt(SUPPLIES);
  SetShown(panel, true);
  // The screen is reset before the pop, while its content is not yet shown by this routine.
  if (EnergyScreen* screen = ScreenOf<EnergyScreen>(panel)) screen->Reset();
  Pop(panel);
  co_await dw::Seconds(kPopSeconds);
  // Looked up by index again, since the panel may have gone during the wait.
  SetShown(Child(PanelAt(SUPPLIES), 0), true);
}

void G::CloseGetEnergyPanel() {
  if (Refused(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  PlayButtonSound();
  StartCoroutine(CloseGetEnergy());
  MapScreen::Instance()->RotateWheel();
}

// The same steps as the template's way X, written out because this panel has no row in the table.
dw::Routine G::CloseGetEnergy() {
  dw::GameObject* panel = PanelAt(SUPPLIES);
  SetShown(Child(panel, 0), false);
  PopupSound();
  SetShown(panel, false);
  EnergyPopOpen = false;
  co_return;
}

void G::OpenDownloadPanel(int AreaIndex) {
  PopupArgs a;
  a.value = AreaIndex;
  // The settings check runs in afterSound: once the press is accepted and before the download
  // panel shows.
  T::Open(*this, 7, std::move(a), nullptr, [](G&, const PopupArgs&) { Hook(); });
}

// Every alert is logged as well, so a run's log tells what the player was told.
void G::OpenAlertPanel(const std::string& title, const std::string& message, const std::string& font, bool showAd) {
  // Written before the gate is asked, so an alert that the map help refuses is in the log too.
  dw::Log::Info("Alert: " + title + " | " + message);
  PopupArgs a;
  a.title = title;
  a.message = message;
  a.font = font;
  a.showAd = showAd;
  T::Open(*this, 3, std::move(a));
}

void G::OpenAvatarAlertPanel(const std::string& title, const std::string& message1, const std::string& message2,
                             const std::string& font, bool showAd) {
  // The second message is added only when there is one: a title, one text and an empty second text
  // give a line with a single bar.
  dw::Log::Info("Alert: " + title + " | " + message1 + (message2.empty() ? "" : " | " + message2));
  PopupArgs a;
  a.title = title;
  a.message = message1;
  a.message2 = message2;
  a.font = font;
  a.showAd = showAd;
  T::Open(*this, 4, std::move(a));
}

void G::WatchRewardedVideo() {
  PlayButtonSound();
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // The reward is set before the ad is asked for, so it is known by the time the video runs.
  ads->setReward(RewardType::REWARD_SCREEN_COINS, 0, nullptr);
  ads->ShowRewardedAd("DailyRewardScreen");
}

bool G::ISFreeSpinAvailable() {
  GameData* game = GameData::Instance();
  // Early players get no free spin: level 5 with one area card is refused, while level 6 with one
  // card, or level 3 with two cards, goes on to the setting below.
  if (game->UnlockedLevel() <= 5 && game->GetUnlockedAreaCardCount() == 1) return false;
  return VexelConstant::FREE_SPIN_AVAILABLE;
}

// ------------------------------------------------------------------ registration

#include "engine/Registry.hpp"

// The popups' buttons call these by name (GameManagerButton).
DISHWOLD_COMPONENT(GameManager)
    .method("OpenGpsPanel", &G::OpenGpsPanel)
    .method("CloseGpsPanel", &G::CloseGpsPanel)
    .method("OpenQuitPanel", &G::OpenQuitPanel)
    .method("CloseQuitPanel", &G::CloseQuitPanel)
    .method("CloseAlertPanel", &G::CloseAlertPanel)
    .method("CloseAvatarAlertPanel", &G::CloseAvatarAlertPanel)
    .method("OpenLanguagePanel", &G::OpenLanguagePanel)
    .method("CloseLanguagePanel", &G::CloseLanguagePanel)
    .method("OpenForceUpdatePanel", &G::OpenForceUpdatePanel)
    .method("CloseForceUpdatePanel", &G::CloseForceUpdatePanel)
    .method("CloseDownloadPanel", &G::CloseDownloadPanel)
    .method("OpenSettingPanel", &G::OpenSettingPanel)
    .method("CloseSettingPanel", &G::CloseSettingPanel)
    .method("OpenAboutPoup", &G::OpenAboutPoup)
    .method("closeAboutPoup", &G::closeAboutPoup)
    .method("OpenHintPanel", &G::OpenHintPanel)
    .method("CloseHintPanel", &G::CloseHintPanel)
    .method("OpenGlovesHelpPopUpPanel", &G::OpenGlovesHelpPopUpPanel)
    .method("CloseGlovesHelpPopUpPanel", &G::CloseGlovesHelpPopUpPanel)
    .method("OpenCardPanel", &G::OpenCardPanel)
    .method("CloseCardPanel", &G::CloseCardPanel)
    .method("OpenWatchVideoPopUpPanel", &G::OpenWatchVideoPopUpPanel)
    .method("CloseWatchVideoPopUpPanel", &G::CloseWatchVideoPopUpPanel)
    .method("OpenGemsWatchVideoPopUpPanel", &G::OpenGemsWatchVideoPopUpPanel)
    .method("CloseGemsWatchVideoPopUpPanel", &G::CloseGemsWatchVideoPopUpPanel)
    .method("OpenSupplyGiftPanel", &G::OpenSupplyGiftPanel)
    .method("CloseSupplyGiftPanel", &G::CloseSupplyGiftPanel)
    .method("OpenDailyTaskPanel", &G::OpenDailyTaskPanel)
    .method("CloseDailyTaskPanel", &G::CloseDailyTaskPanel)
    .method("OpenSpinWheelPopUpPanel", &G::OpenSpinWheelPopUpPanel)
    .method("CloseSpinWheelPopUpPanel", &G::CloseSpinWheelPopUpPanel)
    .method("OpenBonusPanel", &G::OpenBonusPanel)
    .method("CloseBonusPanel", &G::CloseBonusPanel)
    .method("OpenCharcterShopPanel", &G::OpenCharcterShopPanel)
    .method("CloseCharcterShopPanel", &G::CloseCharcterShopPanel)
    .method("CloseAvatarConfirmationPanel", &G::CloseAvatarConfirmationPanel)
    .method("OpenStarterPackPanel", &G::OpenStarterPackPanel)
    .method("CloseStarterPackPanel", &G::CloseStarterPackPanel)
    .method("OpenMinisPackPanel", &G::OpenMinisPackPanel)
    .method("CloseMinisPackPanel", &G::CloseMinisPackPanel)
    .method("OpenGrandPackPanel", &G::OpenGrandPackPanel)
    .method("CloseGrandPackPanel", &G::CloseGrandPackPanel)
    .method("OpenMegaPackPanel", &G::OpenMegaPackPanel)
    .method("CloseMegaPackPanel", &G::CloseMegaPackPanel)
    .method("OpenDecorativeListPanel", &G::OpenDecorativeListPanel)
    .method("CloseDecorativeListPanel", &G::CloseDecorativeListPanel)
    .method("OpenDecorativePanel", &G::OpenDecorativePanel)
    .method("CloseDecorativePanel", &G::CloseDecorativePanel)
    .method("OpenRoomIntroPanel", &G::OpenRoomIntroPanel)
    .method("CloseRoomIntroPanel", &G::CloseRoomIntroPanel)
    .method("CloseRoomFTUEPanel", &G::CloseRoomFTUEPanel)
    .method("OpenRoomUnlockPanel", &G::OpenRoomUnlockPanel)
    .method("CloseRoomUnlockPanel", &G::CloseRoomUnlockPanel)
    .method("OpenRoomCardPanel", &G::OpenRoomCardPanel)
    .method("CloseRoomCardPanel", &G::CloseRoomCardPanel)
    .method("OpenLcAdsPopUpPanel", &G::OpenLcAdsPopUpPanel)
    .method("CloseLcAdsPopUpPanel", &G::CloseLcAdsPopUpPanel)
    .method("OpenGrillmoorAdsPopUpPanel", &G::OpenGrillmoorAdsPopUpPanel)
    .method("CloseGrillmoorAdsPopUpPanel", &G::CloseGrillmoorAdsPopUpPanel)
    .method("OpenFacebookPopUpPanel", &G::OpenFacebookPopUpPanel)
    .method("CloseFacebookPopUpPanel", &G::CloseFacebookPopUpPanel)
    .method("CloseFacebookContinuePopUpPanel", &G::CloseFacebookContinuePopUpPanel)
    .method("CloseInvitePopUpPanel", &G::CloseInvitePopUpPanel)
    .method("CloseGetEnergyPanel", &G::CloseGetEnergyPanel)
    .method("WatchRewardedVideo", &G::WatchRewardedVideo);
