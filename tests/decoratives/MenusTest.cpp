/*
 * Runs the area 0 background decorations, the decorative list and the purchase popup against a
 * save prepared per test, and checks what a player would see or trigger. Each fixture sets
 * progress first, then instantiates the prefabs under the canvas. Tests change the save or the
 * table, step frames so the components catch up, and then read active flags, texts and widths by
 * object path. Calls that leave the menus, such as opening the shop or closing a panel, are read
 * from the journal, whose order matters where it is compared whole.
 */
#include <gtest/gtest.h>

#include "DecorativesFixture.hpp"
#include "support/Tap.hpp"

namespace decortest {
namespace {

// A missing graphic or material counts as not grey, so an expectation of false also holds when the
// picture is not there. Pair it with a check that the picture is shown.
bool Grey(dw::Graphic* g) { return g && g->material() && g->material()->grayscale(); }

// Area 0's background decorations of the shipped map, over a save whose
// first six levels are open: SurfBoard, SandCastle and MotorBoat are
// unlocked, the rest locked.
class Background : public DecorativesFixture {
 protected:
  Hub* hub = nullptr;
  dw::GameObject* list = nullptr;

  // The base set-up comes first because the game, canvas and engine used here come from it.
  // Progress takes the area, the number of open levels and the sub-level, here area 0, six and 2,
  // and is set before the decorations exist so that they start from it.
  void SetUp() override {
    DecorativesFixture::SetUp();
    game->Progress(0, 6, 2);
    hub = Place<Hub>("MapScreen");
    hub->journal = &journal;
    list = engine().Instantiate("BgDecorations0", &canvas->transform());
    // Eight slots, of which only slot 0 holds a background. The effect test reaches the
    // decorations through this list, so an unassigned slot would leave the hub with nothing to
    // search.
    hub->BgDecorativeList.assign(8, dw::Ref<dw::GameObject>());
    hub->BgDecorativeList[0] = list;
  }
  static std::string P(const std::string& name) { return "Canvas/Decoratives/" + name; }
  // Looks at the whole parent chain, so a picture under a hidden parent is not shown. A path that
  // finds nothing also gives false, which makes a misspelt name pass an EXPECT_FALSE.
  bool ImageShown(const std::string& name) {
    dw::GameObject* o = Find(P(name + "/Image"));
    return o && o->activeInHierarchy();
  }
  bool NewShown(const std::string& name) {
    dw::GameObject* o = Find(P(name + "/NewMark"));
    return o && o->activeInHierarchy();
  }
  dw::Image* Picture(const std::string& name) { return Get<dw::Image>(P(name + "/Image")); }
  // Marks every unlock popup of the area as shown, so none is announced.
  void Announced() {
    for (const DECORATIVE_DATA& r : decor->AreaDecoratives[0].decoratives)
      game->SetDecorativeUnlockPopUpShown(r.decorativeId);
  }
};

// SurfBoard is bought before the first frame, so the marker has already moved on to SandCastle,
// the first unlocked row not yet bought. MotorBoat is unlocked as well but comes later in the
// order, and a decoration waiting behind the new one stays hidden like a locked one.
TEST_F(Background, LockedHiddenTheNewOneGreyBoughtOnesInColour) {
  Announced();
  game->PurChaseDecorative(D::SurfBoard);
  StepFrames(2, kDt);
  EXPECT_TRUE(ImageShown("SurfBoard"));
  EXPECT_FALSE(Grey(Picture("SurfBoard")));
  EXPECT_FALSE(NewShown("SurfBoard"));
  EXPECT_TRUE(ImageShown("SandCastle"));
  EXPECT_TRUE(Grey(Picture("SandCastle")));
  EXPECT_TRUE(NewShown("SandCastle"));
  EXPECT_FALSE(ImageShown("MotorBoat")) << "unlocked but not the new one";
  EXPECT_FALSE(ImageShown("Ball")) << "locked";
  auto* sand = Get<BgDecorationManager>(P("SandCastle"));
  EXPECT_TRUE(sand->isUnlocked && sand->isNewDecor && !sand->isPurchased);
}

// Follows one purchase through the frames: the manager takes the gems and raises a flag on the
// decoration, and the next frame turns that flag into particles, sound and a coloured picture.
TEST_F(Background, APurchasePlaysTheEffectAndTheUpgradeSoundOnceAndMovesTheMarker) {
  Announced();
  StepFrames(2, kDt);
  EXPECT_TRUE(NewShown("SurfBoard"));
  game->SetGems(50);
  ASSERT_TRUE(decor->PurchaseDecorative(D::SurfBoard, DecorativeBarType::CustomerPatience,
                                        decor->getDecorativePrice(D::SurfBoard)));
  // Read before any frame has run, which shows that the purchase itself raises the flag and not a
  // later status check.
  EXPECT_TRUE(Get<BgDecorationManager>(P("SurfBoard"))->PlayPurchaseEffect);
  Step(kDt);
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1);
  auto* effect = Get<dw::ParticleSystem>(P("SurfBoard/Image/Sparkle"));
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FALSE(Grey(Picture("SurfBoard")));
  // Three more frames must leave the count at 1. An effect flag that stayed up would sound again
  // in each of them.
  StepFrames(3, kDt);
  EXPECT_EQ(sounds->Count(SoundId::UPGRADE_SOUND), 1);
  EXPECT_TRUE(NewShown("SandCastle"));
  EXPECT_FALSE(NewShown("SurfBoard"));
}

// Calls the hub directly and runs no frame, so the flags stay as the hub left them and can be
// counted.
TEST_F(Background, TheEffectGoesToTheFirstMatchingDecorationOnly) {
  hub->PlayDecorativeEffect(D::MotorBoat);
  EXPECT_TRUE(Get<BgDecorationManager>(P("MotorBoat"))->PlayPurchaseEffect);
  EXPECT_FALSE(Get<BgDecorationManager>(P("SurfBoard"))->PlayPurchaseEffect);
  hub->PlayDecorativeEffect(D::Bench);  // not on this background: nothing
  int set = 0;
  // Adds the flags as 0 or 1. MotorBoat's is the only one up, so the sum is 1, and the Bench call
  // has added nothing.
  for (BgDecorationManager* d : list->GetComponentsInChildren<BgDecorationManager>(true)) set += d->PlayPurchaseEffect;
  EXPECT_EQ(set, 1);
}

// Unlike its neighbours this test does not call Announced, so SurfBoard, SandCastle and MotorBoat
// all wait for their popup, in that order. Both the request flag and the opened flag of the spin
// reward hold the announcement back, and each is tried alone. A decorative is marked as shown in
// the same step that requests its popup, which is what keeps it from coming round again.
TEST_F(Background, EachUnlockIsAnnouncedOnceAndOnlyWhileNoOtherRewardPopupWaits) {
  SpinRewardDesigner::createPopUp = true;
  StepFrames(3, kDt);
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  EXPECT_FALSE(game->IsDecorativeUnlockPopUpShown(D::SurfBoard));
  SpinRewardDesigner::createPopUp = false;
  SpinRewardDesigner::PopUpOpened = true;
  StepFrames(2, kDt);
  EXPECT_FALSE(GameRewardDesigner::createPopUp);
  SpinRewardDesigner::PopUpOpened = false;
  Step(kDt);
  ASSERT_TRUE(GameRewardDesigner::createPopUp);
  EXPECT_EQ(GameRewardDesigner::Instance()->DecorId(), D::SurfBoard);
  EXPECT_EQ(GameRewardDesigner::Instance()->PopUpType(), REWARD_POPUP_TYPE::Decorative);
  EXPECT_TRUE(game->IsDecorativeUnlockPopUpShown(D::SurfBoard));
  EXPECT_FALSE(game->IsDecorativeUnlockPopUpShown(D::SandCastle)) << "one at a time";
  // The reward popup shows, then closes: the next unlock is announced.
  GameRewardDesigner::createPopUp = false;
  // The test moves the two flags by hand in place of the popup: the request is taken, then the
  // popup is open. Between those states SandCastle must keep waiting, and one step after the popup
  // closes it is announced.
  GameRewardDesigner::PopUpOpened = true;
  StepFrames(2, kDt);
  EXPECT_FALSE(game->IsDecorativeUnlockPopUpShown(D::SandCastle));
  GameRewardDesigner::PopUpOpened = false;
  Step(kDt);
  EXPECT_TRUE(game->IsDecorativeUnlockPopUpShown(D::SandCastle));
  EXPECT_EQ(GameRewardDesigner::Instance()->DecorId(), D::SandCastle);
  // SurfBoard is never announced again.
  GameRewardDesigner::createPopUp = false;
  StepFrames(2, kDt);
  EXPECT_EQ(GameRewardDesigner::Instance()->DecorId(), D::MotorBoat);
  GameRewardDesigner::createPopUp = false;
  // With all three marked as shown, the request flag stays down however many frames run.
  StepFrames(3, kDt);
  EXPECT_FALSE(GameRewardDesigner::createPopUp) << "every unlocked one has had its popup";
}

// What a press does depends on the state: the new decoration opens the purchase popup, a bought
// one opens the list, and a locked one leaves no trace in the journal.
TEST_F(Background, ATapOpensThePurchaseOrTheListAndALockedOrForeignOneDoesNothing) {
  Announced();
  StepFrames(2, kDt);
  dwtest::TapPath(engine(), P("SurfBoard/Image"), [this] { Step(kDt); });
  EXPECT_EQ(journal, Journal{"open purchase 0"});
  journal.clear();
  game->PurChaseDecorative(D::SurfBoard);
  // No frame runs between the purchase and this press, yet the list opens. The journal's first
  // entry comes from the purchase, the second from the press, and Ball adds none.
  Get<BgDecorationManager>(P("SurfBoard"))->OpenPressed();
  Get<BgDecorationManager>(P("Ball"))->OpenPressed();  // locked
  EXPECT_EQ(journal, (Journal{"used Surf Board", "open list"}));
  journal.clear();
  // SandCastle would be next for sale in area 0, so the change of area is the only reason its
  // press is ignored.
  Area(1);
  Get<BgDecorationManager>(P("SandCastle"))->OpenPressed();
  EXPECT_TRUE(journal.empty());
}

// Moves the game to area 1 while area 0's decorations still exist, then forces each to recheck
// itself. SurfBoard counts most here: it is bought and was visible, and must still disappear.
TEST_F(Background, AForcedRefreshHidesEveryDecorationOfAnotherArea) {
  Announced();
  game->PurChaseDecorative(D::SurfBoard);
  StepFrames(2, kDt);
  // Without this the later checks could pass on a picture that was never shown.
  ASSERT_TRUE(ImageShown("SurfBoard"));
  Area(1);  // area 0's decorations are not on area 1's list
  for (BgDecorationManager* d : list->GetComponentsInChildren<BgDecorationManager>(true)) d->CheckStatus(true);
  for (BgDecorationManager* d : list->GetComponentsInChildren<BgDecorationManager>(true)) {
    EXPECT_FALSE(d->isUnlocked) << static_cast<int>(d->decorId);
    EXPECT_FALSE(d->decorImage[0]->gameObject().activeSelf());
  }
  // An id that is not on the current list has unlock level 0. Levels are read by number less one,
  // so looking it up would ask for level -1 and log an error. The list must be checked first.
  EXPECT_FALSE(log().Contains("No level -1"));
}

// In a level a decorative needs both conditions, bought and unlocked. Six levels are open, so Ball
// stays hidden although it is paid for. No frame is stepped: the pictures are already settled once
// the prefab is instantiated.
TEST_F(Background, ALevelShowsExactlyItsAreasBoughtDecoratives) {
  game->PurChaseDecorative(D::SurfBoard);
  game->PurChaseDecorative(D::MotorBoat);
  game->PurChaseDecorative(D::Ball);  // bought but, with level 7 closed, not unlocked
  dw::GameObject* level = engine().Instantiate("LevelDecorations0");
  std::vector<std::string> shown;
  for (IngameBgDecorationManager* d : level->GetComponentsInChildren<IngameBgDecorationManager>(true))
    if (d->decorImage[0]->activeSelf()) shown.push_back(d->gameObject().name());
  EXPECT_EQ(shown, (std::vector<std::string>{"SurfBoard", "MotorBoat"}));
  // Ten children remain although two pictures show, so the others are switched off and not
  // destroyed.
  EXPECT_EQ(level->transform().childCount(), 10);
}

// The shipped decorative list and purchase popup, shown as their openers leave them.
class Menus : public DecorativesFixture {
 protected:
  dw::GameObject* listPanel = nullptr;
  dw::GameObject* buyPanel = nullptr;

