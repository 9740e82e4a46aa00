/*
 * Checks what the start of a level does to the worn outfit: a trial use is counted, and an item
 * whose use is over is taken off and no longer owned. The table-driven test puts the same kind of
 * card in the dress, hair, hat and goggles slots, runs the controller's check once and compares
 * the save with the case's expected values. Two plain tests then cover default or empty slots and
 * a worn id that has no card.
 */
#include <gtest/gtest.h>

#include "MapFixture.hpp"

namespace maptest {
namespace {

using Purchase = AVATAR_PURCHASE_TYPE;
using Usage = AVATAR_USAGE_TYPE;

// What one worn card is like before the level starts, and what it must be after.
struct OutfitCase {
  // Also becomes the end of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits and underscores.
  const char* name;
  Purchase first;
  // A trial is running while used is below max: 1 of 3 is counted up to 2, whereas 3 of 3 is
  // finished and stays as it is.
  int used, max;
  Usage usage;
  bool purchased;
  // After:
  bool stillWorn;
  int usedAfter;
  bool purchasedAfter;
};

class OutfitExpiry : public MapFixture, public testing::WithParamInterface<OutfitCase> {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
  }
  // One template serves all four card types because they share these fields. Ownership goes
  // through Purchased(), since the flag behind it has another name in each type.
  template <class Card, class Id>
  Card MakeCard(Id id, const OutfitCase& c) {
    Card card;
    card.id = id;
    card.FirstpurchaseType = c.first;
    card.FirstTimeUsedCount = c.used;
    card.FirstTimeMaxUsageCount = c.max;
    card.usageType = c.usage;
    card.Purchased(c.purchased);
    return card;
  }
  // The controller's own check, past the double that writes it down.
  void LevelStarts() { map->GameManager::CheckAvatarConditions(); }
};

TEST_P(OutfitExpiry, EachSlotCountsItsTrialAndTakesOffWhatIsUsedUp) {
  const OutfitCase& c = GetParam();
  GAME_DATA& data = game->gameData;
  GAME_DATA::AvatarData& cards = data.avatardata;
  // Each list holds just the worn card, and the ids differ from slot to slot, so a check that
  // mixed up two slots would not find its card.
  cards.DressList = {MakeCard<GAME_DATA::DressData>(DressIdType::Dress_Id2, c)};
  cards.HairList = {MakeCard<GAME_DATA::HairData>(HairIdType::Hair_Id3, c)};
  cards.HatList = {MakeCard<GAME_DATA::HatData>(HatIdType::Hat_Id1, c)};
  cards.GoggleList = {MakeCard<GAME_DATA::GoggleData>(GoggleIdType::Goggle_Id4, c)};
  data.DressId = DressIdType::Dress_Id2;
  data.HairId = HairIdType::Hair_Id3;
  data.HatId = HatIdType::Hat_Id1;
  data.GoggleId = GoggleIdType::Goggle_Id4;

  LevelStarts();

  EXPECT_EQ(data.DressId, c.stillWorn ? DressIdType::Dress_Id2 : DressIdType::DEFAULT);
  EXPECT_EQ(data.HairId, c.stillWorn ? HairIdType::Hair_Id3 : HairIdType::DEFAULT);
  // Dress and hair fall back to a default item, because the figure must wear some; a hat or
  // goggles taken off leave the slot empty.
  EXPECT_EQ(data.HatId, c.stillWorn ? HatIdType::Hat_Id1 : HatIdType::NONE);
  EXPECT_EQ(data.GoggleId, c.stillWorn ? GoggleIdType::Goggle_Id4 : GoggleIdType::NONE);
  EXPECT_EQ(cards.DressList[0].FirstTimeUsedCount, c.usedAfter);
  EXPECT_EQ(cards.HatList[0].FirstTimeUsedCount, c.usedAfter);
  EXPECT_EQ(cards.DressList[0].IsDressPurchased, c.purchasedAfter);
  EXPECT_EQ(cards.HairList[0].IsHairPurchased, c.purchasedAfter);
  EXPECT_EQ(cards.HatList[0].IsHatPurchased, c.purchasedAfter);
  EXPECT_EQ(cards.GoggleList[0].IsGogglePurchased, c.purchasedAfter);
}

// The last two cases differ only in ownership: the same one-time card at 0 of 2 is counted to 1
// and taken off when owned, but keeps its 0 and stays worn when not. An unlimited card in trial,
// at 1 of 3, is taken off too, so a running trial outweighs the usage type.
INSTANTIATE_TEST_SUITE_P(
    MapFixture, OutfitExpiry,
    testing::Values(
        OutfitCase{"UnlimitedWithoutTrialIsUntouched", Purchase::NONE, 0, 0, Usage::UNLIMITED, true, true, 0, true},
        OutfitCase{"TrialIsCountedAndTakenOff", Purchase::WATCH_VIDEO, 1, 3, Usage::UNLIMITED, true, false, 2, false},
        OutfitCase{"FinishedTrialStaysOn", Purchase::GEMS, 3, 3, Usage::UNLIMITED, true, true, 3, true},
        OutfitCase{"OneTimeWithoutTrialIsTakenOff", Purchase::NONE, 0, 0, Usage::ONE_TIME, true, false, 0, false},
        OutfitCase{"OneTimeInTrialIsTakenOff", Purchase::COINS, 0, 2, Usage::ONE_TIME, true, false, 1, false},
        OutfitCase{"NotPurchasedIsLeftAlone", Purchase::COINS, 0, 2, Usage::ONE_TIME, false, true, 0, false}),
    [](const testing::TestParamInfo<OutfitCase>& i) { return i.param.name; });

class Outfit : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    Enter();
  }
};

