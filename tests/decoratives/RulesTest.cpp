/*
 * Checks the unlock, purchase and booster rules on the manager itself, with no frame stepped. A
 * test fills the table and the save, asks the manager or makes it act, and then reads gems, bar
 * levels, stock, sounds and the journal. Answers about unlocking and the new marker follow the
 * save at once, so a test can change progress or purchases and ask again. Purchases and booster
 * uses write back to the same save.
 */
#include <gtest/gtest.h>

#include "DecorativesFixture.hpp"
#include "level/Customer.hpp"

namespace decortest {
namespace {

class Rules : public DecorativesFixture {};

TEST_F(Rules, UnlockNeedsTheLevelOpenAndItsSubLevelReachedAndReadsNoLevelBelowIt) {
  // A row takes id, price, unlock level, unlock sub-level and bar type, so SurfBoard needs level 2
  // with sub-level 1. One open level fails whatever the sub-level; two open with sub-level 0 still
  // fail; two open with 1 is the exact limit and passes. SandCastle asks for level 30 and serves
  // the second half.
  Rows({Row(D::SurfBoard, 5, 2, 1, kPatience), Row(D::SandCastle, 5, 30, 0, kTip)});
  struct Case {
    int open, sub;
    bool unlocked;
  };
  for (const Case& c : {Case{1, 2, false}, Case{2, 0, false}, Case{2, 1, true}, Case{2, 2, true}, Case{5, 2, true}}) {
    game->Progress(0, c.open, c.sub);
    EXPECT_EQ(decor->IsDecorativeUnlocked(D::SurfBoard), c.unlocked) << c.open << " open, sub " << c.sub;
  }
  // Level 30 is past the record: with fewer levels open it is never read.
  game->Progress(0, 24, 2);
  EXPECT_FALSE(decor->IsDecorativeUnlocked(D::SandCastle));
  // Levels are read from zero, so level 30 would be looked up as 29. The number of open levels has
  // to be compared before that lookup, or the log would carry this error.
  EXPECT_FALSE(log().Contains("No level 29")) << log().Dump();
}

// Tries an id from elsewhere, the None id and a number cast to the id type. None has a row in the
// current table, so each query must fall back to its default: -1 for the index and bar type, 0 for
// price and levels, and false for unlocked and new. The status is the exception and answers true.
TEST_F(Rules, ADecorativeOfAnotherAreaIsNeverUnlockedAndTakesTheDefaults) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience)});
  game->Progress(0, 5, 2);
  for (D id : {D::Bench, D::None, static_cast<D>(70)}) {
    EXPECT_FALSE(decor->IsDecorativeUnlocked(id)) << static_cast<int>(id);
    EXPECT_FALSE(decor->IsNewDecorative(id));
    EXPECT_EQ(decor->getDecorativeDataObjectIndex(id), -1);
    EXPECT_EQ(decor->getDecorativePrice(id), 0);
    EXPECT_EQ(decor->getDecorativeUnlockLevel(id), 0);
    EXPECT_EQ(decor->getDecorativeUnlockSubLevel(id), 0);
    EXPECT_EQ(decor->GetBarType(static_cast<int>(id)), -1);
    EXPECT_TRUE(decor->IsStatusChecked(id));
  }
  // The default unlock level 0 less one would read level -1, so a missing row has to stop the
  // check before any level is read.
  EXPECT_FALSE(log().Contains("No level -1"));
}

TEST_F(Rules, ASaveWithoutTheAreasRecordUnlocksNothingAndSaysNothing) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience)});
  game->gameData.areas.clear();
  // Cleared after the record is removed, so the error count covers the two queries alone.
  log().Clear();
  EXPECT_FALSE(decor->IsDecorativeUnlocked(D::SurfBoard));
  EXPECT_FALSE(decor->IsNewDecorative(D::SurfBoard));
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

// The marker is worked out from the table order on each query and not remembered. That is why it
// can move backwards: MotorBoat holds it while SandCastle is locked, and loses it as soon as level
// 3 opens.
TEST_F(Rules, TheNewMarkerIsTheFirstBuyableRowAndMovesOnWithEachPurchase) {
  Rows({Row(D::SurfBoard, 5, 1, 0, kPatience), Row(D::SandCastle, 5, 3, 0, kTip),
        Row(D::MotorBoat, 5, 1, 0, kPatience), Row(D::Ball, 5, 1, 0, kTip)},
       3, 2);
  game->Progress(0, 2, 2);  // SandCastle still locked
  // Collects each of the four ids that answers yes instead of stopping at the first, so a result
  // of one id also proves that no two carry the marker at once.
  auto newOnes = [&] {
    std::vector<D> out;
    for (D id : {D::SurfBoard, D::SandCastle, D::MotorBoat, D::Ball})
      if (decor->IsNewDecorative(id)) out.push_back(id);
    return out;
  };
  EXPECT_EQ(newOnes(), std::vector<D>{D::SurfBoard});
  game->PurChaseDecorative(D::SurfBoard);
  EXPECT_EQ(newOnes(), std::vector<D>{D::MotorBoat}) << "a locked row is passed over";
  // SandCastle asks for sub-level 0, so opening level 3 is enough and no sub-level has to be
  // reached.
  game->Progress(0, 3, 0);
  EXPECT_EQ(newOnes(), std::vector<D>{D::SandCastle}) << "an earlier row once unlocked takes the marker back";
  game->PurChaseDecorative(D::SandCastle);
  game->PurChaseDecorative(D::MotorBoat);
  EXPECT_EQ(newOnes(), std::vector<D>{D::Ball});
  game->PurChaseDecorative(D::Ball);
  EXPECT_TRUE(newOnes().empty());
}