  // Four levels are open in area 0, so a row that needs level 1 is unlocked and one that needs
  // level 9 is locked. Both panels are created here, and each test shows the one it needs.
  void SetUp() override {
    DecorativesFixture::SetUp();
    game->Progress(0, 4, 2);
    listPanel = engine().Instantiate("DecorativeListPanel", &canvas->transform());
    buyPanel = engine().Instantiate("DecorativePanel", &canvas->transform());
  }
  // Switches on the panel and then its first child, because both must be active for anything
  // inside to count as shown. The two frames let the rows sort and fill themselves before a test
  // reads them. Prices, purchases and bar levels are therefore set before this call.
  void ShowList() {
    listPanel->SetActive(true);
    listPanel->transform().GetChild(0)->gameObject().SetActive(true);
    StepFrames(2, kDt);
  }
  // Reads the rows from top to bottom as they stand among their siblings, so the result is the
  // order after sorting and not the table's. The path must exist, as it is used without a check.
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    dw::GameObject* rows = Find("Canvas/DecorativeListPanel/Content/List0/Rows");
    for (int i = 0; i < rows->transform().childCount(); ++i) out.push_back(rows->transform().GetChild(i)->gameObject().name());
    return out;
  }
  // Finds a row by name, so it stays right when a purchase moves the row.
  DecorativeItem* RowOf(const std::string& name) {
    return Get<DecorativeItem>("Canvas/DecorativeListPanel/Content/List0/Rows/" + name);
  }
  bool Shown(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // A missing text comes back as a message with its path, so a failed comparison names the broken
  // path instead of crashing.
  std::string TextAt(const std::string& path) {
    auto* t = Get<dw::Text>(path);
    return t ? t->text() : "<no text at " + path + ">";
  }
  static float Width(dw::GameObject* o) { return o->GetComponent<dw::RectTransform>()->sizeDelta().x; }
};

// SandCastle needs level 9 with four open, so it drops behind the other two, and MotorBoat, the
// only one for sale, moves to the front. Ball is not among the three rows given and follows after
// them.
TEST_F(Menus, TheListShowsBuyableThenBoughtThenLockedEachInItsOrder) {
  // In list order: bought, locked, unlocked-unbought.
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::SandCastle, 5, 9, 0, kTip), Row(D::MotorBoat, 5, 1, 0, kPatience)});
  game->PurChaseDecorative(D::SurfBoard);
  ShowList();
  const std::vector<std::string> order = Order();
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"MotorBoat", "SurfBoard", "SandCastle", "Ball"}));
  auto* menu = DecorativeListMenu::instance.get();
  ASSERT_TRUE(menu);
  // SurfBoard is first in the table but second on screen, and the index follows the screen. Bench
  // is not listed and gets 0, the same answer as the first row, so 0 does not prove that an id is
  // present.
  EXPECT_EQ(menu->getIndex(D::SurfBoard), 1);
  EXPECT_EQ(menu->getIndex(D::Bench), 0);
  EXPECT_EQ(TextAt("Canvas/DecorativeListPanel/Content/Title"), StringConstant::Decoratives);
  EXPECT_TRUE(Shown("Canvas/DecorativeListPanel/Content/List0"));
  EXPECT_FALSE(Shown("Canvas/DecorativeListPanel/Content/List1"));
}

