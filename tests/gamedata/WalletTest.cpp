/*
 * Checks the player's balances and the messages around them through the game data. Balance tests
 * change an amount, then compare both the getter's answer and the stored field, which for some
 * currencies holds a masked number. Other tests set static screen, shop or countdown state, call
 * the game data and compare the journal, where toasts, alerts and opened shops are recorded. That
 * static state outlives a single call, so each case sets what it depends on and clears the journal
 * before it acts.
 */
#include <gmock/gmock.h>

#include <functional>

#include "GameDataFixture.hpp"
#include "core/Constant.hpp"
#include "core/VexelConstant.hpp"

namespace gdtest {
namespace {

class WalletTest : public GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    g = StartGame();
    journal.clear();
  }
  GameData* g = nullptr;
};

// The plain amount a masked balance stands for, and the mask of an amount.
double Masked(double amount) { return Currency().setAtStart(amount); }

struct BoundCase {
  const char* name;
  std::function<void(GameData&)> setUp;
  // The one step under test; setUp runs before it and can bring the balance to another starting
  // point.
  std::function<void(GameData&)> change;
  std::function<double(GameData&)> read;
  std::function<double(GAME_DATA&)> stored;  // masked field, or the plain one
  double expected;
  // Tells whether the stored field is compared with the mask of the expected amount or with the
  // amount itself; extra time and extra customers are stored plain.
  bool masked;
};

TEST_F(WalletTest, CapsAndFloors) {
  // The expected numbers rest on the start balances: 10 tickets, 50 gems, 100 coins, 10 extra time
  // and 1 extra customer. So 100 - 40.5 coins leave 59.5, and 1 + 7 customers make 8. In the
  // energy case the balance is emptied and set to 19 first, and 19 + 5 = 24 is cut to 20.
  const BoundCase cases[] = {
      {"tickets stop at their cap", [](GameData&) {}, [](GameData& d) { d.AddTicket(500); },
       [](GameData& d) { return d.TICKET(); }, [](GAME_DATA& r) { return r.GAME_TICKETS; }, 100, true},
      {"tickets up to the cap", [](GameData&) {}, [](GameData& d) { d.AddTicket(90); },
       [](GameData& d) { return d.TICKET(); }, [](GAME_DATA& r) { return r.GAME_TICKETS; }, 100, true},
      {"tickets floor at 0", [](GameData&) {}, [](GameData& d) { d.SubTicket(11); },
       [](GameData& d) { return d.TICKET(); }, [](GAME_DATA& r) { return r.GAME_TICKETS; }, 0, true},
      {"energy 19 + 5 with cap 20", [](GameData& d) { d.SubEnergy(5); d.AddEnergy(19); },
       [](GameData& d) { d.AddEnergy(5); }, [](GameData& d) { return d.ENERGY(); },
       [](GAME_DATA& r) { return r.GAME_ENERGY; }, 20, true},
      {"energy follows a new cap", [](GameData& d) { d.setEnergyMaxVAlue(8); }, [](GameData& d) { d.AddEnergy(5); },
       [](GameData& d) { return d.ENERGY(); }, [](GAME_DATA& r) { return r.GAME_ENERGY; }, 8, true},
      {"energy floor at 0", [](GameData&) {}, [](GameData& d) { d.SubEnergy(6); },
       [](GameData& d) { return d.ENERGY(); }, [](GAME_DATA& r) { return r.GAME_ENERGY; }, 0, true},
      {"gems beyond the balance", [](GameData&) {}, [](GameData& d) { d.SubGems(51); },
       [](GameData& d) { return d.GEM(); }, [](GAME_DATA& r) { return r.GAME_GEMS; }, 0, true},
      {"gems down to exactly 0", [](GameData&) {}, [](GameData& d) { d.SubGems(50); },
       [](GameData& d) { return d.GEM(); }, [](GAME_DATA& r) { return r.GAME_GEMS; }, 0, true},
      {"gems have no cap", [](GameData&) {}, [](GameData& d) { d.AddGems(1e6); },
       [](GameData& d) { return d.GEM(); }, [](GAME_DATA& r) { return r.GAME_GEMS; }, 1e6 + 50, true},
      {"coins have no cap", [](GameData&) {}, [](GameData& d) { d.AddCoins(123456789); },
       [](GameData& d) { return d.COIN(); }, [](GAME_DATA& r) { return r.GAME_COINS; }, 123456889, true},
      {"coins floor at 0", [](GameData&) {}, [](GameData& d) { d.SubCoins(1000); },
       [](GameData& d) { return d.COIN(); }, [](GAME_DATA& r) { return r.GAME_COINS; }, 0, true},
      {"coins part", [](GameData&) {}, [](GameData& d) { d.SubCoins(40.5); },
       [](GameData& d) { return d.COIN(); }, [](GAME_DATA& r) { return r.GAME_COINS; }, 59.5, true},
      {"extra time 10 - 30", [](GameData&) {}, [](GameData& d) { d.SubExtraTime(30); },
       [](GameData& d) { return d.EXTRA_TIME(); }, [](GAME_DATA& r) { return r.GAME_EXTRA_TIME; }, 0, false},
      {"extra time 10 - 10", [](GameData&) {}, [](GameData& d) { d.SubExtraTime(10); },
       [](GameData& d) { return d.EXTRA_TIME(); }, [](GAME_DATA& r) { return r.GAME_EXTRA_TIME; }, 0, false},
      {"extra time has no cap", [](GameData&) {}, [](GameData& d) { d.AddExtraTime(100); },
       [](GameData& d) { return d.EXTRA_TIME(); }, [](GAME_DATA& r) { return r.GAME_EXTRA_TIME; }, 110, false},
      {"extra customers floor at 0", [](GameData&) {}, [](GameData& d) { d.SubExtraCustomer(4); },
       [](GameData& d) { return d.EXTRA_CUTOMERS(); },
       [](GAME_DATA& r) { return r.GAME_EXTRA_CUSTOMERS; }, 0, false},
      {"extra customers have no cap", [](GameData&) {}, [](GameData& d) { d.AddExtraCustomers(7); },
       [](GameData& d) { return d.EXTRA_CUTOMERS(); },
       [](GAME_DATA& r) { return r.GAME_EXTRA_CUSTOMERS; }, 8, false},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins with the start record again, so a changed energy cap or an emptied balance
    // doesn't reach the next one.
    g->gameData = g->config().start;
    g->gameData.Init();
    c.setUp(*g);
    c.change(*g);
    EXPECT_EQ(c.read(*g), c.expected);
    // The getter could be right while the field holds an unmasked number, so the field is compared
    // as well.
    EXPECT_EQ(c.stored(g->gameData), c.masked ? Masked(c.expected) : c.expected);
  }
}

