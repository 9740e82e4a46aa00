/*
 * Drives the dustbin and the storage shelf with the chef in a running level and checks what leaves
 * or enters its hands. Most tests write both hands and their priorities, call StartWorking and
 * compare the hands with a table row; the two tap tests go the longer way, from a tap through the
 * chef's walk to the throw. Coins, targets and the waste flag are static on Constant, so tests set
 * the amounts they compare just before the step that may change them. Shelf tests need a Step
 * after storing, since the dish leaves the hand only at the end of the frame.
 */
#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "engine/ui/Graphic.hpp"
#include "level/Dustbin.hpp"
#include "level/StorageHandler.hpp"
#include "level_ui/DustbinValue.hpp"
#include "support/Tap.hpp"

namespace leveltest {
namespace {

using R = RECEIPE_ID;

// Expectations compare whole hand objects, so the dishes differ in both id and value. A value of 0
// makes a dish burned; 100 and 80 both count as unburned.
const HandObject kNone;
const HandObject kFresh(R::Fish, 100);
const HandObject kOther(R::Soda, 80);
const HandObject kBurned(R::Veg_pizza, 0);

// A level row of area 0 whose rules the test sets.
void CurrentRow(bool dontWaste, LEVEL_TARGET_TYPE target = LEVEL_TARGET_TYPE::HEART) {
  // One row fills all three sub-levels, so the rules hold whichever of them is current.
  SUB_LEVEL_DATA row;
  row.DontWaste = dontWaste;
  row.LevelTargetType = target;
  LEVEL_DATA level;
  level.subLevelData = {row, row, row};
  AREA_DATA area;
  area.levelData = {level};
  LevelDesigner::Instance()->areaData = {area};
  LevelDesigner::Instance()->areaIndex = 0;
}

class DustbinTest : public LevelFixture {
 protected:
  // The bin sits one unit above the chef's stand spot. Type and id are set by hand because the
  // help gate is asked with exactly these two numbers.
  Dustbin* MakeDustbin(dw::Vector3 stand = {0, 0, 0}) {
    dw::GameObject* o = engine().Instantiate("Dustbin");
    EXPECT_NE(o, nullptr);
    o->transform().position(stand + dw::Vector3{0, 1, 0});
    auto* d = o->GetComponent<Dustbin>();
    d->machineType = MACHINE_IDS::DUSTBIN;
    d->machineId = ALL_MACHINE_IDS::DUSTBIN;
    d->chefStandPosition = stand;
    d->Init(false, 0);
    return d;
  }
  // Writes the fields directly, so a table row can hold states such as a dish whose hand has no
  // priority.
  void Hands(Chef& chef, HandObject left, HandObject right, int leftPriority, int rightPriority) {
    chef.leftHandObject = left;
    chef.rightHandObject = right;
    chef.leftHandPriority = leftPriority;
    chef.rightHandPriority = rightPriority;
  }
  std::vector<DustbinValue*> Values() { return engine().FindObjectsOfType<DustbinValue>(); }
};

// A burned dish beats priority: with fresh left at priority 1 and burned right at 0, the right one
// goes. Between two burned dishes the left goes even if the right has priority. Without a burned
// dish a hand needs a priority, or nothing is thrown.
TEST_F(DustbinTest, OneDishPerVisitBurnedFirstElseThePriorityHand) {
  struct Case {
    const char* name;
    HandObject left, right;
    int leftPriority, rightPriority;
    char thrown;  // 'L', 'R' or '-'
  };
  const Case cases[] = {
      {"two fresh, left held longer", kFresh, kOther, 1, 0, 'L'},
      {"two fresh, right held longer", kFresh, kOther, 0, 1, 'R'},
      {"burned right goes before the priority left", kFresh, kBurned, 1, 0, 'R'},
      {"burned left goes before the priority right", kBurned, kFresh, 0, 1, 'L'},
      {"two burned: left first", kBurned, kBurned, 0, 1, 'L'},
      {"two fresh, no priority yet", kFresh, kOther, 0, 0, '-'},
      {"left only", kFresh, kNone, 1, 0, 'L'},
      {"right only", kNone, kBurned, 0, 1, 'R'},
      {"one dish without priority", kFresh, kNone, 0, 0, '-'},
      {"empty hands", kNone, kNone, 0, 0, '-'},
  };
  // COIN moves the cost from the coins to the level target, and DontWaste off is what keeps
  // DishWasted false at the end.
  CurrentRow(false, LEVEL_TARGET_TYPE::COIN);
  Chef* chef = MakeChef();
  Dustbin* bin = MakeDustbin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hands(*chef, c.left, c.right, c.leftPriority, c.rightPriority);
    // On a coin level the coins are taken from the target.
    Constant::CurrentLevelTarget = 10;
    Constant::CurrentDisplayLevelTarget = 10;
    // The chef, the bin and the sound log serve every case, so the log is emptied to count this
    // visit alone.
    sound->played.clear();
    bin->StartWorking(*chef);
    EXPECT_EQ(chef->leftHandObject, c.thrown == 'L' ? kNone : c.left);
    EXPECT_EQ(chef->rightHandObject, c.thrown == 'R' ? kNone : c.right);
    // A throw costs 2 whether the dish is fresh or burned: 10 becomes 8 in both the real and the
    // displayed target.
    EXPECT_EQ(Constant::CurrentLevelTarget, c.thrown == '-' ? 10 : 8);
    EXPECT_EQ(Constant::CurrentDisplayLevelTarget, c.thrown == '-' ? 10 : 8);
    EXPECT_EQ(sound->Count(SoundId::GARBAGE_SOUND), c.thrown == '-' ? 0u : 1u);
    StepSeconds(2);  // any floating value is gone
  }
  EXPECT_FALSE(Constant::DishWasted);  // the level allows waste
}

TEST_F(DustbinTest, TheCoinsTakenFloatUpAtTheAreasPlaceAndGo) {
  CurrentRow(false);
  Chef* chef = MakeChef();
  Dustbin* bin = MakeDustbin();
  // The place is looked up by area index, so slot 3 gets a spot of its own and area 3 is made
  // current.
  bin->ValueObjectPosition[3] = {1.5f, -2.5f, 0};
  LevelDesigner::Instance()->areaIndex = 3;
  // One coin is less than the cost of 2, which separates the clamped balance (0) from the text
  // shown (-2).
  Constant::CurrentLevelCoins = 1;
  Hands(*chef, kFresh, kNone, 1, 0);
  bin->StartWorking(*chef);
  EXPECT_EQ(Constant::CurrentLevelCoins, 0);  // never below zero
  auto values = Values();
  ASSERT_EQ(values.size(), 1u);
  ASSERT_TRUE(values[0]->ValueText);
  EXPECT_EQ(values[0]->ValueText->text(), "-2");  // the value, not what was there
  EXPECT_EQ(values[0]->transform().position(), (dw::Vector3{1.5f, -2.5f, 0}));
  // The checks fall at 1.0, 1.85 and 2.05 seconds after the throw: present, present, gone. The
  // size is asserted before values[0] is used again, as the pointer dies with the object.
  StepSeconds(1.0);
  ASSERT_EQ(Values().size(), 1u);
  EXPECT_GT(values[0]->transform().position().y, -2.5f);  // on its way up to -0.8
  StepSeconds(0.85);
  EXPECT_EQ(Values().size(), 1u);
  StepSeconds(0.2);
  EXPECT_TRUE(Values().empty());  // about 1.9 s in all
}

TEST_F(DustbinTest, DuringAHelpTheThrowIsFreeButStillWastes) {
  CurrentRow(true);
  Chef* chef = MakeChef();
  HelpGate* help = Place<HelpGate>("Help");
  // The stand spot is four units from the chef, so the throw follows a walk and the coins can be
  // set between tap and throw.
  Dustbin* bin = MakeDustbin({4, 0, 0});
  help->showing = true;
  chef->SetLeftHandValues(R::Fish, 0);  // even a burned dish counts as waste
  Step();
  // The tap decides whether the coming throw costs anything: with help showing, deductValue goes
  // false and stays so until the chef arrives.
  ASSERT_EQ(dwtest::Tap(engine(), &bin->gameObject(), [&] { Step(); }), &bin->gameObject());
  EXPECT_FALSE(bin->deductValue);
  // Machine type and id as numbers, asked once. The gate's refuse flag is still false, so the tap
  // goes through.
  EXPECT_EQ(help->asked, (std::vector<std::string>{"9/10"}));
  Constant::CurrentLevelCoins = 10;
  ASSERT_TRUE(StepUntil([&] { return chef->leftHandObject.IsEmpty() && chef->rightHandObject.IsEmpty(); }));
  EXPECT_TRUE(Constant::DishWasted);
  EXPECT_EQ(Constant::CurrentLevelCoins, 10);
  EXPECT_TRUE(Values().empty());
  EXPECT_EQ(sound->Count(SoundId::GARBAGE_SOUND), 1u);
}

// Each tap on the bin sets deductValue anew, even one that is dropped, so the last tap before the
// chef arrives settles the price. Here the first tap makes the throw free and the second makes it
// cost 2 again.
TEST_F(DustbinTest, TapsDuringItsPunchAreDroppedYetDecideTheCost) {
  CurrentRow(false);
  Chef* chef = MakeChef();
  HelpGate* help = Place<HelpGate>("Help");
  Dustbin* bin = MakeDustbin({5, 0, 0});
  chef->SetLeftHandValues(R::Fish, 100);
  Step();
  help->showing = true;
  ASSERT_EQ(dwtest::Tap(engine(), &bin->gameObject(), [&] { Step(); }), &bin->gameObject());
  EXPECT_EQ(bin->tickCount, 1);
  EXPECT_FALSE(bin->deductValue);
  // Help closes while the chef is still on its way, so the second tap sees a different gate from
  // the first.
  help->showing = false;
  // Mid-punch: dropped (no visit, no sound), but the cost is back on.
  dwtest::Tap(engine(), &bin->gameObject(), [&] { Step(); });
  EXPECT_EQ(bin->tickCount, 1);
  EXPECT_EQ(sound->Count(SoundId::BUTTON_PRESS_SOUND), 1u);
  EXPECT_TRUE(bin->deductValue);
  Constant::CurrentLevelCoins = 10;
  ASSERT_TRUE(StepUntil([&] { return chef->leftHandObject.IsEmpty() && chef->rightHandObject.IsEmpty(); }));
  EXPECT_EQ(Constant::CurrentLevelCoins, 8);
  // The visit's tick count and marker are cleared by the frame after the throw.
  Step();
  EXPECT_EQ(bin->tickCount, 0);
  EXPECT_FALSE(bin->TickObject->activeSelf());

  // Locked or outside GAMEPLAY it takes no taps; locked, it hides.
  bin->Init(true, 0);
  EXPECT_FALSE(bin->gameObject().activeSelf());
  // A direct call skips the hit test, so the part's own rule has to turn the tap down. The bin is
  // then unlocked again, which leaves the paused state as the only reason for the second refusal.
  bin->OnMouseDown();
  bin->Init(false, 0);
  Constant::CurrentState(Constant::PAUSE_SCREEN);
  bin->OnMouseDown();
  EXPECT_EQ(bin->tickCount, 0);
}

class StorageTest : public LevelFixture {
 protected:
  // No place or id is needed, because these tests call StartWorking themselves and never tap or
  // walk.
  StorageHandler* MakeShelf() {
    dw::GameObject* o = engine().Instantiate("StorageHandler");
    EXPECT_NE(o, nullptr);
    auto* s = o->GetComponent<StorageHandler>();
    s->machineType = MACHINE_IDS::STORAGE;
    s->Init(false, 0);
    return s;
  }
  void Hands(Chef& chef, HandObject left, HandObject right, int leftPriority, int rightPriority) {
    chef.leftHandObject = left;
    chef.rightHandObject = right;
    chef.leftHandPriority = leftPriority;
    chef.rightHandPriority = rightPriority;
  }
};

// A burned dish is never stored. If the priority hand holds one, the other hand is used: burned
// left at priority 1 and fresh right at 0 stores the right. Without any priority nothing is
// stored, even from two fresh hands.
TEST_F(StorageTest, StoresAnUnburnedDishOfThePriorityHandAtTheEndOfTheFrame) {
  struct Case {
    const char* name;
    HandObject left, right;
    int leftPriority, rightPriority;
    char stored;  // 'L', 'R' or '-'
  };
  const Case cases[] = {
      {"left only", kFresh, kNone, 1, 0, 'L'},
      {"right only", kNone, kFresh, 0, 1, 'R'},
      {"one dish without priority", kFresh, kNone, 0, 0, '-'},
      {"one burned dish", kBurned, kNone, 1, 0, '-'},
      {"two, left held longer", kFresh, kOther, 1, 0, 'L'},
      {"two, right held longer", kFresh, kOther, 0, 1, 'R'},
      {"priority dish burned: the other", kBurned, kOther, 1, 0, 'R'},
      {"priority dish burned, right: the left", kFresh, kBurned, 0, 1, 'L'},
      {"two burned", kBurned, kBurned, 1, 0, '-'},
      {"two, no priority", kFresh, kOther, 0, 0, '-'},
  };
  Chef* chef = MakeChef();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a new shelf, since a visit to a filled one hands the dish back instead of
    // storing.
    StorageHandler* shelf = MakeShelf();
    Hands(*chef, c.left, c.right, c.leftPriority, c.rightPriority);
    shelf->StartWorking(*chef);
    const bool stores = c.stored != '-';
    EXPECT_EQ(shelf->StorageState, stores ? StorageHandler::FILLED : StorageHandler::EMPTY);
    EXPECT_EQ(shelf->storageAnimator->GetInteger("StorageState"), shelf->StorageState);
    // Filled at once; the dish leaves the hand at the end of the frame.
    EXPECT_EQ(chef->leftHandObject, c.left);
    EXPECT_EQ(chef->rightHandObject, c.right);
    Step();
    EXPECT_EQ(chef->leftHandObject, c.stored == 'L' ? kNone : c.left);
    EXPECT_EQ(chef->rightHandObject, c.stored == 'R' ? kNone : c.right);
    // The whole object is compared, so the shelf must keep the dish's value as well as its id.
    EXPECT_EQ(shelf->recipeHandler->RecObject(), c.stored == 'L' ? c.left : c.stored == 'R' ? c.right : kNone);
    engine().DestroyImmediate(&shelf->gameObject());
  }
}