// The 4 and 1 after the rows are the caps of the patience and tip bars. SurfBoard is bought,
// SandCastle is unlocked but its bar is full, and MotorBoat is locked, so one list shows all three
// faces of a row.
TEST_F(Menus, ARowShowsItsStateBarPriceAndLabel) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::SandCastle, 7, 1, 0, kTip), Row(D::MotorBoat, 9, 9, 0, kPatience)},
       4, 1);
  game->PurChaseDecorative(D::SurfBoard);
  game->CustomerPatience(1);
  game->ExtraTip(1);  // the tip bar at its cap
  ShowList();
  const std::string surf = "Canvas/DecorativeListPanel/Content/List0/Rows/SurfBoard/";
  EXPECT_EQ(TextAt(surf + "Title"), StringConstant::getDecorativeTittle(D::SurfBoard));
  EXPECT_TRUE(Shown(surf + "Purchased"));
  EXPECT_TRUE(Shown(surf + "HeartIcon"));
  EXPECT_FALSE(Shown(surf + "CoinIcon"));
  EXPECT_EQ(TextAt(surf + "Bar/Label"), StringConstant::Customer_Patience);
  // The track is 136 wide. At level 1 of 4 the current part is 136 * 1 / 4 = 34, and the part
  // after one more purchase is 136 * 2 / 4 = 68. A bought row still shows both.
  EXPECT_FLOAT_EQ(Width(Find(surf + "Bar/Track/Current")), 136.0f * 1 / 4);
  EXPECT_FLOAT_EQ(Width(Find(surf + "Bar/Track/After")), 136.0f * 2 / 4);
  EXPECT_EQ(TextAt(surf + "Unlocked/Price/Value"), "5");
  EXPECT_EQ(TextAt(surf + "Unlocked/Buy/Label"), StringConstant::Buy);
  const std::string sand = "Canvas/DecorativeListPanel/Content/List0/Rows/SandCastle/";
  EXPECT_TRUE(Shown(sand + "CoinIcon"));
  EXPECT_EQ(TextAt(sand + "Unlocked/Buy/Label"), StringConstant::Max);
  // At level 1 of 1 both parts fill the track: the preview stops at the cap and does not run on to
  // 2 / 1, which would be 272.
  EXPECT_FLOAT_EQ(Width(Find(sand + "Bar/Track/Current")), 136.0f);
  EXPECT_FLOAT_EQ(Width(Find(sand + "Bar/Track/After")), 136.0f);
  const std::string motor = "Canvas/DecorativeListPanel/Content/List0/Rows/MotorBoat/";
  EXPECT_TRUE(Shown(motor + "Locked"));
  EXPECT_FALSE(Shown(motor + "Unlocked"));
  EXPECT_FALSE(Shown(motor + "Purchased"));
  EXPECT_EQ(TextAt(motor + "Locked/Label"), StringConstant::Locked);
  EXPECT_TRUE(Grey(Get<dw::Image>(motor + "Picture")));
  EXPECT_FALSE(Grey(Get<dw::Image>(surf + "Picture")));
}