TEST_F(WalletTest, TheWalletNeitherSavesNorReports) {
  // Starting the game may have saved already, so the count is compared with this one and not with
  // 0.
  const size_t saves = SaveCount();
  g->AddCoins(5);
  g->SubGems(5);
  g->AddTicket(5);
  g->AddEnergy(5);
  g->SubEnergy(1);
  EXPECT_EQ(SaveCount(), saves);
  EXPECT_TRUE(journal.empty());
}

TEST_F(WalletTest, LifetimeCoinsAreOfferedToTheRanking) {
  g->AddRichestChefCoins(300);
  g->AddRichestChefCoins(200);
  EXPECT_EQ(g->GetRichestChefCoins(), 500);
  // The ranking gets the running total of 300 + 200, not the latest amount.
  EXPECT_EQ(GooglePlayGamesServices::RichestChefScore, 500);
}

TEST_F(WalletTest, EnergyIsFullDuringAnUnlimitedPeriodEvenWhenEmpty) {
  // Far more than the balance, which stops at 0, so a full answer later can't come from the energy
  // itself.
  g->SubEnergy(100);
  ASSERT_EQ(g->ENERGY(), 0);
  EXPECT_FALSE(g->IsEnergyFull());

  struct Period {
    bool* open;
    // Index of the matching countdown in CURRENCY_STATUS: 7 for the one-hour supply up to 10 for
    // four hours.
    int countdown;
  };
  const Period periods[] = {{&Constant::IS_UNLIMITED_SUPPLY_1H_OPEN, 7},
                            {&Constant::IS_UNLIMITED_SUPPLY_2H_OPEN, 8},
                            {&Constant::IS_UNLIMITED_SUPPLY_3H_OPEN, 9},
                            {&Constant::IS_UNLIMITED_SUPPLY_4H_OPEN, 10}};
  for (const Period& p : periods) {
    SCOPED_TRACE(p.countdown);
    // A reference, so the assignments below change the shared status that the game data reads.
    auto& status = TimerRewardsEngine::CURRENCY_STATUS[static_cast<size_t>(p.countdown)];
    *p.open = true;
    // Open but waiting to be claimed: the switch alone isn't enough, the countdown has to be in
    // progress too.
    status = TimerRewardsEngine::STATUS_AVAIABLE_TO_CLAIM;
    EXPECT_FALSE(g->IsEnergyFull()) << "the period is over";
    status = TimerRewardsEngine::STATUS_PROGRESS;
    EXPECT_TRUE(g->IsEnergyFull());
    EXPECT_TRUE(g->IsUnlimitedSupplyAvailable());
    *p.open = false;
    EXPECT_FALSE(g->IsEnergyFull()) << "a countdown of a pack not bought";
    // Leaves this countdown idle, so the next period is tested on its own.
    status = TimerRewardsEngine::STATUS_LOADING;
  }
  // From 0 up to the cap of 20: without a period, a full balance gives the same answer.
  g->AddEnergy(20);
  EXPECT_TRUE(g->IsEnergyFull());
}