class Purchase : public DecorativesFixture {
 protected:
  void SetUp() override {
    DecorativesFixture::SetUp();
    // Both caps are 1, so a single purchase fills a bar and the next one on the same bar is
    // refused. Two rows share the patience bar for that reason. The prices differ, so the gems
    // left tell which purchase went through.
    Rows({Row(D::SurfBoard, 12, 1, 0, kPatience), Row(D::SandCastle, 7, 1, 0, kTip),
          Row(D::MotorBoat, 9, 1, 0, kPatience), Row(D::Ball, 3, 1, 0, DecorativeBarType::None)},
         1, 1);
    game->Progress(0, 3, 2);
  }
};

// Twelve gems for a price of 12 must pass and leave 0, so the comparison refuses only a smaller
// amount. The tip bar stays at 0, as a purchase raises its own bar alone.
TEST_F(Purchase, ExactGemsBuyTheDecorativeRaiseItsBarClearTheMarkersAndReportTheSpend) {
  game->SetGems(12);
  decor->setStatusChecked(D::SurfBoard, true);
  // MotorBoat is marked as well, to show that a purchase clears the status of rows other than the
  // one bought.
  decor->setStatusChecked(D::MotorBoat, true);
  EXPECT_TRUE(decor->PurchaseDecorative(D::SurfBoard, kPatience, 12));
  EXPECT_EQ(game->GEM(), 0);
  EXPECT_EQ(game->CustomerPatience(), 1);
  EXPECT_EQ(game->ExtraTip(), 0);
  EXPECT_TRUE(game->IsDecorativePurChased(D::SurfBoard));
  EXPECT_FALSE(decor->IsStatusChecked(D::SurfBoard));
  EXPECT_FALSE(decor->IsStatusChecked(D::MotorBoat));
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
  EXPECT_TRUE(Has("used Surf Board"));
  EXPECT_TRUE(Has("sink Gems 12 Decorative"));
}

// The refusal depends on the bar, not on the decorative or the gems: 100 - 12 = 88 stays after the
// second press, and the tip purchase then brings it to 81.
TEST_F(Purchase, AtTheCapOnlyTheButtonSoundsWhileTheOtherBarStillBuys) {
  game->SetGems(100);
  ASSERT_TRUE(decor->PurchaseDecorative(D::SurfBoard, kPatience, 12));
  EXPECT_TRUE(decor->IsCustomerPatienceMaxUpgraded());
  journal.clear();
  EXPECT_FALSE(decor->PurchaseDecorative(D::MotorBoat, kPatience, 9));
  // One sound from the purchase and one from the refused press.
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 2);
  EXPECT_EQ(game->GEM(), 88);
  EXPECT_FALSE(game->IsDecorativePurChased(D::MotorBoat));
  EXPECT_EQ(game->CustomerPatience(), 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(decor->PurchaseDecorative(D::SandCastle, kTip, 7));
  EXPECT_EQ(game->ExtraTip(), 1);
  EXPECT_EQ(game->GEM(), 81);
}

// With no bar to raise the purchase ends early, after the button sound and before any gems are
// taken.
TEST_F(Purchase, BarTypeNoneNeverBuys) {
  game->SetGems(100);
  EXPECT_FALSE(decor->PurchaseDecorative(D::Ball, DecorativeBarType::None, 3));
  EXPECT_EQ(game->GEM(), 100);
  EXPECT_FALSE(game->IsDecorativePurChased(D::Ball));
  EXPECT_EQ(sounds->Count(SoundId::BUTTON_PRESS_SOUND), 1);
}

// One gem short of 12. The shop opens instead, and the status flag stays set, so a refused
// purchase does not clear it as a successful one does.
TEST_F(Purchase, AShortageOpensTheGemPageAndChangesNothing) {
  game->SetGems(11);
  decor->setStatusChecked(D::SurfBoard, true);
  EXPECT_FALSE(decor->PurchaseDecorative(D::SurfBoard, kPatience, 12));
  EXPECT_EQ(journal, Journal{"shop 1"});
  EXPECT_EQ(game->GEM(), 11);
  EXPECT_EQ(game->CustomerPatience(), 0);
  EXPECT_FALSE(game->IsDecorativePurChased(D::SurfBoard));
  EXPECT_TRUE(decor->IsStatusChecked(D::SurfBoard));
}

class Boosters : public DecorativesFixture {};