// The 100 gems rule out a shortage as the reason for a refusal. The bought row returns before the
// button sound, while the capped one gets as far as the sound and then stops, with no gems taken,
// nothing in the journal and no save.
TEST_F(Menus, ABoughtRowsButtonDoesNothingAtAllAndACappedOneOnlySounds) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::SandCastle, 7, 1, 0, kTip)}, 2, 1);
  game->PurChaseDecorative(D::SurfBoard);
  game->ExtraTip(1);
  game->SetGems(100);
  ShowList();
  // Cleared after the list has opened, so that what is counted comes from the two presses alone.
  journal.clear();
  sounds->played.clear();
  const size_t saves = Saves();
  RowOf("SurfBoard")->BuyPressed();
  EXPECT_TRUE(sounds->played.empty());
  RowOf("SandCastle")->BuyPressed();
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(game->GEM(), 100);
  EXPECT_EQ(Saves(), saves);
}

// Five gems meet the price of 5 exactly and leave 0. SurfBoard starts first and ends behind
// SandCastle, which is still for sale. Only the frames of the tap itself run, so the row must move
// as part of the purchase. The save count is only required to grow, not to grow by a fixed number.
TEST_F(Menus, BuyingFromARowRefreshesTheListAndSaves) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::SandCastle, 7, 1, 0, kTip)}, 2, 1);
  game->SetGems(5);
  ShowList();
  ASSERT_EQ(Order()[0], "SurfBoard");
  const size_t saves = Saves();
  dwtest::TapPath(engine(), "Canvas/DecorativeListPanel/Content/List0/Rows/SurfBoard/Unlocked/Buy", [this] { Step(kDt); });
  EXPECT_TRUE(game->IsDecorativePurChased(D::SurfBoard));
  EXPECT_EQ(game->GEM(), 0);
  EXPECT_EQ(Order()[0], "SandCastle");
  EXPECT_EQ(Order()[1], "SurfBoard");
  EXPECT_TRUE(Shown("Canvas/DecorativeListPanel/Content/List0/Rows/SurfBoard/Purchased"));
  EXPECT_GT(Saves(), saves);
}

