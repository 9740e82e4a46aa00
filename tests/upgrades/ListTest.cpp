/*
 * Checks the tile lists of the upgrade screen: progress labels, dots, locks, selection by tapping,
 * the choice between machines and foods, scrolling, and pictures loaded for downloaded areas. A
 * tap stores the kind and the item for the current area in arrays of Constant, and the detail
 * panel and the tiles are then checked against them. Labels and tiles catch up with a changed
 * state during a frame, so many checks come after Step. A test that visits a second area first
 * closes the screen by deactivating root, then calls Area and Show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UpgradesFixture.hpp"
#include "progression/LabelProgressBar.hpp"

namespace upgradestest {
namespace {

using List = UpgradesFixture;

// ---------------------------------------------------------------- labels

TEST_F(List, TheLabelRoundsUpAndAnEmptyMaximumReadsZero) {
  // 2 of 3 is 66.67 percent and reads 67%, and 1 of 3 is 33.33 and reads 34%. 9 of 10 has to stay
  // at 90%, although a float result a hair above 90 would round up to 91. A maximum of 0 must give
  // 0% without dividing, even when the current value is 4.
  struct Case {
    float current, max;
    const char* text;
  } cases[] = {{2, 3, "67%"}, {1, 3, "34%"}, {9, 10, "90%"}, {3, 3, "100%"}, {0, 5, "0%"}, {0, 0, "0%"}, {4, 0, "0%"}};
  for (const Case& c : cases) EXPECT_EQ(LabelProgressBar::Percentage(c.current, c.max), c.text) << c.current << "/" << c.max;
}

TEST_F(List, TheMachineLabelOfTheBeachCafeCountsItsSuperFryerAsOneMoreStep) {
  game->Open(0, 20);
  // The three machines contribute 5 + 5 + 4 = 14 steps.
  game->RaiseMachine(K::COCONUT_MACHINE, 5);
  game->RaiseMachine(K::POTATO_CHIP_FRYER, 5);
  game->RaiseMachine(K::WAFFLE_FRYER, 4);
  Show();
  Step(kDt);
  // Every machine at its top (14 steps), the super fryer not bought: 14 of 15.
  EXPECT_EQ(TextAt(P("MachineTab/Bar/Percent")), "94%");
  game->PurChaseMachine(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  // The label is recomputed during a frame, so the purchase shows only after this step.
  Step(kDt);
  EXPECT_EQ(TextAt(P("MachineTab/Bar/Percent")), "100%");
  // 252 is the width of the full bar.
  EXPECT_NEAR(Get<dw::RectTransform>(P("MachineTab/Bar/Fill"))->rect().width, 252, 1e-3);
  // The food label of a new game: an empty bar.
  EXPECT_EQ(TextAt(P("FoodTab/Bar/Percent")), "0%");
  EXPECT_NEAR(Get<dw::RectTransform>(P("FoodTab/Bar/Fill"))->rect().width, 0, 1e-3);
  // Without a kind there are no steps to count, and the label reads such a maximum of 0 as 0%.
  EXPECT_EQ(LabelProgressBar::CountSteps(UpGradeScreenId::None).max, 0);
}

// ---------------------------------------------------------------- tiles

TEST_F(List, DotsStopAtTheMaximumAndFillUpToTheLevel) {
  game->Open(0, 20);
  game->RaiseMachine(K::WAFFLE_FRYER, 2);  // its maximum is 4; the tile has five dots
  Show();
  Step(kDt);
  // Looked up again after every frame.
  auto tile = [&] { return TileOf("WAFFLE_FRYER")->GetComponent<MachineListItemInfo>(); };
  // The dots are indexed below, so a wrong number has to end the test here.
  ASSERT_EQ(tile()->DotImages.size(), 5u);
  // One character for each dot: '-' for a hidden one, 'x' for a full one, 'o' for one that is
  // shown but empty.
  std::string dots;
  for (const auto& d : tile()->DotImages)
    dots += !d->gameObject().activeSelf() ? '-' : d->sprite().name == "Upgrade dot full" ? 'x' : 'o';
  // Level 2 of 4 gives two full and two empty dots; the fifth lies past the maximum and is hidden.
  EXPECT_EQ(dots, "xxoo-");
  // A level bought while the screen shows fills the next dot and changes the picture.
  game->RaiseMachine(K::WAFFLE_FRYER, 1);
  Step(kDt);
  // The level went from 2 to 3, so the third dot, index 2, is the one that filled.
  EXPECT_EQ(tile()->DotImages[2]->sprite().name, "Upgrade dot full");
  EXPECT_EQ(tile()->currentUpgradeLevel, 3);
}

TEST_F(List, ALockedTileShowsOnlyItsLockAndAnUnlockedOneItsPicture) {
  Show();
  // The tile is found anew at each use, so no pointer is kept across the frame in between.
  auto coconut = [&] { return TileOf("COCONUT_MACHINE")->GetComponent<MachineListItemInfo>(); };
  EXPECT_TRUE(coconut()->LockObject->activeSelf());
  EXPECT_FALSE(coconut()->ActaulObject->activeSelf());
  game->Open(0, 20);
  game->RaiseMachine(K::COCONUT_MACHINE, 1);
  Step(kDt);  // its level changed: the picture follows
  EXPECT_FALSE(coconut()->LockObject->activeSelf());
  EXPECT_TRUE(coconut()->ActaulObject->activeSelf());
  // Child 1 is the juicer's look from level 1 on; child 0, the look of level 0, must be hidden.
  EXPECT_EQ(ShownChildren(coconut()->MachineImageObject.get()), "1");
}

TEST_F(List, ATapSelectsTheTileAndTheOtherDeselectsItself) {
  game->Open(0, 20);
  Show();
  // Machines and foods share one list, so a tap on a food tile changes the kind as well as the
  // selected food.
  ASSERT_TRUE(Tap(P("Lists/Area0/View/Viewport/Content/Row1/Potato")));
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::FoodScreen);
  EXPECT_EQ(Constant::CurrentSelectedInGreDient[0], F::Potato);
  auto potato = [&] { return TileOf("Potato")->GetComponent<FoodListItemInfo>(); };
  EXPECT_TRUE(potato()->isSelected);
  EXPECT_TRUE(potato()->SelectionObject->activeSelf());
  EXPECT_TRUE(Shown(P("Detail/FoodBg/Area0/Preview/Potato")));
  EXPECT_GE(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1u);

  ASSERT_TRUE(Tap(P("Lists/Area0/View/Viewport/Content/Row0/WAFFLE_FRYER")));
  // The tile that lost the selection clears its own flag and frame, which is checked only after a
  // frame.
  Step(kDt);
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::MachineScreen);
  EXPECT_EQ(Constant::CurrentSelectedMachine[0], K::WAFFLE_FRYER);
  EXPECT_FALSE(potato()->isSelected);
  EXPECT_FALSE(potato()->SelectionObject->activeSelf());
  // Back on the food kind, the stored food shows its frame again.
  ASSERT_TRUE(Tap(P("FoodTab")));
  Step(kDt);
  Step(kDt);
  EXPECT_TRUE(potato()->isSelected);
  EXPECT_TRUE(potato()->SelectionObject->activeSelf());
  // Both kinds keep their stored selection, but only the tile of the kind now in front may show
  // its frame. The lines below check the same the other way round.
  EXPECT_FALSE(TileOf("WAFFLE_FRYER")->GetComponent<MachineListItemInfo>()->SelectionObject->activeSelf());
  ASSERT_TRUE(Tap(P("MachineTab")));
  Step(kDt);
  Step(kDt);
  EXPECT_FALSE(potato()->SelectionObject->activeSelf());
  EXPECT_TRUE(TileOf("WAFFLE_FRYER")->GetComponent<MachineListItemInfo>()->SelectionObject->activeSelf());
  EXPECT_EQ(TextAt(P("Detail/Info/Title")), "Waffle Maker");

  // The purchasable tiles keep the kind and switch the detail.
  ASSERT_TRUE(Tap(P("Detail/MachineBg/Area0/Supers/C1_EXTRA_STORAGE")));
  // A purchasable machine is stored in the same slot as an ordinary one, so it takes the place of
  // the waffle fryer there.
  EXPECT_EQ(Constant::CurrentSelectedMachine[0], K::C1_EXTRA_STORAGE);
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Purchase");
  EXPECT_EQ(Get<dw::Image>(P("Detail/MachineBg/Area0/Supers/C1_EXTRA_STORAGE"))->sprite().name, "Upgrade super selected");
}

TEST_F(List, TheRecommendedBadgeFollowsTheRecommendation) {
  game->Open(0, 2);
  Show();
  Step(kDt);
  // The badge checks assume this recommendation. If the design data recommends something else, the
  // test ends here rather than blaming the badge.
  ASSERT_EQ(Constant::CurrentRecommendedMachine, K::COCONUT_MACHINE);
  auto* coconut = TileOf("COCONUT_MACHINE")->GetComponent<MachineListItemInfo>();
  EXPECT_TRUE(coconut->recommended->activeSelf());
  EXPECT_EQ(TextAt(coconut->recommended->path() + "/Text"), "Recommended");
  EXPECT_FALSE(TileOf("WAFFLE_FRYER")->GetComponent<MachineListItemInfo>()->recommended->activeSelf());
}

// ---------------------------------------------------------------- kind and scrolling

TEST_F(List, TheKindRuleGivesWayOnlyWhenTheOtherKindHasSomething) {
  using S = UpGradeScreenId;
  // The arguments are the wanted kind, then the machine and the food on offer. With no machine but
  // a food, the wish for machines turns into foods.
  EXPECT_EQ(FoodUpgradeManager::KindRule(S::MachineScreen, K::NONE, F::Coconut), S::FoodScreen);
  EXPECT_EQ(FoodUpgradeManager::KindRule(S::FoodScreen, K::COCONUT_MACHINE, F::None), S::MachineScreen);
  EXPECT_EQ(FoodUpgradeManager::KindRule(S::MachineScreen, K::COCONUT_MACHINE, F::Coconut), S::MachineScreen);
  // Neither kind has anything, so the wanted kind stays.
  EXPECT_EQ(FoodUpgradeManager::KindRule(S::FoodScreen, K::NONE, F::None), S::FoodScreen);
  // None is not a kind that can give way, so it stays None although a food is on offer.
  EXPECT_EQ(FoodUpgradeManager::KindRule(S::None, K::NONE, F::Coconut), S::None);
}

TEST_F(List, ATileFarBelowScrollsTheListUpInStepsOfItsHeightAndOneHundredTwenty) {
  Area(2);
  game->Open(2, 24);
  Show();
  dw::RectTransform* content = Screen()->ScrollData[2].RectTransformList.get();
  // The content's height before any scrolling; the checks below measure against it.
  const float before = content->transform().localPosition().y;
  // A tile whose whole height lies well inside the view (the second row) stays where it is.
  Screen()->setItemTobeVisibleInPanel(*TileOf("Clamp_Soup_Bowl")->GetComponent<dw::RectTransform>(),
                                      UpGradeScreenId::MachineScreen);
  EXPECT_FLOAT_EQ(content->transform().localPosition().y, before);
  // The last food lies in the fifth row.
  dw::GameObject* last = TileOf("Pineapple");
  auto* tile = last->GetComponent<dw::RectTransform>();
  Screen()->setItemTobeVisibleInPanel(*tile, UpGradeScreenId::FoodScreen);
  // Scrolling down the list moves the content up, so the difference must be positive.
  const float moved = content->transform().localPosition().y - before;
  const float step = tile->rect().height + 120;
  EXPECT_GT(moved, 0);
  // The remainder shows that the list moved by whole steps of the tile's height plus 120, not by
  // just the distance needed.
  EXPECT_NEAR(std::fmod(moved, step), 0, 1e-2);
  auto* view = Screen()->ScrollData[2].ScrollRectList->gameObject().GetComponent<dw::RectTransform>();
  // The tile's position is taken into the view's own space. The view's origin is its centre, so
  // the visible range runs half its height up and down.
  const float y = view->transform().InverseTransformPoint(last->transform().position()).y;
  EXPECT_GE(y, -view->rect().height / 2);
  EXPECT_LE(y, view->rect().height / 2);
  // A rectangle outside the list is not followed.
  Screen()->setItemTobeVisibleInPanel(*Get<dw::RectTransform>(P("Title")), UpGradeScreenId::MachineScreen);
  // The list has already scrolled, so staying still means that the earlier move is unchanged, not
  // that it is zero.
  EXPECT_FLOAT_EQ(content->transform().localPosition().y - before, moved);
}

TEST_F(List, TheKindButtonsSwitchTheDetailAndScrollingStopsAndStarts) {
  game->Open(0, 20);
  Show();
  Screen()->StopScroll();
  EXPECT_FALSE(Screen()->ScrollData[0].ScrollRectList->enabled());
  ASSERT_TRUE(Tap(P("FoodTab")));
  Step(kDt);
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::FoodScreen);
  EXPECT_TRUE(Shown(P("Detail/Info/FoodInfo")));
  EXPECT_FALSE(Shown(P("Detail/Info/MachineInfo")));
  EXPECT_FALSE(Shown(P("Detail/MachineBg/Area0/Supers")));
  // The switch has to leave the lists of all areas enabled, not only that of the area on screen.
  for (const auto& data : Screen()->ScrollData) EXPECT_TRUE(data.ScrollRectList->enabled());
  // While a map help runs the lists stay still.
  Screen()->StopScroll();
  gate->isShowingHelp = true;
  gate->expected = {MAP_HELP_POSTION_ID::HELP_POS_NONE};
  Screen()->OnSelectUpgradeScreen(UpGradeScreenId::MachineScreen);
  Step(kDt);
  EXPECT_FALSE(Screen()->ScrollData[0].ScrollRectList->enabled());
}

TEST_F(List, KindAndSelectionOfEachAreaSurviveReopeningButNotARestart) {
  game->Open(0, 20);
  Show();
  ASSERT_TRUE(Tap(P("Lists/Area0/View/Viewport/Content/Row1/Potato")));
  root->SetActive(false);  // closed
  Area(1);
  // StoredKind depends on the current area, so it comes after Area. Area 1 has not been touched
  // and opens on machines, while area 0 later comes back on foods with Potato selected.
  Show(FoodUpgradeManager::StoredKind());
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[1], UpGradeScreenId::MachineScreen);
  EXPECT_TRUE(Shown(P("Lists/Area1")));
  EXPECT_FALSE(Shown(P("Lists/Area0")));
  root->SetActive(false);
  Area(0);
  Show(FoodUpgradeManager::StoredKind());
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::FoodScreen);
  EXPECT_EQ(Constant::CurrentSelectedInGreDient[0], F::Potato);
  EXPECT_TRUE(Shown(P("Detail/FoodBg/Area0/Preview/Potato")));
  // A new process starts every area on its first machine.
  Constant::ResetStatics();
  // Enum values of the first machine and the first food of each area. Written as plain numbers,
  // they also catch a shift in the enums.
  const int machines[] = {0, 13, 25, 40, 55, 73, 85, 101};
  const int foods[] = {0, 7, 16, 27, 36, 49, 72, 74};
  for (size_t a = 0; a < 8; ++a) {
    EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[a], UpGradeScreenId::MachineScreen);
    EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedMachine[a]), machines[a]);
    EXPECT_EQ(static_cast<int>(Constant::CurrentSelectedInGreDient[a]), foods[a]);
  }
}

TEST_F(List, OpeningOnAKindWithNothingToRecommendSelectsTheRecommendedFood) {
  game->Open(0, 2);
  // One step on each of these two machines leaves no machine to recommend at this point, so the
  // rule for the kind turns to the foods.
  game->RaiseMachine(K::COCONUT_MACHINE, 1);
  game->RaiseMachine(K::POTATO_CHIP_FRYER, 1);
  Show();
  Screen()->CheckItemVisibility(UpGradeScreenId::MachineScreen);
  EXPECT_EQ(Constant::CurrentSelectedUpgradeSreen[0], UpGradeScreenId::FoodScreen);
  // The stored food is replaced by the recommended one, not just brought to the front.
  EXPECT_EQ(Constant::CurrentSelectedInGreDient[0], UpgradeDeseigner::Instance()->GetRecommendedFood());
}

// ---------------------------------------------------------------- downloaded areas

TEST_F(List, AnAreaFromAnArchiveLoadsItsMapSetThenItsBackgroundSet) {
  // Set before Show, because the sets are requested while the screen opens.
  LoadAssetBundle::LoadAssetBundleEnable = true;
  // The pictures that the loaded sets will contain. The next test leaves this empty, and its
  // images stay as they were.
  bundles->pictures = {"UpgradeMachineBg", "UpgradeFoodBg"};
  Area(6);
  Show();
  // Areas count from zero and the names of the sets from one, so area 6 asks for Map7 and 7thBg.
  // Comparing the vectors checks the order of the requests too.
  EXPECT_EQ(bundles->requests, (std::vector<std::string>{"1 Map7 0", "1 7thBg 1"}));
  // The prefix of the name tells which of the two sets the picture came from.
  EXPECT_EQ(Get<dw::Image>(P("Detail/MachineBg/Area6/Preview"))->sprite().name, "Map7/UpgradeMachineBg");
  EXPECT_EQ(Get<dw::Image>(P("Detail/FoodBg/Area6/Preview"))->sprite().name, "7thBg/UpgradeFoodBg");
}

TEST_F(List, WithoutArchiveLoadingOrInABuiltInAreaTheShippedPicturesStay) {
  Area(5);
  Show();
  // Area 5 could load from an archive, but the switch is still off here.
  EXPECT_TRUE(bundles->requests.empty());
  EXPECT_EQ(Get<dw::Image>(P("Detail/MachineBg/Area5/Preview"))->sprite().name, "");
  LoadAssetBundle::LoadAssetBundleEnable = true;
  root->SetActive(false);
  Area(3);
  Show();
  // With the switch on, area 3 still asks for nothing, because its pictures are built in.
  EXPECT_TRUE(bundles->requests.empty());
  // A set without the picture leaves the image as it is.
  root->SetActive(false);
  Area(7);
  Show();
  // Both sets were requested, so the unchanged image below comes from the missing picture and not
  // from a skipped request.
  EXPECT_EQ(bundles->requests.size(), 2u);
  EXPECT_EQ(Get<dw::Image>(P("Detail/MachineBg/Area7/Preview"))->sprite().name, "");
}

// The real service: no archive is open, so nothing is loaded and the screen is not called.
TEST_F(List, TheArchiveServiceEndsAtOnceWhileNoArchiveIsOpen) {
  auto* service = Place<LoadAssetBundle>("Archives");
  Show();
  bool ended = false;
  // The service and the flag are passed as arguments instead of being captured. A coroutine keeps
  // its parameters in its own frame, but captures live in the lambda object, which is gone at the
  // end of this statement. The flag itself outlives the call, as it belongs to the test.
  service->StartCoroutine([](LoadAssetBundle& s, bool& done) -> dw::Routine {
    co_await s.LoadSpritesFromBundle(0, "Map6", 0);
    done = true;
  }(*service, ended));
  // No frame is stepped in between, so the load has to finish within StartCoroutine itself.
  EXPECT_TRUE(ended);
  EXPECT_EQ(service->LoadedSet(0, 0), nullptr);
}

}  // namespace
}  // namespace upgradestest
