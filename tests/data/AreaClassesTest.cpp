// The eight per-area records and their JSON.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RecordTestSupport.hpp"
#include "data/AreaRecord.hpp"
#include "data/SaveJson.hpp"

namespace {

// The keys after "AreaLevelData", in file order, as the save format fixes them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kGolden = {
    {"BROTHMERE1_DATA",
     {"CoconutWaterUpgradeLevel",
      "PotatoUpgradeLevel",
      "GreenChatiniUpgradeLevel",
      "RedSauceUpgradeLevel",
      "WaffleUpgradeLevel",
      "HoneyUpgradeLevel",
      "BerriesUpgradeLevel",
      "CoconutMachineUpgradeLevel",
      "WaffleMachineUpgradeLevel",
      "PotatoChipFryerUpgradeLevel",
      "SuperPotatoChipFryerPurchased",
      "GameStartHelpCompleted",
      "GameUpgradeHelpCompleted",
      "StorageHelpCompleted",
      "DustbinHelpCompleted",
      "TimerHelpCompleted",
      "HeartHelpCompleted",
      "LolliPopHelpCompleted",
      "AvatarHelpCompleted",
      "CardSelectionHelpCompleted",
      "C1ExtraStoragePurchased",
      "IsSurfBoardPurchased",
      "IsSandCastlePurchased",
      "IsMotorBoatPurchased",
      "IsBallPurchased",
      "IsFishingRodPurchased",
      "IsBushPurchased",
      "IsTableAndChairPurchased",
      "C1Dec8Purchased",
      "C1Dec9Purchased",
      "C1Dec10Purchased",
      "IsSurfBoardUnlockPopUpShown",
      "IsSandCastleUnlockPopUpShown",
      "IsMotorBoatUnlockPopUpShown",
      "IsBallUnlockPopUpShown",
      "IsFishingRodUnlockPopUpShown",
      "IsBushUnlockPopUpShown",
      "IsTableAndChairUnlockPopUpShown",
      "C1Dec8UnlockPopUpShown",
      "C1Dec9UnlockPopUpShown",
      "C1Dec10UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE2_DATA",
     {"HotChocolateUpgradeLevel",
      "VegPizzaoUpgradeLevel",
      "ChickenPizzaUpgradeLevel",
      "GarlicBreadUpgradeLevel",
      "SaladUpgradeLevel",
      "VanillaUpgradeLevel",
      "PistaUpgradeLevel",
      "BlackCurrentUpgradeLevel",
      "DonutUpgradeLevel",
      "HotChocolateMachineUpgradeLevel",
      "OvenMachineUpgradeLevel",
      "DonutFryerUpgradeLevel",
      "SuperOvenPurchased",
      "C2ExtraStoragePurchased",
      "IsBenchPurchased",
      "IsLampPurchased",
      "IsNameboardPurchased",
      "IsStreetLampPurchased",
      "IsC2TableChairPurchased",
      "IsFlagPurchased",
      "IsBanerPurchased",
      "C2Dec8Purchased",
      "C2Dec9Purchased",
      "C2Dec10Purchased",
      "C2Dec11Purchased",
      "IsBenchUnlockPopUpShown",
      "IsLampUnlockPopUpShown",
      "IsNameboardUnlockPopUpShown",
      "IsStreetLampUnlockPopUpShown",
      "IsC2TableChairUnlockPopUpShown",
      "IsFlagUnlockPopUpShown",
      "IsBanerUnlockPopUpShown",
      "C2Dec8UnlockPopUpShown",
      "C2Dec9UnlockPopUpShown",
      "C2Dec10UnlockPopUpShown",
      "C2Dec11UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE3_DATA",
     {"SodaUpgradeLevel",
      "FishUpgradeLevel",
      "LobsterUpgradeLevel",
      "BreadHamUpgradeLevel",
      "CheeseUpgradeLevel",
      "CustardUpgradeLevel",
      "ClampSoupUpgradeLevel",
      "PineAppleUpgradeLevel",
      "OnionUpgradeLevel",
      "GreenMayoUpgradeLevel",
      "WhiteMayoUpgradeLevel",
      "SodaFreezerUpgradeLevel",
      "CustardBowlUpgradeLevel",
      "ClampSoupBowlUpgradeLevel",
      "GrillMachineUpgradeLevel",
      "HamMakerUpgradeLevel",
      "SuperGrillPurchased",
      "C3ExtraStoragePurchased",
      "IsUmbrellaPurchased",
      "IsSwimmingTubePurchased",
      "IsRecipeBoardPurchased",
      "IsHammockPurchased",
      "IsBoatPurchased",
      "IsMoneyPlantPurchased",
      "IsShipWheelPurchased",
      "IsUmbrellaUnlockPopUpShown",
      "IsSwimmingTubeUnlockPopUpShown",
      "IsRecipeBoardUnlockPopUpShown",
      "IsHammockUnlockPopUpShown",
      "IsBoatUnlockPopUpShown",
      "IsMoneyPlantUnlockPopUpShown",
      "IsShipWheelUnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE4_DATA",
     {"R3_DeefFryerUpgradeLevel",
      "R3_PavBhajiMachineUpgradeLevel",
      "R3_IdliMakerUpgradeLevel",
      "R3_JuiceMakerUpgradeLevel",
      "R3_SamosaAssemblerUpgradeLevel",
      "R3_WadaAssemblerUpgradeLevel",
      "R3_RedSauceUpgradeLevel",
      "R3_BhajiUpgradeLevel",
      "R3_PavUpgradeLevel",
      "R3_OnionUpgradeLevel",
      "R3_GreenchatiniUpgradeLevel",
      "R3_SambharUpgradeLevel",
      "R3_JuiceUpgradeLevel",
      "R3_SamosaUpgradeLevel",
      "R3_WadaUpgradeLevel",
      "SuperDeepFryerPurchased",
      "R3ExtraStoragePurchased",
      "C4Dec1Purchased",
      "C4Dec2Purchased",
      "C4Dec3Purchased",
      "C4Dec4Purchased",
      "C4Dec5Purchased",
      "C4Dec6Purchased",
      "C4Dec7Purchased",
      "C4Dec1UnlockPopUpShown",
      "C4Dec2UnlockPopUpShown",
      "C4Dec3UnlockPopUpShown",
      "C4Dec4UnlockPopUpShown",
      "C4Dec5UnlockPopUpShown",
      "C4Dec6UnlockPopUpShown",
      "C4Dec7UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE5_DATA",
     {"C5_MelonSodaMachineUpgradeLevel",
      "C5_OvenUpgradeLevel",
      "C5_FishFryerUpgradeLevel",
      "C5_NoodleFryerUpgradeLevel",
      "C5_RefrigeratorUpgradeLevel",
      "C5_SushiMachineUpgradeLevel",
      "C5_GrileUpgradeLevel",
      "C5_MelonSodaUpgradeLevel",
      "C5_SpongecakeUpgradeLevel",
      "C5_SushiUpgradeLevel",
      "C5_TentsuyuSauceUpgradeLevel",
      "C5_WhiteRadishUpgradeLevel",
      "C5_FishUpgradeLevel",
      "C5_RamenNoodlesUpgradeLevel",
      "C5_ChineseCabbageUpgradeLevel",
      "C5_BoiledEggsUpgradeLevel",
      "C5_YakitoriUpgradeLevel",
      "C5_CoffeeJellyUpgradeLevel",
      "C5_WhippedCreamUpgradeLevel",
      "C5_MintLeavesUpgradeLevel",
      "SuperFishFryerPurchased",
      "SuperNoodleFryerPurchased",
      "C5ExtraStoragePurchased",
      "C5Dec1Purchased",
      "C5Dec2Purchased",
      "C5Dec3Purchased",
      "C5Dec4Purchased",
      "C5Dec5Purchased",
      "C5Dec6Purchased",
      "C5Dec7Purchased",
      "C5Dec1UnlockPopUpShown",
      "C5Dec2UnlockPopUpShown",
      "C5Dec3UnlockPopUpShown",
      "C5Dec4UnlockPopUpShown",
      "C5Dec5UnlockPopUpShown",
      "C5Dec6UnlockPopUpShown",
      "C5Dec7UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE6_DATA",
     {"C6_BeerMachineUpgradeLevel",
      "C6_BurgerMachineUpgradeLevel",
      "C6_HotDogMachineUpgradeLevel",
      "C6_FriedChickenMachineUpgradeLevel",
      "C6_BeerUpgradeLevel",
      "C6_BurgerUpgradeLevel",
      "C6_HotDogUpgradeLevel",
      "C6_FriedChickenUpgradeLevel",
      "C6_FriesUpgradeLevel",
      "C6_CokeUpgradeLevel",
      "C6_PestryMangoUpgradeLevel",
      "C6_PestryChocolateUpgradeLevel",
      "C6_PestryStrawberryUpgradeLevel",
      "C6_IceCreamMangoUpgradeLevel",
      "C6_IceCreamChocolateUpgradeLevel",
      "C6_IceCreamStrawberryUpgradeLevel",
      "SuperBurgerPurchased",
      "SuperHotDogPurchased",
      "SuperFriedChickenPurchased",
      "C6ExtraStoragePurchased",
      "C6Dec1Purchased",
      "C6Dec2Purchased",
      "C6Dec3Purchased",
      "C6Dec4Purchased",
      "C6Dec5Purchased",
      "C6Dec6Purchased",
      "C6Dec7Purchased",
      "C6Dec1UnlockPopUpShown",
      "C6Dec2UnlockPopUpShown",
      "C6Dec3UnlockPopUpShown",
      "C6Dec4UnlockPopUpShown",
      "C6Dec5UnlockPopUpShown",
      "C6Dec6UnlockPopUpShown",
      "C6Dec7UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE7_DATA",
     {"C7_CocktailMachineUpgradeLevel",
      "C7_ChurosMachineUpgradeLevel",
      "C7_TacoMachineUpgradeLevel",
      "C7_TacoUpgradeLevel",
      "C7_VegUpgradeLevel",
      "C7_ChickenUpgradeLevel",
      "C7_SaladUpgradeLevel",
      "C7_ChurosUpgradeLevel",
      "C7_CaramelUpgradeLevel",
      "C7_ChocolateUpgradeLevel",
      "C7_NachosUpgradeLevel",
      "C7_SalasaUpgradeLevel",
      "C7_MayoUpgradeLevel",
      "C7_QuesadillaUpgradeLevel",
      "C7_CocktailUpgradeLevel",
      "C7_CherryUpgradeLevel",
      "SuperTacoPurchased",
      "SuperChurosPurchased",
      "C7ExtraStoragePurchased",
      "C7Dec1Purchased",
      "C7Dec2Purchased",
      "C7Dec3Purchased",
      "C7Dec4Purchased",
      "C7Dec5Purchased",
      "C7Dec6Purchased",
      "C7Dec7Purchased",
      "C7Dec1UnlockPopUpShown",
      "C7Dec2UnlockPopUpShown",
      "C7Dec3UnlockPopUpShown",
      "C7Dec4UnlockPopUpShown",
      "C7Dec5UnlockPopUpShown",
      "C7Dec6UnlockPopUpShown",
      "C7Dec7UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
    {"BROTHMERE8_DATA",
     {"C8_WineMachineUpgradeLevel",
      "C8_DuckFryerMachineUpgradeLevel",
      "C8_OvenMachineUpgradeLevel",
      "C8_SherryUpgradeLevel",
      "C8_DuckUpgradeLevel",
      "C8_PotatoUpgradeLevel",
      "C8_SaladUpgradeLevel",
      "C8_RatatouilleUpgradeLevel",
      "C8_PastaUpgradeLevel",
      "C8_RiceUpgradeLevel",
      "C8_BlueberryUpgradeLevel",
      "C8_StrawberryUpgradeLevel",
      "C8_ChocolateUpgradeLevel",
      "C8_CremeBruleeUpgradeLevel",
      "C8_EclairUpgradeLevel",
      "C8_CroissantUpgradeLevel",
      "SuperDuckFryerPurchased",
      "C8ExtraStoragePurchased",
      "C8Dec1Purchased",
      "C8Dec2Purchased",
      "C8Dec3Purchased",
      "C8Dec4Purchased",
      "C8Dec5Purchased",
      "C8Dec6Purchased",
      "C8Dec7Purchased",
      "C8Dec1UnlockPopUpShown",
      "C8Dec2UnlockPopUpShown",
      "C8Dec3UnlockPopUpShown",
      "C8Dec4UnlockPopUpShown",
      "C8Dec5UnlockPopUpShown",
      "C8Dec6UnlockPopUpShown",
      "C8Dec7UnlockPopUpShown",
      "IsAreaUnlockEffectPlayed"}},
};

// The key's name decides which JSON kind the tests expect: a key ending in "UpgradeLevel" holds an
// integer, any other a boolean. "PotatoUpgradeLevel" is therefore an integer, while
// "GameUpgradeHelpCompleted" is a boolean although it contains "Upgrade". A new field whose name
// breaks this pattern would be checked as the wrong kind.
bool IsIntField(const std::string& key) {
  const std::string suffix = "UpgradeLevel";
  // The size test has to come first, since it keeps the unsigned subtraction from wrapping for
  // keys shorter than the 12-letter suffix. For "HoneyUpgradeLevel", 17 letters long, the
  // comparison starts at position 5. The bare suffix alone does not count as an integer field.
  return key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The area is a zero-based index that also selects the entry in kGolden, so area 0 goes with
// BROTHMERE1_DATA and area 7 with BROTHMERE8_DATA. The result of ForArea is dereferenced at once,
// so the index must be one that has a record; the tests here pass 0 to 7.
AreaRecord Record(int area, int levels = 2) {
  AreaRecord r = *AreaRecord::ForArea(area);
  // The number of levels must be set before JSON is read, because reading fills the levels already
  // there and limits unlockedLevel to their number. With the default of two levels, an
  // unlockedLevel of 2 is the highest that reads back unchanged.
  r->levelInfo.resize(static_cast<size_t>(levels));
  return r;
}

// A record's JSON with every added field set to a value of its own.
dw::Json EveryFieldSet(int area) {
  // Starting from the record's own output keeps AreaLevelData and the key order as the record
  // writes them, so the assignments below replace existing values. A listed key that the class
  // does not have would be added here and then show up as a difference in the round-trip
  // comparison.
  dw::Json j = Record(area).getJsonObject();
  int n = 0;
  for (const std::string& key : kGolden[static_cast<size_t>(area)].second) {
    // Counting up before use makes the first value 1, because a 0 would look the same as a field
    // that was not read. Integers get their position and booleans are false at every third
    // position. In area 0, PotatoChipFryerUpgradeLevel gets 10, SuperPotatoChipFryerPurchased at
    // position 11 gets true and GameStartHelpCompleted at position 12 gets false.
    ++n;
    if (IsIntField(key))
      j[key] = n;
    else
      j[key] = (n % 3 != 0);
  }
  // This value lies in the nested base object, so a round trip also covers the base. It is
  // non-zero to differ from the default, and equals the level count of Record(area), so it is not
  // clamped.
  j["AreaLevelData"]["unlockedLevel"] = 2;
  return j;
}

// The parameter is the zero-based area index. Adding WithParamInterface to the shared fixture
// gives the tests GetParam() while RecordTest itself stays usable for the plain TEST_F cases
// further down.
class AreaClassTest : public RecordTest, public ::testing::WithParamInterface<int> {};

// The key list is compared as a whole and in order, so a missing, additional or moved field fails.
// Code that adds a field to a record class must put it at the same place in kGolden.
TEST_P(AreaClassTest, WritesTheBaseFirstThenEveryFieldInOrder) {
  const int area = GetParam();
  // A fatal check is used because the lines below index kGolden with the area; a table with fewer
  // entries would otherwise be read past its end.
  ASSERT_EQ(kGolden.size(), 8u);
  dw::Json j = Record(area).getJsonObject();
  // AreaLevelData is put in front by hand because kGolden lists just the keys that follow it.
  std::vector<std::string> expected = {"AreaLevelData"};
  for (const std::string& k : kGolden[static_cast<size_t>(area)].second) expected.push_back(k);
  EXPECT_EQ(Keys(j), expected) << kGolden[static_cast<size_t>(area)].first;
  // The nested object has to equal what the base part writes by itself. The second record is built
  // the same way as the first, so both hold the same defaults.
  EXPECT_EQ(j["AreaLevelData"], Record(area).base().getJsonObject());
  for (const std::string& k : kGolden[static_cast<size_t>(area)].second) {
    // The kind is checked on a fresh record, where the number 0 and the boolean false could easily
    // be mixed up. Both stand for "unset", but reading rejects one in place of the other.
    if (IsIntField(k))
      EXPECT_TRUE(j[k].is_number_integer()) << k;
    else
      EXPECT_TRUE(j[k].is_boolean()) << k;
  }
  EXPECT_EQ(Keys(j).back(), "IsAreaUnlockEffectPlayed");
}

// The first pass reads JSON prepared by the test; the second reads what the record itself wrote.
// Together they show that a save can be loaded and written repeatedly without a value changing.
TEST_P(AreaClassTest, EveryFieldReadsBackIntoARecordOfTheSameClass) {
  const int area = GetParam();
  const dw::Json written = EveryFieldSet(area);
  AreaRecord r = Record(area);
  r.setJsonObject(written.dump());
  EXPECT_EQ(r.getJsonObject(), written);
  // The JSON comparison covers the output, and this checks that the nested value also reached the
  // member that other code reads through the arrow operator.
  EXPECT_EQ(r->unlockedLevel, 2);

  AreaRecord again = Record(area);
  again.setJsonObject(r.getJsonObject().dump());
  EXPECT_EQ(again.getJsonObject(), written);
}

// The record is filled with the prepared values first and then read again from a text without the
// area's own fields. On a fresh record the zeros would prove nothing, since fields left untouched
// would also be zero. Reading therefore resets absent fields instead of merging the text into the
// old state.
TEST_P(AreaClassTest, AFieldMissingFromTheTextReadsAsZeroOrFalse) {
  const int area = GetParam();
  AreaRecord r = Record(area);
  r.setJsonObject(EveryFieldSet(area).dump());
  r.setJsonObject(R"({"AreaLevelData":{"unlockedLevel":1}})");
  dw::Json j = r.getJsonObject();
  for (const std::string& k : kGolden[static_cast<size_t>(area)].second) {
    if (IsIntField(k))
      EXPECT_EQ(j[k], 0) << k;
    else
      EXPECT_EQ(j[k], false) << k;
  }
  EXPECT_EQ(r->unlockedLevel, 1);
}

TEST_P(AreaClassTest, WithoutAreaLevelDataTheBaseReadsAsFromAnEmptyObject) {
  const int area = GetParam();
  // Three levels leave room for an unlockedLevel of 3 and for a changed status at index 1. These
  // values are set before reading so that a reset can be told from a value that was kept.
  AreaRecord r = Record(area, 3);
  r->areaId = area;
  r->unlockedLevel = 3;
  r->levelInfo[1].levelStatus = LEVEL_STATUS::UNLOCKED_PLAYED;
  // The text has no AreaLevelData and contains one key the classes do not know. The unknown key
  // must not make the read fail, and the known flag beside it must still be taken over.
  r.setJsonObject(R"({"IsAreaUnlockEffectPlayed":true,"SomeFutureKey":5})");
  EXPECT_EQ(r->areaId, 0);
  EXPECT_EQ(r->unlockedLevel, 0);
  // Plain numbers of the base fall back to 0, but the levels keep their contents when the text
  // brings no level list. Code that reuses a record for another save must reckon with levels left
  // over from before.
  EXPECT_EQ(r->levelInfo[1].levelStatus, LEVEL_STATUS::UNLOCKED_PLAYED);
  EXPECT_EQ(r.getJsonObject()["IsAreaUnlockEffectPlayed"], true);
}

TEST_P(AreaClassTest, NegativeUpgradeLevelsReadAsZero) {
  const int area = GetParam();
  const std::string& first = kGolden[static_cast<size_t>(area)].second.front();
  // The check makes sure that the first key is an integer field; with a boolean one, -4 would be a
  // value of the wrong kind and throw instead of being clamped.
  ASSERT_TRUE(IsIntField(first));
  AreaRecord r = Record(area);
  r.setJsonObject("{\"" + first + "\":-4}");
  EXPECT_EQ(r.getJsonObject()[first], 0);
  // The log line gives the raw value -4, not the 0 that was stored, and names the general kind
  // "upgrade level" instead of the field's key. One expected text therefore fits all eight areas.
  EXPECT_TRUE(log().Contains("Save value out of range: upgrade level -4")) << log().Dump();
}

// A value of the right kind but out of range is corrected, whereas one of the wrong kind throws.
// The string "3" is not converted to a number, nor the number 1 to true. AreaLevelData may be
// absent, but an array in its place is a fault.
TEST_P(AreaClassTest, AFieldOfTheWrongKindIsAFault) {
  const int area = GetParam();
  const auto& keys = kGolden[static_cast<size_t>(area)].second;
  AreaRecord r = Record(area);
  EXPECT_THROW(r.setJsonObject("{\"" + keys.front() + "\":\"3\"}"), SaveFormatError);
  EXPECT_THROW(r.setJsonObject("{\"" + keys.back() + "\":1}"), SaveFormatError);
  EXPECT_THROW(r.setJsonObject(R"({"AreaLevelData":[]})"), SaveFormatError);
}

// Range excludes its end, so the areas are 0 to 7, matching the eight entries of kGolden. Each
// TEST_P above runs once per area.
INSTANTIATE_TEST_SUITE_P(Areas, AreaClassTest, ::testing::Range(0, 8));

TEST_F(RecordTest, FieldCountsOfTheEightClasses) {
  // The counts are written out separately from kGolden, so a field dropped from both a class and
  // that table still fails here. One is subtracted from the object's size for AreaLevelData. Area
  // 0 has 10 upgrade levels, 1 super machine, 9 help flags, 1 storage flag, 10 purchases, 10
  // pop-ups and 1 effect flag, which makes 42.
  const std::vector<size_t> counts = {42, 37, 33, 32, 38, 35, 34, 33};
  for (int area = 0; area < 8; ++area)
    EXPECT_EQ(Record(area).getJsonObject().size() - 1, counts[static_cast<size_t>(area)]) << area;
}

TEST_F(RecordTest, OnlyTheFirstAreaHasTheHelpFlags) {
  EXPECT_TRUE(Record(0).getJsonObject().contains("GameStartHelpCompleted"));
  for (int area = 1; area < 8; ++area) {
    dw::Json j = Record(area).getJsonObject();
    for (const std::string& k : Keys(j))
      EXPECT_EQ(k.find("HelpCompleted"), std::string::npos) << area << " " << k;
  }
  // A key that belongs to another area's class is accepted when read but not stored, so it is
  // missing from the next output.
  AreaRecord r = Record(1);
  r.setJsonObject(R"({"GameStartHelpCompleted":true})");
  EXPECT_FALSE(r.getJsonObject().contains("GameStartHelpCompleted"));
}

TEST_F(RecordTest, TheFieldsAreTheRecordClassesOwn) {
  // Index 3 belongs to BROTHMERE4_DATA, because the indices start at 0 and the class names at 1.
  // As() returns a pointer into the record itself: values set through it appear in the record's
  // next JSON.
  AreaRecord r = Record(3);
  BROTHMERE4_DATA* b = r.As<BROTHMERE4_DATA>();
  ASSERT_NE(b, nullptr);
  b->R3_DeefFryerUpgradeLevel = 4;
  b->C4Dec7UnlockPopUpShown = true;
  dw::Json j = r.getJsonObject();
  EXPECT_EQ(j["R3_DeefFryerUpgradeLevel"], 4);
  EXPECT_EQ(j["C4Dec7UnlockPopUpShown"], true);
  // Position 0 holds AreaLevelData, so the class's own fields start at 1.
  EXPECT_EQ(Keys(j)[1], "R3_DeefFryerUpgradeLevel");
  EXPECT_EQ(Keys(j)[2], "R3_PavBhajiMachineUpgradeLevel");
}

}  // namespace