TEST_F(WalletTest, TheNextVideoPaysTheEntryOfTheVideosWatched) {
  // Five values with the last one repeated: after 4 videos the index stays at 4, so 5 and 6 videos
  // still pay 10.
  const int expected[] = {2, 4, 6, 8, 10, 10, 10};
  for (int k = 0; k < 7; ++k) {
    g->WatchedVideoCount(k);
    EXPECT_EQ(g->WatchVideoGemValue(), expected[k]) << k;
    EXPECT_EQ(g->WatchedVideoIndex(), std::min(k, 4));
  }
  // With no entries, value and index both have to be 0 instead of pointing into an empty list.
  g->gameData.WATCH_VIDEO_GEM_VALUE.clear();
  EXPECT_EQ(g->WatchVideoGemValue(), 0);
  EXPECT_EQ(g->WatchedVideoIndex(), 0);
}

TEST_F(WalletTest, PricesAndValuesComeFromTheRecord) {
  EXPECT_EQ(g->EnergyRefillGemsValue(), 10);
  EXPECT_EQ(g->SupplyGemsValue(), 20);
  EXPECT_EQ(g->CutomerPurchaseGemsValue(), 10);
  EXPECT_EQ(g->TimePurchaseGemsValue(), 10);
  EXPECT_EQ(g->EnergyToPlayLevel(), 1);
  EXPECT_EQ(g->WatchVideoCoinValue(), 100);
  EXPECT_EQ(g->XpLevel(), 0);
  // Called with a number it stores the amount, called without one it reads it back.
  g->LOLLIPOP(9);
  EXPECT_EQ(g->LOLLIPOP(), 9);
  EXPECT_FALSE(g->IsTicketFull());
  // 1000 is far beyond the cap of 100, so the balance ends exactly at the cap and counts as full.
  g->AddTicket(1000);
  EXPECT_TRUE(g->IsTicketFull());
}

TEST_F(WalletTest, RoomTicketsAreEnoughOnlyWhenSomeAreNeeded) {
  // No requirement has been set yet, which must not count as one that is met.
  EXPECT_FALSE(g->GetRequiredTicketIsAvailable());
  // Equal to the 10 tickets of a new game, so exactly enough is enough; 11 below is the first
  // number that isn't. The preference is stored as text and read as a number.
  dw::PlayerPrefs::SetString("ReuiredTicket", "10");
  EXPECT_TRUE(g->GetRequiredTicketIsAvailable());
  EXPECT_EQ(DecorConstants::ReuiredTicket, 10);
  dw::PlayerPrefs::SetString("ReuiredTicket", "11");
  EXPECT_FALSE(g->GetRequiredTicketIsAvailable());
  // The balance covers 0, yet the answer is false, as nothing is needed.
  dw::PlayerPrefs::SetString("ReuiredTicket", "0");
  EXPECT_FALSE(g->GetRequiredTicketIsAvailable());
}

struct RoutingCase {
  const char* name;
  // Picks the target: the play, pause, objective, result and in-game upgrade screens count as
  // being in a level, the others used here as being on the map.
  int state;
  // Matters for coins alone: the gem and booster cases reach their shop page with the switch off.
  bool coinShop;
  // A pointer to the member function, so one loop can call four different methods on the same
  // object.
  void (GameData::*op)();
  std::string expected;
};

TEST_F(WalletTest, ShortagesGoToTheShopPagePanelAlertOrToast) {
  Double<Map>("Map");
  const std::string lessCoins = "Map alert Less Coins | Play levels to earn more coins";
  const RoutingCase cases[] = {
      {"coins in a level", Constant::GAMEPLAY, true, &GameData::NotEnoughCoins, "Level shop 2"},
      {"coins on the map", Constant::MAP_SCREEN, true, &GameData::NotEnoughCoins, "Map shop 2"},
      {"coins in a level, no coin shop", Constant::PAUSE_SCREEN, false, &GameData::NotEnoughCoins,
       "Toast Play levels to earn more coins"},
      {"coins on the map, no coin shop", Constant::LEVEL_SCREEN, false, &GameData::NotEnoughCoins, lessCoins},
      {"gems in a level", Constant::INGAME_UPGRADE_SCREEN, false, &GameData::NotEnoughGems, "Level shop 1"},
      {"gems on the map", Constant::UPGRADE_SCREEN, false, &GameData::NotEnoughGems, "Map shop 1"},
      {"boosters in a level", Constant::OBJECTIVE_SCREEN, false, &GameData::NotEnoughBoosters, "Level shop 3"},
      {"boosters on the map", Constant::START_SCREEN, false, &GameData::NotEnoughBoosters, "Map shop 3"},
      {"energy in a level", Constant::RESULT_SCREEN, false, &GameData::NotEnoughEnergy, "Level energy"},
      {"energy on the map", Constant::START_SCREEN, false, &GameData::NotEnoughEnergy, "Map energy"},
  };
  for (const RoutingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Constant::CurrentState(c.state);
    VexelConstant::COIN_SHOP_ACTIVE = c.coinShop;
    journal.clear();
    (g->*c.op)();
    // Compares the whole journal, so a shortage that opened the shop and showed a toast as well
    // would fail.
    EXPECT_EQ(journal, Journal{c.expected});
  }
}

