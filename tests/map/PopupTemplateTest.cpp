/*
 * Runs a table of popups through the same open, close and refused-gate checks, then tests the
 * cases where single popups differ. Registry() holds one row per popup: how to open and close it,
 * how to reach its flag and panel, and the way in and out expected of it. The looping tests open
 * or close a row, move time on by frames or fractions of a second, and compare the flag, the
 * panel, the content, the sounds, the wheel turns and the journal of calls. All rows of a loop
 * share one fixture, so Reset has to follow each row, or its sounds and turns would count against
 * the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PopupFixture.hpp"
#include "core/StringConstant.hpp"
#include "online/GiftsRecievedData.hpp"

namespace maptest {
namespace {

using G = GameManager;

// How a popup comes in: A content after the pop, B content with the panel,
// C after one frame (content shown at its step 1, 2 or 3), D the panel only;
// Show: at once without a routine (the about panel); None: nothing happens.
enum class In { A, B, C1, C2, C3, D, Show, None };
// How it goes: X at once, Y at once sound first, Z after a 0.1 s shrink,
// W the panel only; Hide: at once without a sound (the about panel).
enum class Out { X, Y, Z, W, Hide, None };

// Negative, so it can't be mistaken for a position: the table's real positions are 0, 9 and 13. A
// row marked this way has to open even while the gate refuses, and Gates() has to stay 0.
constexpr int kNoGate = -1;
// The alerts' and the download popup's openers are the economy panels' work;
// these rows start their routines as those openers will.
constexpr int kOpenerElsewhere = -2;

// One popup and what is expected of it. The accessors take the manager as an argument because the
// table is built once and outlives a single test, while the manager belongs to the test that is
// running.
struct Row {
  int number;
  const char* popup;
  std::function<void(G&)> open, close;
  // Returns a reference because the tests write the flag as well as read it: Reset clears it, and
  // the refused close raises it by hand.
  std::function<bool&(G&)> flag;
  // Gives a plain pointer that owns nothing and is looked up again at each call, so a row never
  // keeps a panel from an earlier test.
  std::function<dw::GameObject*(G&)> panel;
  int gate;  // the position the open asks
  In in;
  Out out;
  bool wheel;
};

// Fills two fields of a row, open and close, from one macro. The open is written with its
// arguments and the close as a bare name, to which the macro adds the parentheses:
// OPS(OpenHintPanel(1), CloseHintPanel) calls g.OpenHintPanel(1) and g.CloseHintPanel().
#define OPS(open_, close_) [](G& g) { g.open_; }, [](G& g) { g.close_(); }
// The return type has to be spelled out. Without it the lambda would return a copy of the bool,
// and a test that sets the flag could not reach the manager's own.
#define FLAG(f) [](G& g) -> bool& { return g.f; }
#define PANEL(p) [](G& g) -> dw::GameObject* { return g.p.get(); }
// For the two panels that the manager keeps by index, games service and quit; the others are
// members and go through PANEL.
#define MAIN(i) [](G& g) -> dw::GameObject* { return g.PanelAt(G::i); }

// The rows are built on the first call and shared by the tests after that. Their lambdas capture
// nothing, so no state of a test stays behind in them. A new popup needs just a new row to be
// covered by the three looping tests.
const std::vector<Row>& Registry() {
  static const std::vector<Row> rows = {
      {1, "games service", OPS(OpenGpsPanel(), CloseGpsPanel), FLAG(GPSPopOpen), MAIN(GAMES_SERVICE), 0, In::A, Out::X, true},
      {2, "quit", OPS(OpenQuitPanel(), CloseQuitPanel), FLAG(QuitPopOpen), MAIN(QUIT), 0, In::A, Out::X, true},
      {3, "alert",
       [](G& g) {
         // The row raises the flag itself once the routine is started, as the opener would, so the
         // flag check straight after the open is met by the row and not by the routine.
         g.StartCoroutine(g.OpenAlertMenu("Title", "Message", "DejaVuSans", false));
         g.AlertPopOpen = true;
       },
       [](G& g) { g.CloseAlertPanel(); }, FLAG(AlertPopOpen), PANEL(AlertPanel), kOpenerElsewhere, In::C1, Out::Z, false},
      {4, "two-message alert",
       [](G& g) {
         g.StartCoroutine(g.OpenAvatarAlertMenu("Title", "One", "Two", "DejaVuSans", false));
         g.AvatarAlertPopUpOpen = true;
       },
       [](G& g) { g.CloseAvatarAlertPanel(); }, FLAG(AvatarAlertPopUpOpen), PANEL(AvatarAlertPanel), kOpenerElsewhere,
       In::C3, Out::X, false},
      {5, "language", OPS(OpenLanguagePanel(), CloseLanguagePanel), FLAG(LanguagePopOpen), PANEL(LanguagePanel), 0, In::A,
       Out::X, false},
      {6, "forced update", OPS(OpenForceUpdatePanel(), CloseForceUpdatePanel), FLAG(ForceUpdatePopOpen),
       PANEL(ForceUpdatePanel), 0, In::A, Out::X, false},
      {7, "download",
       [](G& g) {
         g.StartCoroutine(g.OpenDownloadMenu(1));
         g.DownloadPopOpen = true;
       },
       [](G& g) { g.CloseDownloadPanel(); }, FLAG(DownloadPopOpen), PANEL(DownloadPanel), kOpenerElsewhere, In::A, Out::X,
       false},
      {8, "settings", OPS(OpenSettingPanel(), CloseSettingPanel), FLAG(SettingPanelOpen), PANEL(SettingPanel), 0, In::C1,
       Out::X, true},
      {9, "about", OPS(OpenAboutPoup(), closeAboutPoup), FLAG(AboutPanelPanelOpen), PANEL(AboutPanel), kNoGate, In::Show,
       Out::Hide, false},
      {10, "hint", OPS(OpenHintPanel(1), CloseHintPanel), FLAG(HintPopOpen), PANEL(HintPanel), 0, In::A, Out::X, false},
      {11, "gloves help", OPS(OpenGlovesHelpPopUpPanel(2), CloseGlovesHelpPopUpPanel), FLAG(GlowsHelpPanelOpen),
       PANEL(GlowsHelpPanel), 0, In::B, Out::X, false},
      {12, "area cards", OPS(OpenCardPanel(), CloseCardPanel), FLAG(CardPanelOpen), PANEL(CardPanel), 13, In::C2, Out::X,
       true},
      {13, "watch video", OPS(OpenWatchVideoPopUpPanel(), CloseWatchVideoPopUpPanel), FLAG(WatchVideoPopUpOpen),
       PANEL(WatchVideoPanel), 0, In::A, Out::X, false},
      {14, "watch video for gems", OPS(OpenGemsWatchVideoPopUpPanel(), CloseGemsWatchVideoPopUpPanel),
       FLAG(GemsWatchVideoPopUpOpen), PANEL(GemsWatchVideoPanel), 0, In::A, Out::X, true},
      {15, "supply gift", OPS(OpenSupplyGiftPanel(), CloseSupplyGiftPanel), FLAG(SupplyGiftOpen), PANEL(SupplyGiftPanel),
       0, In::B, Out::X, false},
      {16, "daily tasks", OPS(OpenDailyTaskPanel(), CloseDailyTaskPanel), FLAG(DailyTaskOpen), PANEL(DailyTaskPanel), 0,
       In::B, Out::X, true},
      {17, "fortune wheel", OPS(OpenSpinWheelPopUpPanel(), CloseSpinWheelPopUpPanel), FLAG(SpinWheelOpen),
       PANEL(SpinWheelPanel), 0, In::B, Out::X, true},
      {18, "bonus level", OPS(OpenBonusPanel(), CloseBonusPanel), FLAG(BonusPanelOpen), PANEL(BonusPanel), kNoGate, In::B,
       Out::Z, true},
      {19, "outfit shop", OPS(OpenCharcterShopPanel(false), CloseCharcterShopPanel), FLAG(CharcterShopPopOpen),
       PANEL(CharcterShopPanel), 9, In::B, Out::Y, true},
      {20, "outfit confirmation", OPS(OpenAvatarConfirmationPanel(2, 3), CloseAvatarConfirmationPanel),
       FLAG(AvatarConfirmationPanelOpen), PANEL(AvatarConfirmationPanel), 0, In::C3, Out::X, false},
      {21, "starter pack", OPS(OpenStarterPackPanel(), CloseStarterPackPanel), FLAG(StarterPackOpen),
       PANEL(StarterPackPanel), 0, In::B, Out::Y, true},
      {22, "minis pack", OPS(OpenMinisPackPanel(), CloseMinisPackPanel), FLAG(AvatarPackOpen), PANEL(MinisPackPanel), 0,
       In::B, Out::Y, true},
      {23, "grand pack", OPS(OpenGrandPackPanel(), CloseGrandPackPanel), FLAG(GrandPackOpen), PANEL(GrandPackPanel), 0,
       In::B, Out::Y, true},
      {24, "mega pack", OPS(OpenMegaPackPanel(), CloseMegaPackPanel), FLAG(MegaPackOpen), PANEL(MegaPackPanel), 0, In::B,
       Out::Y, true},
      {25, "decorative list", OPS(OpenDecorativeListPanel(), CloseDecorativeListPanel),
       [](G&) -> bool& { return G::DecorativeListPanelOpen; }, PANEL(DecorativeListPanel), 0, In::B, Out::X, false},
      {26, "decorative purchase", OPS(OpenDecorativePanel(4), CloseDecorativePanel),
       [](G&) -> bool& { return G::DecorativePanelOpen; }, PANEL(DecorativePanel), 0, In::C3, Out::X, true},
      {27, "room intro", OPS(OpenRoomIntroPanel(), CloseRoomIntroPanel), FLAG(RoomIntroPanelOpen), PANEL(RoomIntroPanel), 0,
       In::B, Out::X, true},
      {28, "room unlock", OPS(OpenRoomUnlockPanel(), CloseRoomUnlockPanel), FLAG(RoomUnlockOpen), PANEL(RoomUnlockPanel), 0,
       In::B, Out::X, true},
      {29, "room cards", OPS(OpenRoomCardPanel(), CloseRoomCardPanel), FLAG(RoomCardPanelOpen), PANEL(RoomCardPanel),
       kNoGate, In::B, Out::Z, true},
      {30, "Ladlecove", OPS(OpenLcAdsPopUpPanel(), CloseLcAdsPopUpPanel), FLAG(LadlecovePopOpen), PANEL(lcAdsPanel), 0,
       In::B, Out::X, false},
      {31, "Grillmoor", OPS(OpenGrillmoorAdsPopUpPanel(), CloseGrillmoorAdsPopUpPanel), FLAG(GrillmoorPopOpen),
       PANEL(GrillmoorAdsPanel), 0, In::B, Out::X, false},
      {32, "login", OPS(OpenFacebookPopUpPanel(), CloseFacebookPopUpPanel), FLAG(FaceBookPopOpen), PANEL(FaceBookPanel), 0,
       In::D, Out::W, false},
      {33, "Facebook login", OPS(OpenFacebookLoginPopUpPanel(), CloseFacebookLoginPopUpPanel),
       FLAG(FacebookLoginPanelOpen), PANEL(FacebookLoginPanel), kNoGate, In::None, Out::None, false},
      {34, "Facebook continue", OPS(OpenFacebookContinuePopUpPanel(), CloseFacebookContinuePopUpPanel),
       FLAG(FacebookContinuePanelOpen), PANEL(FacebookContinuePanel), kNoGate, In::None, Out::X, true},
      {35, "social", OPS(OpenSocialPopUpPanel(), CloseSocialPopUpPanel), FLAG(SocialPanelOpen), PANEL(SocialPanel),
       kNoGate, In::None, Out::None, false},
      // The invite opener takes a received gift and does nothing with it.
      {36, "invite accepted", [](G& g) { g.OpenInvitePopupPanel(GiftsRecievedData{}); },
       [](G& g) { g.CloseInvitePopUpPanel(); }, FLAG(InvitePanelOpen), PANEL(InvitePanel), kNoGate, In::None, Out::X, true},
  };
  return rows;
}

#undef OPS
#undef FLAG
#undef PANEL
#undef MAIN

class PopupTemplate : public PopupFixture {
 protected:
  // The base set-up comes first because UnlockOutfits works on the game, which this class does not
  // create itself.
  void SetUp() override {
    PopupFixture::SetUp();
    UnlockOutfits();
    EnterPopups();
  }
  // The first dress unlocks with level 1-A, which is won: the outfit shop opens.
  void UnlockOutfits(int atLevel = 1) {
    // The dress counts areas, levels and sub-levels from 1, the game's Sub() from 0: the star put
    // on Sub(0, 0, 0) wins level 1, sub-level 1. With atLevel 1 the dress is therefore unlocked.
    // With atLevel 3 the star stays where it was and the dress is locked, which the locked-shop
    // test uses. A failed assertion leaves this helper only, not the set-up that called it.
    GAME_DATA::DressData* dress = game->gameData.avatardata.getCard(DressIdType::Dress_Id1);
    ASSERT_NE(dress, nullptr);
    dress->UnLockAtArea = 1;
    dress->UnLockAtLevel = atLevel;
    dress->UnLockAtSubLevel = 1;
    game->Sub(0, 0, 0).starValue = 1;
  }
  // The content is taken to be the first child of the panel, so a panel whose children change
  // order would have the wrong object checked here.
  dw::GameObject* Content(const Row& r) { return ChildOf(r.panel(*gm), 0); }
  bool PanelShown(const Row& r) { return Shown(r.panel(*gm)); }
  bool ContentShown(const Row& r) { return Shown(Content(r)); }
  int Gates() const {
    int n = 0;
    // rfind with position 0 can match at the very start only, so this is a prefix test whose true
    // adds 1. "gate 13" counts, "wheel open" does not.
    for (const std::string& s : journal) n += s.rfind("gate ", 0) == 0;
    return n;
  }
  // Closes whatever the row left open, with the gate open.
  void Reset(const Row& r) {
    // The order matters. The gate opens first, or the close below would be refused and the popup
    // would stay up for the next row. The half second then outlasts both the 0.1 s shrink and the
    // 0.2 s pop. The records are cleared last because the close itself adds sounds and wheel turns
    // to them.
    gate->refuse = false;
    if (r.out != Out::None) r.close(*gm);
    Run(0.5);
    // Needed for the rows without a way out, whose close is not called and whose flag a test may
    // have raised by hand.
    r.flag(*gm) = false;
    journal.clear();
    sounds->played.clear();
    hub->turns = 0;
  }
};

// Looks at each popup three times: within the open call, after one frame, and after another
// quarter of a second, by which time the pop is over. The ways in differ in what is already
// visible at each look.
TEST_F(PopupTemplate, EveryRowComesInItsWayWithItsFlagSetByTheOpen) {
  for (const Row& r : Registry()) {
    SCOPED_TRACE(std::to_string(r.number) + " " + r.popup);
    r.open(*gm);
    switch (r.in) {
      case In::None:
        EXPECT_FALSE(r.flag(*gm));
        EXPECT_FALSE(PanelShown(r));
        EXPECT_TRUE(sounds->played.empty());
        EXPECT_EQ(Gates(), 0);
        break;
      case In::Show:
        EXPECT_TRUE(r.flag(*gm));
        EXPECT_TRUE(ContentShown(r));
        EXPECT_TRUE(sounds->played.empty());
        break;
      default: {
        // Shown and flagged within the operation itself.
        EXPECT_TRUE(r.flag(*gm));
        EXPECT_TRUE(PanelShown(r));
        // The button sound is the opener's part, and the rows marked kOpenerElsewhere start their
        // routine without one.
        if (r.gate != kOpenerElsewhere) {
          EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
        }
        // Ways A and B start the pop within the open, so its sound is there at once. Way C waits
        // for a frame first, and its sound appears at the second look below. Way D has no pop and
        // never plays it.
        const bool popped = r.in == In::A || r.in == In::B;
        EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), popped ? 1 : 0);
        // Traced for three rows: the settings (C1) show their content already here, the area cards
        // (C2) after the next frame, and the outfit confirmation (C3) not before the last look.
        EXPECT_EQ(ContentShown(r), r.in == In::B || r.in == In::C1);
        Step(kDt);  // the end of the frame: way C's step 2
        EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), r.in == In::D ? 0 : 1);
        EXPECT_EQ(ContentShown(r), r.in == In::B || r.in == In::C1 || r.in == In::C2);
        // Longer than the 0.2 s of an opening, so the content of A and C3 is up now as well and
        // the frame has reached full size. Way D shows no content and leaves the frame at scale 0.
        Run(0.25);
        EXPECT_EQ(ContentShown(r), r.in != In::D);
        EXPECT_FLOAT_EQ(FrameScale(r.panel(*gm)), r.in == In::D ? 0 : 1);
        EXPECT_TRUE(r.flag(*gm));
      }
    }
    Reset(r);
  }
}

// Closes each popup and checks what is true the moment the close returns. Just the shrinking way Z
// needs time to pass before it is finished.
TEST_F(PopupTemplate, EveryRowGoesItsWayAndTurnsTheWheelAfterTheMarkedClosesOnly) {
  for (const Row& r : Registry()) {
    SCOPED_TRACE(std::to_string(r.number) + " " + r.popup);
    if (r.in != In::None) {
      r.open(*gm);
      // Lets the opening finish. A close does not stop an opening that is still running, whose
      // last step would show the content again.
      Run(0.3);
    } else {
      // The opener of these rows does nothing, so the flag, the panel and the content are switched
      // on by hand to give the close something to act on.
      r.flag(*gm) = true;
      r.panel(*gm)->SetActive(true);
      ChildOf(r.panel(*gm), 0)->SetActive(true);
    }
    journal.clear();
    sounds->played.clear();
    // The turns are compared before any time passes. The bonus level and the room cards therefore
    // turn the wheel at the start of their shrink, not at its end.
    r.close(*gm);
    // Way W's routine turns the wheel itself.
    EXPECT_EQ(hub->turns, r.wheel || r.out == Out::W ? 1 : 0);
    switch (r.out) {
      case Out::None:
        EXPECT_TRUE(r.flag(*gm));
        EXPECT_TRUE(sounds->played.empty());
        break;
      case Out::Hide:
        EXPECT_FALSE(r.flag(*gm));
        EXPECT_FALSE(PanelShown(r));
        EXPECT_TRUE(sounds->played.empty());
        break;
      case Out::X:
      // X and Y share these checks because the list of sounds tells their order, button first and
      // then popup, but not whether the panel was hidden before or after them.
      case Out::Y: {
        EXPECT_FALSE(r.flag(*gm));
        EXPECT_FALSE(PanelShown(r));
        // Reads the content's own switch, so the hidden panel around it can't make this check pass
        // by itself.
        EXPECT_FALSE(Content(r)->activeSelf());
        EXPECT_EQ(sounds->played,
                  (std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND, SoundId::POPUP_OPEN_CLOSE_SOUND}));
        // The frame keeps its size: the next opening shows no growth.
        if (r.in != In::None) {
          EXPECT_FLOAT_EQ(FrameScale(r.panel(*gm)), 1);
        }
        break;
      }
      case Out::Z:
        EXPECT_TRUE(r.flag(*gm));
        EXPECT_TRUE(PanelShown(r));
        EXPECT_FALSE(Content(r)->activeSelf());
        // Halfway through the 0.1 s shrink the popup still counts as open. The next run brings the
        // total to 0.15 s, past the end, where the flag is cleared, the panel hidden and the frame
        // at 0.
        Run(0.05);
        EXPECT_TRUE(r.flag(*gm)) << "cleared before the shrink is over";
        Run(0.1);
        EXPECT_FALSE(r.flag(*gm));
        EXPECT_FALSE(PanelShown(r));
        EXPECT_FLOAT_EQ(FrameScale(r.panel(*gm)), 0);
        break;
      case Out::W:
        EXPECT_FALSE(r.flag(*gm));
        EXPECT_FALSE(PanelShown(r));
        EXPECT_EQ(sounds->played,
                  (std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND, SoundId::POPUP_OPEN_CLOSE_SOUND}));
        break;
    }
    Reset(r);
  }
}

// Shows that the gate is asked before anything else happens: a refused open or close leaves no
// flag, sound or panel changed. Rows without an opener of their own are left out of the first
// loop, since starting their routine directly asks nothing.
TEST_F(PopupTemplate, ARefusedGateChangesNothingExceptForTheUngatedRows) {
  gate->refuse = true;
  for (const Row& r : Registry()) {
    if (r.in == In::None || r.gate == kOpenerElsewhere) continue;
    SCOPED_TRACE(std::to_string(r.number) + " " + r.popup);
    // Set again for each row because Reset opens the gate at the end of the previous one.
    gate->refuse = true;
    journal.clear();
    r.open(*gm);
    if (r.gate == kNoGate) {
      EXPECT_TRUE(r.flag(*gm)) << "this open asks no gate";
      EXPECT_EQ(Gates(), 0);
    } else {
      EXPECT_FALSE(r.flag(*gm));
      EXPECT_FALSE(PanelShown(r));
      EXPECT_TRUE(sounds->played.empty());
      // The whole journal is compared, so the gate is asked once, with the row's position, and no
      // set-up call slips in before the answer. The area cards, for example, leave just "gate 13".
      EXPECT_EQ(journal, Journal{"gate " + std::to_string(r.gate)});
    }
    Reset(r);
  }
  // A refused close leaves the popup as it is.
  for (const Row& r : Registry()) {
    if (r.out == Out::None || r.out == Out::Hide) continue;
    SCOPED_TRACE(std::to_string(r.number) + " " + r.popup);
    // Raised by hand instead of through the opener, so the alerts and the download popup can be
    // tested here too.
    r.flag(*gm) = true;
    r.panel(*gm)->SetActive(true);
    gate->refuse = true;
    r.close(*gm);
    EXPECT_TRUE(r.flag(*gm));
    EXPECT_TRUE(PanelShown(r));
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(hub->turns, 0);
    Reset(r);
  }
}

TEST_F(PopupTemplate, TheRoomTutorialsCloseAndTheAboutPanelAskNoGate) {
  gm->OpenRoomIntroPanel();
  Run(0.3);
  gate->refuse = true;
  // The opening of the room intro asked the gate itself. Without this the count at the end of the
  // test would not be 0.
  journal.clear();
  gm->CloseRoomFTUEPanel();
  EXPECT_FALSE(gm->RoomIntroPanelOpen);
  EXPECT_FALSE(Shown(gm->RoomIntroPanel.get()));
  EXPECT_EQ(hub->turns, 1);
  gm->OpenAboutPoup();
  EXPECT_TRUE(gm->AboutPanelPanelOpen);
  gm->closeAboutPoup();
  EXPECT_FALSE(gm->AboutPanelPanelOpen);
  EXPECT_EQ(Gates(), 0);
}

// Pins down when a popup fills in its contents, by reading the journal in three separate
// stretches. The outfit shop, for instance, resets within the open, does nothing after the frame,
// and sets its page once the pop is over.
TEST_F(PopupTemplate, EachRowMakesItsSetUpCallsAtItsStep) {
  struct SetUp {
    std::function<void(G&)> open;
    Journal atOnce, afterTheFrame, afterThePop;
  };
  // Put back to false so that the check after the loop proves that one of these openings marks the
  // help as done.
  GameData::Instance()->setCardSelectionHelpCompleted(false);
  const SetUp cases[] = {
      {[](G& g) { g.StartCoroutine(g.OpenDownloadMenu(2)); }, {"download 2"}, {}, {}},
      {[](G& g) { g.OpenHintPanel(1); }, {"gate 0", "hint 1"}, {}, {}},
      {[](G& g) { g.OpenGlovesHelpPopUpPanel(2); }, {"gate 0", "gloves 2"}, {}, {}},
      // The strip is scrolled again once its content shows, so the newest card is in view.
      {[](G& g) { g.OpenCardPanel(); }, {"gate 13", "select area"}, {"select area"}, {}},
      {[](G& g) { g.OpenSpinWheelPopUpPanel(); }, {"gate 0", "wheel open"}, {}, {}},
      {[](G& g) { g.OpenBonusPanel(); }, {"event bonus popup"}, {}, {}},
      {[](G& g) { g.OpenCharcterShopPanel(true); }, {"gate 9", "event Avatar", "shop reset"}, {}, {"shop page"}},
      {[](G& g) { g.OpenAvatarConfirmationPanel(2, 7); }, {"gate 0"}, {"confirm 2 7"}, {}},
      {[](G& g) { g.OpenStarterPackPanel(); }, {"gate 0"}, {}, {"starter"}},
      {[](G& g) { g.OpenMinisPackPanel(); }, {"gate 0"}, {}, {"minis"}},
      {[](G& g) { g.OpenGrandPackPanel(); }, {"gate 0"}, {}, {"grand"}},
      {[](G& g) { g.OpenMegaPackPanel(); }, {"gate 0"}, {}, {"mega"}},
      // No decorative of the area has that id (Bench is area 1's): its bar type is -1.
      {[](G& g) { g.OpenDecorativePanel(7); }, {"gate 0"}, {"decorative 7 -1"}, {}},
      {[](G& g) { g.OpenSettingPanel(); }, {"gate 0", "event Setting"}, {}, {}},
  };
  // The popups are left open from one case to the next. Clearing the journal before each stretch
  // keeps a call from being counted in the wrong one, so a set-up call that moves to another step
  // fails here even if it is still made.
  for (const SetUp& c : cases) {
    journal.clear();
    c.open(*gm);
    EXPECT_EQ(journal, c.atOnce);
    journal.clear();
    Step(kDt);
    EXPECT_EQ(journal, c.afterTheFrame);
    journal.clear();
    Run(0.25);
    EXPECT_EQ(journal, c.afterThePop);
  }
  EXPECT_TRUE(GameData::Instance()->IsCardSelectionHelpCompleted());
  // The outfit shop hid the supplies bar; its close brings the shop's own button back.
  EXPECT_FALSE(energyBar->activeSelf());
  OutfitShop* shop = gm->CharcterShopPanel->GetComponent<OutfitShop>();
  gm->CloseCharcterShopPanel();
  EXPECT_TRUE(shop->EnergyHudButton->activeSelf());
  journal.clear();
  gm->CloseSpinWheelPopUpPanel();
  // Actions() leaves out the gate entry that this close also writes, so the wheel's own call can
  // be compared alone.
  EXPECT_EQ(Actions(), Journal{"wheel hud"});
}

TEST_F(PopupTemplate, RowsWithPreStepsHideWhatTheyHideAndCountWhatTheyCount) {
  // The decorative list hides the hub's buttons while it is open.
  gm->OpenDecorativeListPanel();
  EXPECT_FALSE(buttonLayout->activeSelf());
  gm->CloseDecorativeListPanel();
  EXPECT_TRUE(buttonLayout->activeSelf());
  // The room intro marks the room help done before its sound.
  gm->OpenRoomIntroPanel();
  EXPECT_TRUE(GameData::Instance()->IsRoomHelpCompleted());
  // Every opening of the Grillmoor popup is counted.
  const int before = VexelConstant::GRILLMOOR_ADS_COUNT;
  // The second open comes while the first popup is still up and counts all the same. The counter
  // is static, so it is compared with its earlier value, not with 0.
  gm->OpenGrillmoorAdsPopUpPanel();
  gm->OpenGrillmoorAdsPopUpPanel();
  EXPECT_EQ(VexelConstant::GRILLMOOR_ADS_COUNT, before + 2);
}

// A panel hidden by another popup keeps its flag. Code that asks whether the shop is open
// therefore gets true although its panel is not active, and hiding a panel must not be taken for
// closing it.
TEST_F(PopupTemplate, TheGamesServicePopupOverTheShopLeavesTheShopCountedOpen) {
  dw::GameObject* shop = gm->PanelAt(G::SHOP);
  shop->SetActive(true);
  gm->ShopPopOpen = true;
  gm->PanelAt(G::QUIT)->SetActive(true);
  gm->OpenGpsPanel();
  EXPECT_FALSE(shop->activeSelf());
  EXPECT_FALSE(gm->PanelAt(G::QUIT)->activeSelf());
  EXPECT_TRUE(gm->ShopPopOpen);
  // The quit popup hides the games-service panel the same way.
  gm->OpenQuitPanel();
  EXPECT_FALSE(gm->PanelAt(G::GAMES_SERVICE)->activeSelf());
  EXPECT_TRUE(gm->GPSPopOpen);
}

TEST_F(PopupTemplate, TheLockedOutfitShopOpensTheAvatarAlertAndStaysClosed) {
  // Level 3 has no star, so the dress is locked again after the set-up unlocked it.
  UnlockOutfits(3);
  gm->OpenCharcterShopPanel(true);
  EXPECT_EQ(Actions(), Journal{"avatar alert " + StringConstant::Avatar + " | " + StringConstant::Glow_unlock + " |  | " +
                               Localise::getFont()});
  EXPECT_FALSE(gm->CharcterShopPopOpen);
  EXPECT_FALSE(Shown(gm->CharcterShopPanel.get()));
  // The locked shop is turned away before the button sound, so the alert is the one thing that
  // happens.
  EXPECT_TRUE(sounds->played.empty());
  // While a reward popup is pending nothing opens at all.
  UnlockOutfits();
  journal.clear();
  GameRewardDesigner::createPopUp = true;
  gm->OpenCharcterShopPanel(true);
  // The gate entry shows the order of the two questions: the gate is asked first, and the pending
  // reward stops the open after that.
  EXPECT_EQ(journal, Journal{"gate 9"});
  EXPECT_FALSE(gm->CharcterShopPopOpen);
}

TEST_F(PopupTemplate, AReopenInsideAShrinkingCloseIsHiddenByThatClose) {
  gm->OpenBonusPanel();
  Run(0.3);
  gm->CloseBonusPanel();
  // One frame into the 0.1 s shrink. The reopen does not cancel the close's routine, so the rest
  // of the shrink ends within the Run(0.1) below and takes the reopened popup with it.
  Step(kDt);
  gm->OpenBonusPanel();
  EXPECT_TRUE(gm->BonusPanelOpen);
  Run(0.1);
  // The close's second step ran after the reopen: hidden and cleared.
  EXPECT_FALSE(gm->BonusPanelOpen);
  EXPECT_FALSE(Shown(gm->BonusPanel.get()));
  // ...while a close inside an open's 0.2 s does not stop the open: its last
  // step shows the content of the hidden panel.
  gm->OpenQuitPanel();
  gm->CloseQuitPanel();
  Run(0.25);
  EXPECT_FALSE(gm->QuitPopOpen);
  EXPECT_FALSE(Shown(gm->PanelAt(G::QUIT)));
  EXPECT_TRUE(ChildOf(gm->PanelAt(G::QUIT), 0)->activeSelf());
}

// Neither call looks at the flag first: opening an open popup or closing a closed one does its
// whole work again, sounds and wheel included.
TEST_F(PopupTemplate, AnOpenPopupOpenedAgainRunsItsWayInAgain) {
  gm->OpenLanguagePanel();
  Run(0.3);
  sounds->played.clear();
  gm->OpenLanguagePanel();
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1);
  EXPECT_TRUE(gm->LanguagePopOpen);
  // A closed popup closed again: both sounds, and the wheel where its row says.
  gm->CloseGpsPanel();
  // Two closes of a popup that was never opened in this test, hence two turns of the wheel.
  gm->CloseGpsPanel();
  EXPECT_EQ(hub->turns, 2);
  EXPECT_FALSE(gm->GPSPopOpen);
}

TEST_F(PopupTemplate, TheBonusCloseLogsAFailureAndCarriesOn) {
  // Stands in for the gate and throws as soon as it is asked, to bring a failure into the middle
  // of a close.
  class Broken : public MapHelpGenerator {
   public:
    bool IsInValidPress(MAP_HELP_POSTION_ID) override { throw std::runtime_error("the gate broke"); }
  };
  // The fixture's gate is switched off and the throwing one registered in its place, so the
  // manager finds the new one. The bonus popup can still be opened because its open asks no gate;
  // the close is the first to run into the exception.
  gate->gameObject().SetActive(false);
  Singleton<MapHelpGenerator>::Instance(Place<Broken>("Broken gate"));
  gm->OpenBonusPanel();
  EXPECT_NO_THROW(gm->CloseBonusPanel());
  EXPECT_TRUE(log().Contains("Caught Exception :the gate broke")) << log().Dump();
  // The exception comes from the gate, before the close has changed anything, so the popup still
  // counts as open.
  EXPECT_TRUE(gm->BonusPanelOpen);
}

}  // namespace
}  // namespace maptest
