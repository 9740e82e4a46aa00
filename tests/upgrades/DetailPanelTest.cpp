/*
 * Drives the real upgrade screen and reads back which objects of its detail panel are shown and
 * what their texts say. Each test first sets progress on the game object and, where needed, writes
 * the selected machine into Constant, then opens the screen with Show or refreshes it with
 * setItemInfo. That order matters, because the checks on the panel come after one of these calls.
 * The stat line tests also edit the upgrade tables in place, to reach steps without a gain that
 * the design data does not offer at that point.
 */
#include <gtest/gtest.h>

#include "UpgradesFixture.hpp"
#include "core/LocalizationManager.hpp"

namespace upgradestest {
namespace {

using DetailPanel = UpgradesFixture;

// Writes the selection straight into the slot of the current area, so a test that means another
// area has to call Area first. Each use is followed by Show or setItemInfo, which brings the panel
// in line with the new selection.
void Select(K machine) { Constant::CurrentSelectedMachine[static_cast<size_t>(LevelDesigner::Instance()->AreaIndex())] = machine; }

TEST_F(DetailPanel, ALockedItemShowsOnlyTheLockNotice) {
  Show();  // a new game: the coconut juicer opens at level 2
  EXPECT_TRUE(Shown(P("Detail/Lock")));
  EXPECT_FALSE(Shown(P("Detail/Info")));
  EXPECT_EQ(TextAt(P("Detail/Lock/Title")), "Locked");
  EXPECT_EQ(TextAt(P("Detail/Lock/Unlock")), "Unlock At Level 2...");
  // The selected food of a new game is locked as well, so switching the kind must keep the notice
  // and must not bring back the upgrade button.
  Screen()->SetUpgradeScreen(UpGradeScreenId::FoodScreen);
  EXPECT_TRUE(Shown(P("Detail/Lock")));
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton")));
}

TEST_F(DetailPanel, InHindiTheUnlockLevelComesFirstWithoutDots) {
  LocalizationManager::Language("Hindi");
  Show();
  const std::string text = TextAt(P("Detail/Lock/Unlock"));
  // The number stands before the words here, while the test above reads "Unlock At Level 2..."
  // with the number after them and dots at the end.
  EXPECT_EQ(text, "2 " + StringConstant::Unlock_At_Level);
  EXPECT_EQ(text.find("..."), std::string::npos);
}

TEST_F(DetailPanel, AnUpgradableMachineShowsItsNextPriceWithTheCoin) {
  // Far enough into area 0 that the juicer is no longer locked.
  game->Open(0, 20);
  Show();
  EXPECT_FALSE(Shown(P("Detail/Lock")));
  EXPECT_EQ(TextAt(P("Detail/Info/Title")), "Coconut Juicer");
  EXPECT_TRUE(Shown(P("Detail/Info/UpgradeButton/Price")));
  EXPECT_TRUE(Shown(P("Detail/Info/UpgradeButton/Price/Coin")));
  // The text begins with a space before the number, so a comparison with the bare price would
  // fail.
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), " 60");
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton/Face")));
  EXPECT_TRUE(Shown(P("Detail/Info/CoinIcon")));
  EXPECT_FALSE(Shown(P("Detail/Info/GemIcon")));
  EXPECT_TRUE(Shown(P("Detail/MachineBg/Area0/Preview/COCONUT_MACHINE")));
  // The previews of an area lie under one parent, so the panel has to hide those that are not
  // selected.
  EXPECT_FALSE(Shown(P("Detail/MachineBg/Area0/Preview/POTATO_CHIP_FRYER")));
  EXPECT_EQ(TextAt(P("Title")), "Upgrades");
}