// The save facade with the number of open area cards scripted.
class CardsGameData : public GameData {
 public:
  int cards = 1;
  // Replaces the real count, so a case can choose how many areas are open without unlocking them
  // in the save.
  int GetUnlockedAreaCardCount() override { return cards; }
};

TEST_F(WalletTest, ALockedBoosterTellsWhereItUnlocks) {
  // Starts over so that the scripted facade takes the place of the usual one. The g from SetUp
  // belongs to the earlier game and isn't used in this test.
  Restart();
  PlaceNeighbours();
  Double<Map>("Map");
  CardsGameData* cards = Place<CardsGameData>("GameData");
  Step();
  struct Case {
    BOOSTER_PACK_ID pack;
    int cards;
    int state;
    const char* expected;
  };
  // With two or more cards the text names the location and the booster's level; with one card it
  // says "Location 2" instead. The screen state decides between toast and alert, as it does for
  // shortages.
  const Case cases[] = {
      {BOOSTER_PACK_ID::INSTANT_COOK, 2, Constant::GAMEPLAY, "Toast Unlocks in Redorovaro location at level 7"},
      {BOOSTER_PACK_ID::NOBURN, 3, Constant::GAMEPLAY, "Toast Unlocks in Redorovaro location at level 5"},
      {BOOSTER_PACK_ID::EXTRA_TIP, 2, Constant::MAP_SCREEN,
       "Map alert Locked Booster | Unlocks in Redorovaro location at level 6"},
      {BOOSTER_PACK_ID::INSTANT_COOK, 1, Constant::GAMEPLAY, "Toast Unlocks In Location 2"},
      {BOOSTER_PACK_ID::NOBURN, 1, Constant::START_SCREEN, "Map alert Locked Booster | Unlocks In Location 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    cards->cards = c.cards;
    Constant::CurrentState(c.state);
    journal.clear();
    // Called without an object, so the method has to find the placed facade itself, and with it
    // the card count set just above.
    GameData::OnLockObjectPressed(c.pack);
    EXPECT_EQ(journal, Journal{c.expected});
  }
  // Packs without an unlock text must stay silent, whatever card count and screen the last case
  // left behind.
  for (BOOSTER_PACK_ID other : {BOOSTER_PACK_ID::NONE, BOOSTER_PACK_ID::CUSTOMER, BOOSTER_PACK_ID::LOLLIPOP,
                                BOOSTER_PACK_ID::COMBOPACK2}) {
    journal.clear();
    GameData::OnLockObjectPressed(other);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(WalletTest, TheFacebookRewardIsGivenOnce) {
  g->setFBReward();
  EXPECT_FALSE(g->IsFacebookRewardGiven()) << "not logged in";

  platform->social->loggedIn = true;
  // Taken after the call without a login, so the one save expected below belongs to the call that
  // gives the reward.
  const size_t saves = SaveCount();
  g->setFBReward();
  EXPECT_TRUE(g->IsFacebookRewardGiven());
  EXPECT_TRUE(VexelConstant::GiveFbReward);
  EXPECT_FALSE(VexelConstant::CheckFbReward);
  EXPECT_EQ(SaveCount(), saves + 1);
  EXPECT_TRUE(ReadSave(SavePath())["IsFacebookRewardGiven"].get<bool>());

  // The map's help grants the gems and clears the switch; a later sync only tells.
  VexelConstant::GiveFbReward = false;
  journal.clear();
  g->setFBReward();
  EXPECT_TRUE(journal.empty()) << "no sync message while CheckFbReward is clear";
  // Asks for the message: the next call shows it once and clears the switch itself.
  VexelConstant::CheckFbReward = true;
  g->setFBReward();
  EXPECT_EQ(journal, Journal{"Toast Facebook data sync successfully."});
  EXPECT_FALSE(VexelConstant::CheckFbReward);
  // Still one save in total, so the two later calls changed nothing that had to be written.
  EXPECT_EQ(SaveCount(), saves + 1);
}

}  // namespace
}  // namespace gdtest