TEST_F(Menus, ClosingTheListHidesItsListsAndTurnsTheWheel) {
  Hub* hub = Place<Hub>("MapScreen");
  hub->journal = &journal;
  ShowList();
  DecorativeListMenu::instance->closePressed();
  EXPECT_EQ(journal, (Journal{"close list", "wheel"}));
  // Reads the list's own flag, not the chain above it, so hiding just the panel around it would
  // not be enough.
  EXPECT_FALSE(Find("Canvas/DecorativeListPanel/Content/List0")->activeSelf());
}

TEST_F(Menus, TheBackKeyClosesTheListThroughItsMenu) {
  Hub* hub = Place<Hub>("MapScreen");
  hub->journal = &journal;
  ShowList();
  // ShowList skips the real opener, so the test sets the flag by hand. The journal then matches
  // that of the close button, entry for entry, which shows that both ways out do the same work.
  GameManager::DecorativeListPanelOpen = true;
  map->OnBackPressed();
  EXPECT_EQ(journal, (Journal{"close list", "wheel"}));
}

// Covers one popup from filling to purchase. MotorBoat costs 9, so 8 gems test the refusal and 9
// the purchase, with one gem between them.
TEST_F(Menus, ThePopupShowsItsDecorativeAndBuysClosingAndSaving) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::MotorBoat, 9, 1, 0, kPatience)}, 2, 1);
  DecorativeMenu* menu = buyPanel->GetComponent<DecorativeMenu>();
  buyPanel->SetActive(true);
  buyPanel->transform().GetChild(0)->gameObject().SetActive(true);
  // Takes the id and the bar type as plain integers, so swapping the two would still compile.
  menu->setItemId(static_cast<int>(D::MotorBoat), static_cast<int>(kPatience));
  const std::string c = "Canvas/DecorativePanel/Content/";
  EXPECT_EQ(TextAt(c + "Title"), StringConstant::getDecorativeTittle(D::MotorBoat));
  EXPECT_EQ(TextAt(c + "Price/Value"), "9");
  EXPECT_EQ(TextAt(c + "Buy/Label"), StringConstant::Buy);
  EXPECT_TRUE(Shown(c + "Pictures/Area0/MotorBoat"));
  EXPECT_FALSE(Shown(c + "Pictures/Area0/SurfBoard"));
  EXPECT_FALSE(Shown(c + "Pictures/Area1"));
  EXPECT_TRUE(Shown(c + "HeartIcon"));
  // Too few gems: the gem page, and the popup stays.
  game->SetGems(8);
  menu->BuyPressed();
  EXPECT_EQ(journal, Journal{"shop 1"});
  journal.clear();
  game->SetGems(9);
  const size_t saves = Saves();
  dwtest::TapPath(engine(), c + "Buy", [this] { Step(kDt); });
  EXPECT_TRUE(game->IsDecorativePurChased(D::MotorBoat));
  // Looks for a single entry because the purchase writes others to the journal as well.
  EXPECT_TRUE(Has("close purchase"));
  EXPECT_GT(Saves(), saves);
}

// Passes -1 as the bar type, the answer GetBarType gives for an id that is not on the list. With
// no bar there is no cap to reach, so the label stays Buy and not Max. The press still buys
// nothing, and 100 gems show that price is not the reason.
TEST_F(Menus, ThePopupOfANoneBarShowsBuyAndNeverBuys) {
  DecorativeMenu* menu = buyPanel->GetComponent<DecorativeMenu>();
  game->SetGems(100);
  menu->setItemId(static_cast<int>(D::Bench), -1);  // not area 0's
  EXPECT_EQ(TextAt("Canvas/DecorativePanel/Content/Buy/Label"), StringConstant::Buy);
  menu->BuyPressed();
  EXPECT_EQ(game->GEM(), 100);
  EXPECT_FALSE(game->IsDecorativePurChased(D::Bench));
  EXPECT_FALSE(Has("close purchase"));
}

}  // namespace
}  // namespace decortest