TEST_F(DetailPanel, AtItsMaximumTheButtonIsTheGreyMaxWithoutPrice) {
  game->Open(0, 20);
  // RaiseMachine adds steps to the present level. From level 0 this reaches 5, the juicer's
  // maximum.
  game->RaiseMachine(K::COCONUT_MACHINE, 5);
  Show();
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton/Price")));
  // The face is dereferenced below, so the test stops here if it is not there.
  ASSERT_TRUE(Shown(P("Detail/Info/UpgradeButton/Face")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Max");
  auto* face = Get<dw::Image>(P("Detail/Info/UpgradeButton/Face"));
  EXPECT_TRUE(face->material() && face->material()->grayscale());
  // Back below the maximum (another machine), the face takes the plain material again.
  Select(K::POTATO_CHIP_FRYER);
  Screen()->setItemInfo();
  // No material at all counts as plain too, hence the null test before grayscale is asked.
  EXPECT_FALSE(face->material() && face->material()->grayscale());
}

TEST_F(DetailPanel, DuringTheUpgradeHelpMachinesAreFreeAndFoodsKeepTheirPrice) {
  game->Open(0, 20);
  // Both fields are set because the free price belongs to this one help: with the flag still on
  // but another helpId, the last check reads a price again.
  gate->isShowingHelp = true;
  gate->helpId = MAP_HELP_ID::HELP_GAME_UPGRADE;
  Show();
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), "FREE");
  Select(K::WAFFLE_FRYER);
  Screen()->setItemInfo();
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), "FREE");
  Screen()->SetUpgradeScreen(UpGradeScreenId::FoodScreen);
  // Taken from the design table rather than written out, so a new price does not break the test.
  // The food stands at level 0, so its next level is 1.
  const int price = UpgradeDeseigner::Instance()->GetFoodUpgradePice(F::Coconut, 1);
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), " " + std::to_string(price));
  // Another help leaves the prices.
  gate->helpId = MAP_HELP_ID::HELP_GAME_STOVE_PURCHASE;
  // Switching the kind refreshes the panel, so no setItemInfo is needed after the change of
  // helpId.
  Screen()->SetUpgradeScreen(UpGradeScreenId::MachineScreen);
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), " 60");
}