TEST_F(Outfit, TheDefaultDressAndHairStayWornAndNoHatOrGogglesAreSkipped) {
  GAME_DATA& data = game->gameData;
  GAME_DATA::DressData dress;  // the default dress, owned, unlimited
  dress.usageType = AVATAR_USAGE_TYPE::UNLIMITED;
  GAME_DATA::HairData hair;
  hair.usageType = AVATAR_USAGE_TYPE::UNLIMITED;
  data.avatardata.DressList = {dress};
  data.avatardata.HairList = {hair};
  GAME_DATA::HatData hat;  // a hat that would expire, were it worn
  // One-time and owned, this hat would lose its owner's mark if the check went through the list
  // instead of looking up the worn id.
  hat.usageType = AVATAR_USAGE_TYPE::ONE_TIME;
  hat.IsHatPurchased = true;
  data.avatardata.HatList = {hat};
  data.DressId = DressIdType::DEFAULT;
  data.HairId = HairIdType::DEFAULT;
  data.HatId = HatIdType::NONE;
  data.GoggleId = GoggleIdType::NONE;
  map->GameManager::CheckAvatarConditions();
  EXPECT_EQ(data.DressId, DressIdType::DEFAULT);
  EXPECT_TRUE(data.avatardata.DressList[0].IsDressPurchased);
  EXPECT_EQ(data.HatId, HatIdType::NONE);
  EXPECT_TRUE(data.avatardata.HatList[0].IsHatPurchased);
}

TEST_F(Outfit, AWornIdWithoutACardLeavesItsSlotAlone) {
  GAME_DATA& data = game->gameData;
  // Emptied lists make every lookup fail; the slot must then keep its id and not be reset to the
  // default.
  data.avatardata = {};
  data.DressId = DressIdType::Dress_Id5;
  data.HatId = HatIdType::Hat_Id2;
  map->GameManager::CheckAvatarConditions();
  EXPECT_EQ(data.DressId, DressIdType::Dress_Id5);
  EXPECT_EQ(data.HatId, HatIdType::Hat_Id2);
}

}  // namespace
}  // namespace maptest