// The first visit fills the shelf and the second takes from it. Priorities are 0 on the second
// visit, which shows that giving depends only on which hand is free.
TEST_F(StorageTest, GivesItsDishToAFreeHandLeftFirst) {
  struct Case {
    const char* name;
    HandObject left, right;
    char given;  // 'L', 'R' or '-'
  };
  const Case cases[] = {
      {"both free", kNone, kNone, 'L'},
      {"left full", kOther, kNone, 'R'},
      {"right full", kNone, kOther, 'L'},
      {"both full", kOther, kFresh, '-'},
  };
  Chef* chef = MakeChef();
  const HandObject stored(R::Lobster, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StorageHandler* shelf = MakeShelf();
    Hands(*chef, stored, kNone, 1, 0);
    shelf->StartWorking(*chef);
    // Lets the stored dish leave the hand before the hands are overwritten for the second visit.
    Step();
    ASSERT_EQ(shelf->StorageState, StorageHandler::FILLED);
    Hands(*chef, c.left, c.right, 0, 0);
    shelf->StartWorking(*chef);
    // Giving takes effect inside the call, unlike storing, so no Step comes first. With both hands
    // full the shelf keeps its dish and stays FILLED.
    EXPECT_EQ(chef->leftHandObject, c.given == 'L' ? stored : c.left);
    EXPECT_EQ(chef->rightHandObject, c.given == 'R' ? stored : c.right);
    EXPECT_EQ(shelf->StorageState, c.given == '-' ? StorageHandler::FILLED : StorageHandler::EMPTY);
    EXPECT_EQ(shelf->recipeHandler->RecObject(), c.given == '-' ? stored : kNone);
    engine().DestroyImmediate(&shelf->gameObject());
  }
}