TEST_F(DetailPanel, APurchasableMachineReadsPurchaseOnACoinlessFaceThenPurchased) {
  game->Open(0, 20);
  Select(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  Show();
  EXPECT_EQ(TextAt(P("Detail/Info/Title")), ReceipeDeseigner::Instance()->GetMachineTittle(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER));
  EXPECT_TRUE(Shown(P("Detail/Info/SuperInfo")));
  EXPECT_FALSE(Shown(P("Detail/Info/MachineInfo")));
  // The price object stays shown, but its coin is hidden and its text is empty. The word on the
  // face is then all the player reads on the button.
  EXPECT_TRUE(Shown(P("Detail/Info/UpgradeButton/Price")));
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton/Price/Coin")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Price/Text")), "");
  ASSERT_TRUE(Shown(P("Detail/Info/UpgradeButton/Face")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Purchase");
  EXPECT_FALSE(Shown(P("Detail/Info/CoinIcon")));
  // A purchasable machine gives the panel the second entry of upgradeBgColors.
  EXPECT_EQ(Get<dw::Image>(P("Detail"))->color(), Screen()->upgradeBgColors[1]);
  // A super machine has no preview.
  EXPECT_FALSE(Shown(P("Detail/MachineBg/Area0/Preview/COCONUT_MACHINE")));
  EXPECT_EQ(TextAt(P("Detail/Info/SuperInfo/Caption")), StringConstant::This_Mega_Stove_will_prevent_your_dishes_from_burning);

  game->PurChaseMachine(K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER);
  // The purchase changes only the game state; the panel reads it again at this call.
  Screen()->setItemInfo();
  // Unlike before the purchase, the whole price object is hidden now, not just emptied.
  EXPECT_FALSE(Shown(P("Detail/Info/UpgradeButton/Price")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Purchased");

  // The extra storage shows its preview.
  Select(K::C1_EXTRA_STORAGE);
  Screen()->setItemInfo();
  EXPECT_TRUE(Shown(P("Detail/Info/StorageInfo")));
  EXPECT_TRUE(Shown(P("Detail/MachineBg/Area0/Preview/C1_EXTRA_STORAGE")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Purchase");
}

TEST_F(DetailPanel, OtherAreasCallTheirSuperMachineOnlyAStove) {
  // No purchasable machine is selected in this test, so the caption has to hold the text for this
  // area as soon as the screen is open.
  Area(2);
  Show();
  EXPECT_EQ(TextAt(P("Detail/Info/SuperInfo/Caption")), StringConstant::This_will_prevent_your_dishes_from_burning);
}

// ---------------------------------------------------------------- stat lines

struct Line {
  bool shown;
  bool top;  // the one-value form
  // Texts as they are displayed, with their units. next stays empty in the one-value form.
  std::string current, next;
};

// Adds a reader for the three machine stat lines and writable access to the tables they are
// computed from.
class StatLines : public UpgradesFixture {
 protected:
  Line Read(const std::string& name) {
    const std::string base = P("Detail/Info/MachineInfo/" + name);
    Line l;
    l.shown = Shown(base);
    l.top = Shown(base + "/Top");
    // A line has two forms in separate objects: Top with a single Value, and Values with Current
    // and Next. Whether Top is shown decides which of them is read.
    l.current = l.top ? TextAt(base + "/Top/Value") : TextAt(base + "/Values/Current");
    l.next = l.top ? "" : TextAt(base + "/Values/Next");
    return l;
  }
  // The designer hands out its rows as const; the cast lets a test change one in place, and the
  // screen then computes its lines from the changed row. The machine must have an upgrade list,
  // since the pointer is dereferenced. Rows are indexed by level.
  static std::vector<UPGRADE_DATA>& Rows(K machine) {
    return *const_cast<std::vector<UPGRADE_DATA>*>(UpgradeDeseigner::Instance()->GetUpgradeList(machine));
  }
  // Burning times are kept in this second table, so a test of the burning line has to change a row
  // here and not in Rows.
  static std::vector<STOVE_UPGRADE_DATA>& StoveRows(K machine) {
    return *const_cast<std::vector<STOVE_UPGRADE_DATA>*>(UpgradeDeseigner::Instance()->GetSpecialUpgradeList(machine));
  }
};

TEST_F(StatLines, EachLineShowsOnlyWhatTheNextLevelImproves) {
  game->Open(0, 20);
  Show();
  // Coconut juicer 0 -> 1: one more slot, faster; never a burning line.
  Line q = Read("Quantity"), c = Read("Cooking"), b = Read("Burning");
  EXPECT_TRUE(q.shown && !q.top);
  // Joining both values checks the pair at once, and a failure prints the two together.
  EXPECT_EQ(q.current + ">" + q.next, "1>2");
  EXPECT_TRUE(c.shown);
  EXPECT_EQ(c.current + ">" + c.next, "4s>3.6s");
  EXPECT_FALSE(b.shown);
  // 1 -> 2: no more slots.
  game->RaiseMachine(K::COCONUT_MACHINE, 1);
  Screen()->setItemInfo();
  EXPECT_FALSE(Read("Quantity").shown);
  EXPECT_TRUE(Read("Cooking").shown);
  // A next level that does not cook faster shows no cooking line.
  Rows(K::COCONUT_MACHINE)[2].CookingPer = Rows(K::COCONUT_MACHINE)[1].CookingPer;
  // The juicer stands at level 1, so the panel compares rows 1 and 2. With the same CookingPer in
  // both there is no gain left to show.
  Screen()->setItemInfo();
  EXPECT_FALSE(Read("Cooking").shown);

  // The chip fryer is a stove: its burning line shows while burning gets longer.
  Select(K::POTATO_CHIP_FRYER);
  Screen()->setItemInfo();
  b = Read("Burning");
  EXPECT_TRUE(b.shown);
  EXPECT_EQ(b.current + ">" + b.next, "9s>10.4s");
  StoveRows(K::POTATO_CHIP_FRYER)[1].StoveBurnPer = StoveRows(K::POTATO_CHIP_FRYER)[0].StoveBurnPer;
  // The fryer is still at level 0, so the pair made equal is rows 0 and 1.
  Screen()->setItemInfo();
  EXPECT_FALSE(Read("Burning").shown);
}

TEST_F(StatLines, AtTheMaximumEveryLineShowsItsOneValue) {
  game->Open(1, 24);
  Area(1);
  // Has to follow Area(1), because Select writes into the slot of the current area.
  Select(K::Oven);
  game->RaiseMachine(K::Oven, 5);
  Show();
  Line q = Read("Quantity"), c = Read("Cooking"), b = Read("Burning");
  // There is no next level to compare with, so the rule about improvements does not apply and the
  // line is shown with its one value.
  EXPECT_TRUE(q.shown && q.top);
  EXPECT_EQ(q.current, "4");
  EXPECT_EQ(c.current, "4.3s");
  EXPECT_TRUE(b.shown && b.top);
  EXPECT_EQ(b.current, "17.5s");
  // A machine that is no stove hides its burning line at the maximum too.
  Select(K::Hot_chocolate_maker);
  game->RaiseMachine(K::Hot_chocolate_maker, 5);
  Screen()->setItemInfo();
  EXPECT_FALSE(Read("Burning").shown);
  EXPECT_TRUE(Read("Cooking").top);
}

TEST_F(StatLines, DisplayTimesHaveNoTrailingZeros) {
  // Only zeros behind the decimal point may go: 10.0 becomes 10 and must not shrink to 1, while
  // 0.25 keeps both of its decimals.
  EXPECT_EQ(FoodUpgradeManager::TimeText(10.0f), "10s");
  EXPECT_EQ(FoodUpgradeManager::TimeText(4.5f), "4.5s");
  EXPECT_EQ(FoodUpgradeManager::TimeText(3.6f), "3.6s");
  EXPECT_EQ(FoodUpgradeManager::TimeText(0.25f), "0.25s");
}

TEST_F(StatLines, TheFoodPriceLineShowsBothPricesAndAtTheTopOneWithEqualBars) {
  game->Open(0, 20);
  Show(UpGradeScreenId::FoodScreen);
  ReceipeDeseigner* recipes = ReceipeDeseigner::Instance();
  const int p0 = recipes->GetFoodPrice(F::Coconut, 0), p1 = recipes->GetFoodPrice(F::Coconut, 1);
  const int top = recipes->GetFoodMaxPrice(F::Coconut);
  // The maximum divides the expected widths below, so zero would make them meaningless.
  ASSERT_GT(top, 0);
  UpgradeBar* bar = Screen()->FoodPriceUpgradeBar.get();
  EXPECT_TRUE(Shown(P("Detail/Info/FoodInfo/PriceBar")));
  EXPECT_EQ(bar->upgradeText->text(), std::to_string(p0) + "  >  " + std::to_string(p1));
  EXPECT_EQ(bar->upgradeText->font().name, StringConstant::getEnglishFont());
  // 130 is the full width of a bar, and each bar takes the share its price has of the highest
  // price.
  EXPECT_NEAR(bar->currentUpgradeProgressBar->rect().width, 130.0f * p0 / top, 1e-3);
  EXPECT_NEAR(bar->afterUpgradeProgressBar->rect().width, 130.0f * p1 / top, 1e-3);

  // Level 2 is where this food reaches its highest price, so the text drops the pair and both bars
  // get the same width.
  game->RaiseFood(F::Coconut, 2);
  Screen()->setItemInfo();
  EXPECT_EQ(bar->upgradeText->text(), std::to_string(top));
  EXPECT_NEAR(bar->currentUpgradeProgressBar->rect().width, bar->afterUpgradeProgressBar->rect().width, 1e-3);
  EXPECT_TRUE(Shown(P("Detail/Info/UpgradeButton/Face")));
  EXPECT_EQ(TextAt(P("Detail/Info/UpgradeButton/Face/Text")), "Max");
}

TEST_F(StatLines, BarsWithoutAMaximumDrawNothing) {
  // A maximum of zero or less yields an empty bar instead of a division. Otherwise the width is
  // the plain share: 1 of 2 on a bar of 130 gives 65.
  EXPECT_EQ(UpgradeBar::Width(130, 5, 0), 0);
  EXPECT_EQ(UpgradeBar::Width(130, 5, -2), 0);
  EXPECT_FLOAT_EQ(UpgradeBar::Width(130, 1, 2), 65);
}

}  // namespace
}  // namespace upgradestest