// Area index 1 is the second area. One card unlocks nothing even with 24 levels open, so the card
// count is a condition of its own. With two cards, NOBURN comes at 5 open levels, EXTRA_TIP at 6,
// and INSTANT_COOK and COMBOPACK2 together at 7.
TEST_F(Boosters, UnlockByTheSecondAreasOpenLevels) {
  using B = BOOSTER_PACK_ID;
  const std::vector<B> all = {B::NONE,   B::CUSTOMER,  B::TIME,       B::SUPPLY,     B::LOLLIPOP,
                              B::INSTANT_COOK, B::NOBURN, B::EXTRA_TIP, B::COMBOPACK1, B::COMBOPACK2};
  struct Case {
    int cards, open;
    std::vector<B> unlocked;
  };
  const std::vector<Case> cases = {
      {1, 24, {}},
      {2, 4, {}},
      {2, 5, {B::NOBURN}},
      {2, 6, {B::NOBURN, B::EXTRA_TIP}},
      {2, 7, {B::INSTANT_COOK, B::NOBURN, B::EXTRA_TIP, B::COMBOPACK2}},
  };
  for (const Case& c : cases) {
    game->cards = c.cards;
    game->Progress(1, c.open, 0);
    std::vector<B> got;
    // The result follows the order of the list above, so INSTANT_COOK stands first in the last
    // case although it unlocks late. Expected lists must keep that order.
    for (B b : all)
      if (decor->IsBoosterUnlocked(b)) got.push_back(b);
    EXPECT_EQ(got, c.unlocked) << c.cards << " cards, " << c.open << " open";
  }
}

// Sets up three states: NO_BURN is on with 1 in stock, TIP is off with 2, and INSTANT_COOK is on
// with 0. Only the first is used, so the journal gets a single task entry.
TEST_F(Boosters, ALevelStartUsesOnlyBoostersSwitchedOnAndInStockAndCountsEachUse) {
  GAME_DATA& save = game->gameData;
  decor->AddPowerUpCount(POWERUP_ID::NO_BURN, 1);
  decor->AddPowerUpCount(POWERUP_ID::TIP, 2);
  save.IsDontBurnActive(true);
  save.IsInstantCookActive(true);  // on, but none in stock
  decor->CheckPowerUps();
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::NO_BURN), 0);
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::TIP), 2) << "off: kept";
  EXPECT_EQ(journal, Journal{"task 11 -1 0 0"});
  EXPECT_TRUE(decor->IsPowerUpEnabled(POWERUP_ID::NO_BURN)) << "stays on for the level";
  // A retry uses the switched-on boosters again, while stock remains.
  save.IsDoubleMoneyActive(true);
  decor->CheckPowerUps();
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::TIP), 1);
  // The next start screen switches off what ran out.
  decor->ResetDontBurnPowerUps();
  decor->ResetDoubleMoneyPowerUps();
  decor->ResetInstantCookPowerUps();
  EXPECT_FALSE(decor->IsPowerUpEnabled(POWERUP_ID::NO_BURN));
  EXPECT_TRUE(decor->IsPowerUpEnabled(POWERUP_ID::TIP));
  EXPECT_FALSE(decor->IsPowerUpEnabled(POWERUP_ID::INSTANT_COOK));
  decor->DisablePowerUps();
  EXPECT_FALSE(decor->IsPowerUpEnabled(POWERUP_ID::TIP));
}

// CheckPowerUps passes over a booster without stock, but a direct decrement does not: it reports
// the use and holds the count at 0. Callers that must not report an empty use have to check the
// stock first.
TEST_F(Boosters, ADecrementCountsTheUseEvenWithoutStockAndNeverGoesBelowZero) {
  decor->DecrementPowerUpCount(POWERUP_ID::INSTANT_COOK);
  EXPECT_EQ(journal, Journal{"task 11 -1 2 0"});
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::INSTANT_COOK), 0);
}

TEST_F(Boosters, SpeedUpChefHasNoStockNoSwitchAndNoTitle) {
  decor->AddPowerUpCount(POWERUP_ID::SPEED_UP_CHEF, 5);
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::SPEED_UP_CHEF), 0);
  EXPECT_FALSE(decor->IsPowerUpEnabled(POWERUP_ID::SPEED_UP_CHEF));
  // The other three counts are read to make sure the 5 added above did not land in one of them.
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::NO_BURN), 0);
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::TIP), 0);
  EXPECT_EQ(decor->GetPowerUpCount(POWERUP_ID::INSTANT_COOK), 0);
  EXPECT_EQ(decor->getPowerUpTittle(POWERUP_ID::SPEED_UP_CHEF), "");
  EXPECT_EQ(decor->getPowerUpTittle(POWERUP_ID::None), "");
  EXPECT_EQ(decor->getPowerUpTittle(POWERUP_ID::NO_BURN), StringConstant::No_Burn);
  EXPECT_EQ(decor->getPowerUpTittle(POWERUP_ID::TIP), StringConstant::Tip);
  EXPECT_EQ(decor->getPowerUpTittle(POWERUP_ID::INSTANT_COOK), StringConstant::Instant_Cook);
}

}  // namespace
}  // namespace decortest