TEST_F(StorageTest, InitShowsTheShelfOnlyWhenUnlockedAndEmptiesItsView) {
  StorageHandler* shelf = MakeShelf();
  // Fills the view alone, so the empty view after Init is known to be Init's work.
  shelf->recipeHandler->SetRecObject(R::Fish);
  shelf->Init(true, 2);
  EXPECT_FALSE(shelf->gameObject().activeSelf());
  EXPECT_TRUE(shelf->IsLocked());
  EXPECT_EQ(shelf->UpgradeLevel(), 2);
  EXPECT_TRUE(shelf->recipeHandler->RecObject().IsEmpty());
  // -1 is the animator's id for no dish.
  EXPECT_EQ(shelf->recipeHandler->recipeAnimator->GetInteger("RecId"), -1);
  shelf->Init(false, 0);
  EXPECT_TRUE(shelf->gameObject().activeSelf());
  shelf->StorageState = StorageHandler::FILLED;
  // Set to a real id first, so that NONE afterwards can only come from reset.
  shelf->machineId = ALL_MACHINE_IDS::STORAGE;
  shelf->reset();
  EXPECT_EQ(shelf->MachineId(), ALL_MACHINE_IDS::NONE);
  EXPECT_EQ(shelf->storageAnimator->GetInteger("StorageState"), 1);
}

}  // namespace
}  // namespace leveltest
