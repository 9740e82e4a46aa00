/*
 * Drives a decorating room with presses, touches, direct calls and clock steps, and checks what
 * reaches the items, the HUD, the sounds and the save. Tests of one rule build a small room with
 * MakeRoom and AddItem, where a RecordingControl on a variation notes the presses it gets; tests
 * that leave a room or come back to it use OpenRoom. They set state by writing public fields, then
 * call Step or StepSeconds so that the frame logic reacts before the checks. Part of that state is
 * static (checkMode, isUiActive, NotEnoughTicket::type), so it outlives a single room object and
 * the order of statements within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "RoomsFixture.hpp"
#include "progression/DecorUtils.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/UiModule.hpp"

namespace roomtest {
namespace {

class ControllerTest : public RoomsFixture {
 protected:
  // An owned item drawn large in the middle of the screen, so presses land on it.
  dw::Ref<Decoration> OwnedItemInTheMiddle() {
    // The ownership flags and the selection are written before the first Step, so the frame that
    // shows the item already finds it owned with variation 0 chosen.
    MakeRoom();
    dw::Ref<Decoration> item = AddItem("Item", {3}, {0, 0}, {6, 6});
    item->isLocked = false;
    item->isAvailable = true;
    item->variationSelected = 0;
    item->variations[0]->isLocked = false;
    Step();
    return item;
  }
  // Whether a press began on the item's target (a release alone selects nothing).
  bool Pressed(const dw::Ref<Decoration>& d) {
    // The control appends a word for each call: "down" for a press, then "up" or "up moved" for a
    // release. Looking for "down" lets a test ignore a stray release.
    const auto& calls = ControlOf(d)->calls;
    return std::find(calls.begin(), calls.end(), "down") != calls.end();
  }
  // The targets sit on the variations, not on the item, so a test asks for the one that is shown;
  // variation 0 is the selected one in the tap tests.
  RecordingControl* ControlOf(const dw::Ref<Decoration>& d, int v = 0) {
    return d->variations[static_cast<size_t>(v)]->gameObject().GetComponent<RecordingControl>();
  }
  // World origin in screen pixels, which is where OwnedItemInTheMiddle puts its item.
  dw::Vector2 Middle() { return ScreenOf({0, 0}); }
};

TEST_F(ControllerTest, TheLoveBarHoldsThePointsOfEveryVariation) {
  MakeRoom();
  AddItem("One", {1});
  AddItem("Three", {1, 1, 1});
  AddItem("Two", {1, 1});
  dw::Ref<DecorHudManager> hud = MakeHud();
  StartGameWithSounds();
  // The lists given to AddItem hold one sorting order per variation, not points. Six variations at
  // 5 points each make 30, and they count although none has been bought, so the total still reads
  // 0.
  EXPECT_EQ(room->maxGiftPoints, 30);
  EXPECT_EQ(hud->giftBarText->text(), "0/30");
  EXPECT_FLOAT_EQ(hud->giftBar->transform().localScale().x, 0);
}

TEST_F(ControllerTest, TheNextItemIsOfferedOnlyWhileFewerThanThreeWaitToBeBought) {
  MakeRoom();
  StartGameWithSounds();
  // The order of adding is what the test is about: NeedsE stands before D and E, so a plain scan
  // would offer it first, and just its dependency on E holds it back.
  dw::Ref<Decoration> a = AddItem("A", {1}), b = AddItem("B", {1}), c = AddItem("C", {1});
  dw::Ref<Decoration> dependent = AddItem("NeedsE", {1});
  dw::Ref<Decoration> d = AddItem("D", {1});
  dw::Ref<Decoration> e = AddItem("E", {1});
  dependent->dependantDecor = e;
  a->isAvailable = b->isAvailable = c->isAvailable = true;
  Step();

  // A, B and C are offered and still locked, so three wait already and the call ends without an
  // offer or a sound.
  room->unlockNextDecor();
  EXPECT_FALSE(d->isAvailable);
  EXPECT_FALSE(dependent->isAvailable);
  EXPECT_EQ(sounds->Count(SoundId::ROOM_DECOR_UNLOCK_SOUND), 0u);

  // One bought: the first item not offered whose dependency is owned, and only that one.
  a->isLocked = false;
  // With A owned just B and C wait, so there is room for one more. The scan passes NeedsE because
  // E is locked, takes D and stops before E.
  room->unlockNextDecor();
  EXPECT_FALSE(dependent->isAvailable) << "its dependency is still locked";
  EXPECT_TRUE(d->isAvailable);
  EXPECT_FALSE(e->isAvailable);
  EXPECT_EQ(sounds->Count(SoundId::ROOM_DECOR_UNLOCK_SOUND), 1u);
  // An item built by hand may have no marker object; where there is one, the offer must have
  // switched it on.
  EXPECT_TRUE(d->decorInput == nullptr || d->decorInput->activeSelf());

  // Three wait again: nothing more.
  room->unlockNextDecor();
  EXPECT_FALSE(e->isAvailable);

  // Once its dependency is owned the earlier item comes first.
  b->isLocked = false;
  // B owned leaves C and D waiting, which opens one place. E counts as owned through isLocked
  // alone, although it was never offered, and that frees NeedsE.
  e->isLocked = false;
  room->unlockNextDecor();
  EXPECT_TRUE(dependent->isAvailable);
  EXPECT_EQ(sounds->Count(SoundId::ROOM_DECOR_UNLOCK_SOUND), 2u);
}

TEST_F(ControllerTest, ThePressTakesTheHitWhoseItemSortsHighest) {
  MakeRoom();
  dw::Ref<Decoration> low = AddItem("Low", {3}), high = AddItem("High", {5}), mid = AddItem("Mid", {4});
  dw::Ref<Decoration> tieA = AddItem("TieA", {7}), tieB = AddItem("TieB", {7});
  dw::Ref<Decoration> bare = AddItem("Bare", {1});
  bare->variations[0]->renderer.clear();  // sorts at the lowest integer
  dw::GameObject* plain = engine().CreateGameObject("NoTarget");
  auto* plainBox = plain->AddComponent<dw::BoxCollider2D>();
  auto hit = [&](const dw::Ref<Decoration>& d) -> dw::Collider2D* {
    return d->variations[0]->gameObject().GetComponent<dw::Collider2D>();
  };
  // Returns the base pointer type, so it compares directly with what getTopMostContrller returns.
  auto control = [&](const dw::Ref<Decoration>& d) -> DecorInputControl* { return ControlOf(d); };
  EXPECT_EQ(DecorManager::getTopMostContrller({hit(low), hit(high), hit(mid)}), control(high));
  // Equal orders keep the hit that comes first in the list: A before B gives A, B before A gives
  // B. A later hit therefore has to sort strictly higher to replace an earlier one.
  EXPECT_EQ(DecorManager::getTopMostContrller({hit(tieA), hit(low), hit(tieB)}), control(tieA));
  EXPECT_EQ(DecorManager::getTopMostContrller({hit(tieB), hit(tieA)}), control(tieB));
  // A collider without an input control is passed over instead of ending the search, so the item
  // behind it still gets the press.
  EXPECT_EQ(DecorManager::getTopMostContrller({plainBox, hit(low)}), control(low));
  // An item without renderers reports the lowest integer, which does not beat the starting value
  // of the search. It loses even when it is the sole hit, and the caller must be ready for null.
  EXPECT_EQ(DecorManager::getTopMostContrller({hit(bare)}), nullptr);
  EXPECT_EQ(DecorManager::getTopMostContrller({hit(bare), plainBox}), nullptr);
  EXPECT_EQ(DecorManager::getTopMostContrller({}), nullptr);
  EXPECT_EQ(bare->getMaxDecorSortingIndex(), std::numeric_limits<int>::min());
}

TEST_F(ControllerTest, ATapPressesAndReleasesTheItemUnderIt) {
  dw::Ref<Decoration> item = OwnedItemInTheMiddle();
  dwtest::TapAt(engine(), Middle(), Stepper());
  EXPECT_EQ(ControlOf(item)->calls, (std::vector<std::string>{"down", "up"}));
  // The control's calls show that the press arrived; the log line shows that the release also went
  // on to select the item.
  EXPECT_TRUE(log().Contains("SelectDecor"));
  EXPECT_FALSE(ControlOf(item)->isSelected);
}

TEST_F(ControllerTest, APressThatMovesMoreThanTwentyPixelsReleasesAsMoved) {
  dw::Ref<Decoration> item = OwnedItemInTheMiddle();
  const dw::Vector2 start = Middle();
  struct Case {
    float dx;
    const char* release;
  };
  // The limit itself still counts as a tap: 20 pixels release as "up", 21 as "up moved". The case
  // of -60 shows that the length of the move counts, not its sign.
  for (Case c : {Case{20, "up"}, Case{21, "up moved"}, Case{-60, "up moved"}}) {
    SCOPED_TRACE(c.dx);
    // All three cases share one item and one log, so both are emptied first; otherwise the
    // selection logged by the first case would make the later ones fail.
    ControlOf(item)->calls.clear();
    log().Clear();
    dwtest::PressAt(engine(), start, Stepper());
    dwtest::MoveTo(engine(), {start.x + c.dx, start.y}, Stepper());
    dwtest::ReleaseAt(engine(), {start.x + c.dx, start.y}, Stepper());
    EXPECT_EQ(ControlOf(item)->calls, (std::vector<std::string>{"down", c.release}));
    EXPECT_EQ(log().Contains("SelectDecor"), std::string(c.release) == "up");
  }
}

TEST_F(ControllerTest, TheTouchPathNeedsExactlyOneFinger) {
  dw::Ref<Decoration> item = OwnedItemInTheMiddle();
  const dw::Vector2 at = Middle();
  dw::Touch one{0, at, {0, 0}, dw::TouchPhase::Began};
  dw::Touch two{1, {at.x + 5, at.y}, {0, 0}, dw::TouchPhase::Began};
  // Both the begin and the end of a two-finger touch are handed in, since a handler that checked
  // the count at just one of them would leave a lone "down" or "up" in the list.
  room->HandleTouches({one, two});
  two.phase = one.phase = dw::TouchPhase::Ended;
  room->HandleTouches({one, two});
  EXPECT_TRUE(ControlOf(item)->calls.empty());

  one.phase = dw::TouchPhase::Began;
  room->HandleTouches({one});
  // The Moved phase in between adds no call of its own; the list below holds just the press and
  // the release.
  one.phase = dw::TouchPhase::Moved;
  room->HandleTouches({one});
  one.phase = dw::TouchPhase::Ended;
  // The distance is taken from where the touch began to where it ended: 8 pixels, under the limit
  // of 20, so the release counts as a tap.
  one.position = {at.x + 8, at.y};
  room->HandleTouches({one});
  EXPECT_EQ(ControlOf(item)->calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(log().Contains("Distance 8"));
}

TEST_F(ControllerTest, APressOverTheInterfaceOrDuringACurrencyFlightDoesNothing) {
  dw::Ref<Decoration> item = OwnedItemInTheMiddle();
  dw::Ref<DecorHudManager> hud = MakeHud();
  Step();
  LiftCurtain();
  // Grown once its showing pop is over.
  item->variations[0]->renderer[0]->transform().localScale({4, 4, 1});
  // The strip along the top is interface; the item lies under it too.
  dw::GameObject* bar = Find("RoomHud/Canvas/TopBar");
  ASSERT_NE(bar, nullptr);
  auto point = dwtest::ScreenPointOf(*bar);
  ASSERT_TRUE(point);
  // Makes sure that the item really lies under the strip. Without this the tap could miss
  // everything and the checks below would pass for the wrong reason.
  ASSERT_FALSE(room->CastAt(*point).empty());
  dwtest::TapAt(engine(), *point, Stepper());
  // Asks for the press alone, because a release may still reach a control without selecting
  // anything.
  EXPECT_FALSE(Pressed(item));
  EXPECT_FALSE(log().Contains("SelectDecor"));

  // A currency flight: presses are not looked at until it lands.
  FlyObjectController* fly = FlyObjectController::Current();
  ASSERT_NE(fly, nullptr);
  bool landed = false;
  fly->startFlying({-6, -3, 0}, {6, 3, 0}, UNLOCK_TYPE::COINS, [&] { landed = true; });
  ASSERT_TRUE(fly->isEffectPlaying());
  // Emptied so that the next check sees just the tap made during the flight.
  ControlOf(item)->calls.clear();
  dwtest::TapAt(engine(), Middle(), Stepper());
  EXPECT_TRUE(ControlOf(item)->calls.empty());
  // The landing callback ends the wait; 400 steps is the cap that turns a flight which does not
  // land into a failure instead of an endless loop.
  ASSERT_TRUE(StepUntil([&] { return landed; }, 400));
  EXPECT_FALSE(fly->isEffectPlaying());
  // The same tap at the same point now works, which proves that the flight was what held the
  // earlier one back.
  dwtest::TapAt(engine(), Middle(), Stepper());
  EXPECT_EQ(ControlOf(item)->calls, (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(log().Contains("SelectDecor"));
}

TEST_F(ControllerTest, WithAPageOpenAPressOutsideTheInterfaceClosesIt) {
  dw::Ref<Decoration> item = OwnedItemInTheMiddle();
  MakeHud();
  Step();
  LiftCurtain();
  DecorUIHandler* ui = DecorUIHandler::Current();
  ASSERT_NE(ui, nullptr);
  ui->ShowPage(DECOR_UI::MessegePopup, DECOR_UI_SUB_ITEM::None);
  EXPECT_TRUE(DecorUIHandler::IsUIActive());
  EXPECT_FALSE(Find("RoomHud/Canvas/Buttons")->activeSelf()) << "the room's buttons hide while a page is open";
  // The page's box stands in the middle; below it lies the room.
  const dw::Vector2 outside = ScreenOf({0, -2.4f});
  // Both points are checked before use: one must miss the interface and the other must hit it, or
  // the taps below would test nothing.
  ASSERT_FALSE(DecorUtils::IsPointerOverUIObject(outside));
  ASSERT_TRUE(DecorUtils::IsPointerOverUIObject(Middle())) << "the box is interface";

  // The picker holds an outside press back while it asks to.
  VariationUnlockManager::Current()->cancelOnOutside = false;
  dwtest::TapAt(engine(), outside, Stepper());
  EXPECT_TRUE(DecorUIHandler::IsUIActive());

  VariationUnlockManager::Current()->cancelOnOutside = true;
  dwtest::TapAt(engine(), Middle(), Stepper());
  EXPECT_TRUE(DecorUIHandler::IsUIActive()) << "a press on the box is no outside press";
  dwtest::TapAt(engine(), outside, Stepper());
  EXPECT_FALSE(DecorUIHandler::IsUIActive());
  EXPECT_EQ(ui->currentPage, DECOR_UI::None);
  EXPECT_TRUE(Find("RoomHud/Canvas/Buttons")->activeSelf());
  // The item stays under the outside point's screen all along, so a closing press that was also
  // passed on to the room could show up here.
  EXPECT_FALSE(Pressed(item)) << "the press that closes the page taps nothing";
  EXPECT_FALSE(log().Contains("SelectDecor"));
}

TEST_F(ControllerTest, ItemsShowTheirStateAndTheirMarkers) {
  MakeRoom();
  dw::Ref<Decoration> wall = AddItem("Wall", {0, 0});
  wall->isByDefault = true;
  dw::Ref<Decoration> offered = AddItem("Offered", {1, 1});
  offered->isAvailable = true;
  dw::Ref<Decoration> owned = AddItem("Owned", {2, 2});
  owned->isLocked = false;
  // Both the selection and that variation's own lock are set: the item's isLocked and each
  // variation's isLocked are separate flags.
  owned->variationSelected = 1;
  owned->variations[1]->isLocked = false;
  // Owned but with no selection made, the edge case in which there is no index to show.
  dw::Ref<Decoration> ownedNoSelection = AddItem("OwnedBare", {3});
  ownedNoSelection->isLocked = false;
  dw::Ref<Decoration> blocked = AddItem("Blocked", {4});
  blocked->isAvailable = true;
  // The blocking item is the locked default one. It takes no taps itself, so whatever depends on
  // it gets no marker even when offered.
  blocked->dependantDecor = wall;
  for (const dw::Ref<Decoration>& d : {wall, offered, owned, ownedNoSelection, blocked}) {
    // Items built by hand get their markers here, as tagged children, before the Step that decides
    // which of them are visible.
    dw::GameObject* marker = engine().CreateGameObject(d->gameObject().name() + "/Marker", &d->transform());
    marker->tag(DecorInputControl::kMarkerTag);
    d->decorInput = marker;
  }
  Step();

  auto shown = [](const dw::Ref<Decoration>& d, int v) { return d->variations[static_cast<size_t>(v)]->gameObject().activeSelf(); };
  auto grey = [](const dw::Ref<Decoration>& d, int v) {
    return d->variations[static_cast<size_t>(v)]->renderer[0]->material()->grayscale();
  };
  EXPECT_TRUE(shown(wall, 0));
  EXPECT_TRUE(grey(wall, 0)) << "a locked default item shows variation 0 in grey";
  EXPECT_FALSE(shown(wall, 1));
  EXPECT_FALSE(shown(offered, 0)) << "a locked item without a selection shows nothing";
  EXPECT_FALSE(shown(owned, 0));
  EXPECT_TRUE(shown(owned, 1));
  EXPECT_FALSE(grey(owned, 1));
  EXPECT_FALSE(shown(ownedNoSelection, 0));

  auto marked = [](const dw::Ref<Decoration>& d) { return d->decorInput->activeSelf(); };
  EXPECT_FALSE(marked(wall));
  EXPECT_TRUE(marked(offered));
  EXPECT_FALSE(marked(owned));
  EXPECT_FALSE(marked(blocked)) << "its dependency takes no taps";

  DecorManager::checkMode = true;
  // Called directly so that the markers are worked out again at once from the static flag, without
  // waiting for a frame.
  room->handleDecorInput();
  EXPECT_TRUE(marked(wall));
  EXPECT_TRUE(marked(owned));
  EXPECT_TRUE(marked(offered));

  // The flag is written directly, so no page has to exist: the markers follow the flag, not a
  // particular page.
  DecorUIHandler::isUiActive = true;
  room->handleDecorInput();
  EXPECT_FALSE(marked(offered)) << "markers hide while a page or panel is open";
}

TEST_F(ControllerTest, CheckModeSurvivesAVisit) {
  OpenRoom(0);
  DecorManager::checkMode = true;
  // Loading another scene removes the room, so Current() is null, yet the mode is static and is
  // still set when a new room object opens.
  engine().LoadScene(1);
  Step();
  EXPECT_EQ(DecorManager::Current(), nullptr);
  dw::Ref<DecorManager> again = OpenRoom(0);
  ASSERT_TRUE(again);
  EXPECT_TRUE(DecorManager::checkMode);
  for (const auto& d : again->decorations) {
    SCOPED_TRACE(RoomDecorIdName(d->decorId));
    // The rule for a marker in check mode: an item with no dependency shows it, and one with a
    // dependency shows it if that dependency can take input.
    const bool blocked = d->dependantDecor && !d->dependantDecor->canTakInput();
    EXPECT_EQ(d->decorInput->activeSelf(), !blocked);
  }
}

TEST_F(ControllerTest, RoomSoundsPlayARandomClipAndHonourTheSwitches) {
  MakeRoom();
  StartGameWithSounds();
  auto source = [&](const std::string& name) {
    dw::GameObject* o = engine().CreateGameObject(name, &room->transform());
    return dw::Ref<dw::AudioSource>(o->AddComponent<dw::AudioSource>());
  };
  dw::Ref<dw::AudioSource> bubble = source("Bubble"), tune = source("Tune");
  // Both entries carry the same id, so one Play starts both sources, each under its own switch.
  // After the clip names come the loop flag, the volume and the pitch.
  room->Sounds = {
      DECOR_Sound{DECOR_SOUND::Bubble, bubble, SOUND_TYPE::SFX, {"Pop1", "Pop2", "Pop3"}, false, 0.5f, 1.2f},
      DECOR_Sound{DECOR_SOUND::Bubble, tune, SOUND_TYPE::MUSIC, {"Tune"}, true, 0.7f, 1.0f},
  };
  // The scripted random value is used as an index into the clips: 0 is Pop1, 1 is Pop2 and 2 is
  // Pop3.
  random().PushInt(2);
  DecorManager::Play(DECOR_SOUND::Bubble);
  EXPECT_TRUE(bubble->isPlaying());
  EXPECT_EQ(bubble->clip, "Pop3");
  EXPECT_FLOAT_EQ(bubble->volume, 0.5f);
  EXPECT_FLOAT_EQ(bubble->pitch, 1.2f);
  EXPECT_FALSE(bubble->music);
  EXPECT_TRUE(tune->isPlaying());
  EXPECT_TRUE(tune->loop);
  EXPECT_TRUE(tune->music);
  // Both are stopped so that isPlaying in the next part can be true just because of the next Play.
  bubble->Stop();
  tune->Stop();

  sounds->soundOn = false;
  DecorManager::Play(DECOR_SOUND::Bubble);
  EXPECT_FALSE(bubble->isPlaying()) << "sound effects stay silent with sound off";
  EXPECT_TRUE(tune->isPlaying());
  tune->Stop();

  sounds->soundOn = true;
  sounds->musicOn = false;
  DecorManager::Play(DECOR_SOUND::Bubble);
  EXPECT_TRUE(bubble->isPlaying());
  EXPECT_FALSE(tune->isPlaying()) << "music stays silent with music off";
  bubble->Stop();

  // No entry in the list has this id, so the call starts nothing and must not fail.
  DecorManager::Play(DECOR_SOUND::Unlock);
  EXPECT_FALSE(bubble->isPlaying());
}

TEST_F(ControllerTest, AShortfallOpensThePageOfItsCurrency) {
  MakeRoom();
  StartGameWithSounds();
  MakeHud();
  Step();
  DecorUIHandler* ui = DecorUIHandler::Current();

  // Running short of videos is logged but opens no page and plays no sound, unlike the two
  // currencies below.
  DecorManager::openShopFor(UNLOCK_TYPE::VIDEO);
  EXPECT_TRUE(log().Contains("Open shop for VIDEO"));
  EXPECT_TRUE(sounds->played.empty());
  EXPECT_FALSE(DecorUIHandler::IsUIActive());
  EXPECT_EQ(ui->currentPage, DECOR_UI::None);

  DecorManager::openShopFor(UNLOCK_TYPE::GEMS);
  EXPECT_EQ(ui->currentPage, DECOR_UI::RoomShopPopup);
  EXPECT_TRUE(DecorUIHandler::IsUIActive());
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 1u);
  // Closed again so that the ticket page opens from the same state as the shop did.
  ui->HidePage(ui->currentPage);

  // Set to a different value first, so the check below proves that openShopFor wrote the type the
  // page reads.
  NotEnoughTicket::type = UNLOCK_TYPE::FREE;
  DecorManager::openShopFor(UNLOCK_TYPE::TICKETS);
  EXPECT_EQ(ui->currentPage, DECOR_UI::NotEnoughTickets);
  EXPECT_EQ(NotEnoughTicket::type, UNLOCK_TYPE::TICKETS);
  EXPECT_EQ(sounds->Count(SoundId::POPUP_OPEN_CLOSE_SOUND), 2u);
}

TEST_F(ControllerTest, AFullBarStartsTheEndAnimationUnlessTheRoomWasRewarded) {
  MakeRoom();
  AddItem("One", {1});
  dw::Ref<DecorHudManager> hud = MakeHud();
  StartGameWithSounds();
  // One variation gives a maximum of 5, so a total of 5 is a full bar.
  room->totalGiftPoints = 5;
  // The argument is a delay in seconds: nothing shows at 0.4, and the animation is up by 0.6.
  room->CheckForReward(0.5f);
  StepSeconds(0.4);
  EXPECT_FALSE(hud->IsEndAnimShown());
  StepSeconds(0.2);
  EXPECT_TRUE(hud->IsEndAnimShown());
  EXPECT_EQ(sounds->Count(SoundId::CHEER_UP_SOUND), 1u);
  EXPECT_TRUE(RoomHelpGenerator::RefusesPress(ROOM_HELP_POSTION_ID::HELP_POS_NONE)) << "the end animation holds presses";

  // Hidden by hand, because otherwise the animation from the first half would still be showing.
  // The bar stays full, so the rewarded flag is the one thing that stops a second run.
  hud->endAnimObject->SetActive(false);
  GameData::Instance()->SetRoomDataRewarded(0, true);
  room->CheckForReward(0);
  StepSeconds(0.2);
  EXPECT_FALSE(hud->IsEndAnimShown());
}

TEST_F(ControllerTest, BackClosesAPageThenLeavesCheckModeThenLeavesTheRoom) {
  dw::Ref<DecorManager> r = OpenRoom(0);
  DecorUIHandler* ui = DecorUIHandler::Current();
  ui->ShowPage(DECOR_UI::MessegePopup, DECOR_UI_SUB_ITEM::None);
  // A page and check mode are both on, so the first call must take just the page and leave the
  // mode for the second.
  DecorManager::checkMode = true;
  ui->BackPressed();
  EXPECT_FALSE(DecorUIHandler::IsUIActive());
  EXPECT_TRUE(DecorManager::checkMode);
  ui->BackPressed();
  EXPECT_FALSE(DecorManager::checkMode);
  EXPECT_EQ(engine().activeScene().buildIndex, 7);

  r->totalGiftPoints = 0;
  // A change made in memory alone; finding it in the file afterwards shows that leaving wrote the
  // room's current state.
  r->decorations[0]->isAvailable = false;
  ui->BackPressed();
  Step();
  EXPECT_EQ(ReadSave(SavePath())["roomDecorData0"]["RoomData"]["decors"][0]["isAvailable"], false) << "saved first";
  // The room stays for 1.4 seconds after the call and is gone shortly after 1.6, so the save above
  // was read while the room was still the active scene.
  StepSeconds(1.4);
  EXPECT_EQ(engine().activeScene().buildIndex, 7);
  StepSeconds(0.2);
  Step();
  EXPECT_EQ(engine().activeScene().buildIndex, 1);
  EXPECT_TRUE(Constant::FromLivingRoom);
  EXPECT_FALSE(Constant::FromLivingRoomOpenLevel);
}

TEST_F(ControllerTest, TheBackKeyReachesARoomOpenedWithoutTheMap) {
  OpenRoom(2);
  Constant::CurrentState(Constant::LIVING_DECOR_ROOM);
  DecorManager::checkMode = true;
  // The key is handled on the next Step. With no page open it ends check mode, as the second
  // BackPressed does in the test above, and here the button sound is checked as well.
  engine().PressKey(dw::KeyCode::Escape);
  Step();
  EXPECT_FALSE(DecorManager::checkMode);
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
}

}  // namespace
}  // namespace roomtest
