/*
 * Declares the eight area records from macro field lists, so that a field is named once and its
 * declaration, writing and reading all follow from that entry. Each record has one list for int
 * and one for bool fields; a list takes a macro X and applies it to each name.
 * DISHWOLD_AREA_RECORD uses the lists here to build a class on top of AREA_LEVEL_DATA, and
 * data/BROTHMERE_DATA.cpp applies them again with its own macros. That is why the lists stay
 * defined at the end while the helper macros are removed.
 */
#pragma once
#include <string>

#include "data/AREA_LEVEL_DATA.hpp"
#include "engine/Json.hpp"

// The per-area records: area 0 is BROTHMERE1_DATA, ..., area 7 BROTHMERE8_DATA.
// Each adds its area's upgrade levels, purchased machines, decoratives and
// flags to the common area record. The field lists below are also the JSON
// keys and their order in the save file, letter for letter: never rename or
// reorder an entry. All int fields come before all bool fields.
//
// The records have no virtual operations: whoever serialises one calls the
// operations of the record's own class.

// clang-format off
#define BROTHMERE1_DATA_INTS(X) \
  X(CoconutWaterUpgradeLevel) \
  X(PotatoUpgradeLevel) \
  X(GreenChatiniUpgradeLevel) \
  X(RedSauceUpgradeLevel) \
  X(WaffleUpgradeLevel) \
  X(HoneyUpgradeLevel) \
  X(BerriesUpgradeLevel) \
  X(CoconutMachineUpgradeLevel) \
  X(WaffleMachineUpgradeLevel) \
  X(PotatoChipFryerUpgradeLevel)
// The HelpCompleted flags exist in this record alone, so code that needs them has to reach the
// record of area 0, for example with AreaRecord::As. The ten Purchased flags from
// IsSurfBoardPurchased on are matched, in the same order, by ten UnlockPopUpShown flags.
#define BROTHMERE1_DATA_BOOLS(X) \
  X(SuperPotatoChipFryerPurchased) \
  X(GameStartHelpCompleted) \
  X(GameUpgradeHelpCompleted) \
  X(StorageHelpCompleted) \
  X(DustbinHelpCompleted) \
  X(TimerHelpCompleted) \
  X(HeartHelpCompleted) \
  X(LolliPopHelpCompleted) \
  X(AvatarHelpCompleted) \
  X(CardSelectionHelpCompleted) \
  X(C1ExtraStoragePurchased) \
  X(IsSurfBoardPurchased) \
  X(IsSandCastlePurchased) \
  X(IsMotorBoatPurchased) \
  X(IsBallPurchased) \
  X(IsFishingRodPurchased) \
  X(IsBushPurchased) \
  X(IsTableAndChairPurchased) \
  X(C1Dec8Purchased) \
  X(C1Dec9Purchased) \
  X(C1Dec10Purchased) \
  X(IsSurfBoardUnlockPopUpShown) \
  X(IsSandCastleUnlockPopUpShown) \
  X(IsMotorBoatUnlockPopUpShown) \
  X(IsBallUnlockPopUpShown) \
  X(IsFishingRodUnlockPopUpShown) \
  X(IsBushUnlockPopUpShown) \
  X(IsTableAndChairUnlockPopUpShown) \
  X(C1Dec8UnlockPopUpShown) \
  X(C1Dec9UnlockPopUpShown) \
  X(C1Dec10UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// Entries stand without commas because each expands to a complete declaration or statement with
// its own semicolon. Spellings such as VegPizzaoUpgradeLevel are the stored keys: after a
// correction, an existing save would read as level 0.
#define BROTHMERE2_DATA_INTS(X) \
  X(HotChocolateUpgradeLevel) \
  X(VegPizzaoUpgradeLevel) \
  X(ChickenPizzaUpgradeLevel) \
  X(GarlicBreadUpgradeLevel) \
  X(SaladUpgradeLevel) \
  X(VanillaUpgradeLevel) \
  X(PistaUpgradeLevel) \
  X(BlackCurrentUpgradeLevel) \
  X(DonutUpgradeLevel) \
  X(HotChocolateMachineUpgradeLevel) \
  X(OvenMachineUpgradeLevel) \
  X(DonutFryerUpgradeLevel)
// An entry's list decides its JSON type. Moved to the int list, IsBenchPurchased would be declared
// as int and read with savejson::Int, which does not match the true or false in existing saves.
#define BROTHMERE2_DATA_BOOLS(X) \
  X(SuperOvenPurchased) \
  X(C2ExtraStoragePurchased) \
  X(IsBenchPurchased) \
  X(IsLampPurchased) \
  X(IsNameboardPurchased) \
  X(IsStreetLampPurchased) \
  X(IsC2TableChairPurchased) \
  X(IsFlagPurchased) \
  X(IsBanerPurchased) \
  X(C2Dec8Purchased) \
  X(C2Dec9Purchased) \
  X(C2Dec10Purchased) \
  X(C2Dec11Purchased) \
  X(IsBenchUnlockPopUpShown) \
  X(IsLampUnlockPopUpShown) \
  X(IsNameboardUnlockPopUpShown) \
  X(IsStreetLampUnlockPopUpShown) \
  X(IsC2TableChairUnlockPopUpShown) \
  X(IsFlagUnlockPopUpShown) \
  X(IsBanerUnlockPopUpShown) \
  X(C2Dec8UnlockPopUpShown) \
  X(C2Dec9UnlockPopUpShown) \
  X(C2Dec10UnlockPopUpShown) \
  X(C2Dec11UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// Each line but the last ends in a backslash; one on the last line would pull the following line
// into the macro. A // comment cannot stand between entries, since the backslash would extend it
// over the rest of the list.
#define BROTHMERE3_DATA_INTS(X) \
  X(SodaUpgradeLevel) \
  X(FishUpgradeLevel) \
  X(LobsterUpgradeLevel) \
  X(BreadHamUpgradeLevel) \
  X(CheeseUpgradeLevel) \
  X(CustardUpgradeLevel) \
  X(ClampSoupUpgradeLevel) \
  X(PineAppleUpgradeLevel) \
  X(OnionUpgradeLevel) \
  X(GreenMayoUpgradeLevel) \
  X(WhiteMayoUpgradeLevel) \
  X(SodaFreezerUpgradeLevel) \
  X(CustardBowlUpgradeLevel) \
  X(ClampSoupBowlUpgradeLevel) \
  X(GrillMachineUpgradeLevel) \
  X(HamMakerUpgradeLevel)
// The flags are independent of each other. Nothing here ties IsUmbrellaPurchased to
// IsUmbrellaUnlockPopUpShown, so a save may hold them in any combination and is read as it stands.
#define BROTHMERE3_DATA_BOOLS(X) \
  X(SuperGrillPurchased) \
  X(C3ExtraStoragePurchased) \
  X(IsUmbrellaPurchased) \
  X(IsSwimmingTubePurchased) \
  X(IsRecipeBoardPurchased) \
  X(IsHammockPurchased) \
  X(IsBoatPurchased) \
  X(IsMoneyPlantPurchased) \
  X(IsShipWheelPurchased) \
  X(IsUmbrellaUnlockPopUpShown) \
  X(IsSwimmingTubeUnlockPopUpShown) \
  X(IsRecipeBoardUnlockPopUpShown) \
  X(IsHammockUnlockPopUpShown) \
  X(IsBoatUnlockPopUpShown) \
  X(IsMoneyPlantUnlockPopUpShown) \
  X(IsShipWheelUnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// The keys here begin with R3_, while the numbered flags of the same record begin with C4, so a
// key cannot be derived from the area number. R3_DeefFryerUpgradeLevel and SuperDeepFryerPurchased
// also differ in spelling; both are fixed as they are.
#define BROTHMERE4_DATA_INTS(X) \
  X(R3_DeefFryerUpgradeLevel) \
  X(R3_PavBhajiMachineUpgradeLevel) \
  X(R3_IdliMakerUpgradeLevel) \
  X(R3_JuiceMakerUpgradeLevel) \
  X(R3_SamosaAssemblerUpgradeLevel) \
  X(R3_WadaAssemblerUpgradeLevel) \
  X(R3_RedSauceUpgradeLevel) \
  X(R3_BhajiUpgradeLevel) \
  X(R3_PavUpgradeLevel) \
  X(R3_OnionUpgradeLevel) \
  X(R3_GreenchatiniUpgradeLevel) \
  X(R3_SambharUpgradeLevel) \
  X(R3_JuiceUpgradeLevel) \
  X(R3_SamosaUpgradeLevel) \
  X(R3_WadaUpgradeLevel)
// A save written before an entry was added lacks its key and yields false. A new flag therefore
// has to be worded so that false is the right starting state, as with C4Dec1Purchased.
#define BROTHMERE4_DATA_BOOLS(X) \
  X(SuperDeepFryerPurchased) \
  X(R3ExtraStoragePurchased) \
  X(C4Dec1Purchased) \
  X(C4Dec2Purchased) \
  X(C4Dec3Purchased) \
  X(C4Dec4Purchased) \
  X(C4Dec5Purchased) \
  X(C4Dec6Purchased) \
  X(C4Dec7Purchased) \
  X(C4Dec1UnlockPopUpShown) \
  X(C4Dec2UnlockPopUpShown) \
  X(C4Dec3UnlockPopUpShown) \
  X(C4Dec4UnlockPopUpShown) \
  X(C4Dec5UnlockPopUpShown) \
  X(C4Dec6UnlockPopUpShown) \
  X(C4Dec7UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// Similar names are separate levels: C5_FishFryerUpgradeLevel and C5_FishUpgradeLevel do not
// influence each other. When read, a negative level becomes 0, while a level that is too high is
// kept.
#define BROTHMERE5_DATA_INTS(X) \
  X(C5_MelonSodaMachineUpgradeLevel) \
  X(C5_OvenUpgradeLevel) \
  X(C5_FishFryerUpgradeLevel) \
  X(C5_NoodleFryerUpgradeLevel) \
  X(C5_RefrigeratorUpgradeLevel) \
  X(C5_SushiMachineUpgradeLevel) \
  X(C5_GrileUpgradeLevel) \
  X(C5_MelonSodaUpgradeLevel) \
  X(C5_SpongecakeUpgradeLevel) \
  X(C5_SushiUpgradeLevel) \
  X(C5_TentsuyuSauceUpgradeLevel) \
  X(C5_WhiteRadishUpgradeLevel) \
  X(C5_FishUpgradeLevel) \
  X(C5_RamenNoodlesUpgradeLevel) \
  X(C5_ChineseCabbageUpgradeLevel) \
  X(C5_BoiledEggsUpgradeLevel) \
  X(C5_YakitoriUpgradeLevel) \
  X(C5_CoffeeJellyUpgradeLevel) \
  X(C5_WhippedCreamUpgradeLevel) \
  X(C5_MintLeavesUpgradeLevel)
// SuperFishFryerPurchased stands beside C5_FishFryerUpgradeLevel and is stored on its own; reading
// or writing one leaves the other alone.
#define BROTHMERE5_DATA_BOOLS(X) \
  X(SuperFishFryerPurchased) \
  X(SuperNoodleFryerPurchased) \
  X(C5ExtraStoragePurchased) \
  X(C5Dec1Purchased) \
  X(C5Dec2Purchased) \
  X(C5Dec3Purchased) \
  X(C5Dec4Purchased) \
  X(C5Dec5Purchased) \
  X(C5Dec6Purchased) \
  X(C5Dec7Purchased) \
  X(C5Dec1UnlockPopUpShown) \
  X(C5Dec2UnlockPopUpShown) \
  X(C5Dec3UnlockPopUpShown) \
  X(C5Dec4UnlockPopUpShown) \
  X(C5Dec5UnlockPopUpShown) \
  X(C5Dec6UnlockPopUpShown) \
  X(C5Dec7UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// A name must not repeat a member of AREA_LEVEL_DATA. An entry called ExtraTip would compile but
// hide the inherited field, and the two values would be saved separately, one inside
// "AreaLevelData" and one beside it.
#define BROTHMERE6_DATA_INTS(X) \
  X(C6_BeerMachineUpgradeLevel) \
  X(C6_BurgerMachineUpgradeLevel) \
  X(C6_HotDogMachineUpgradeLevel) \
  X(C6_FriedChickenMachineUpgradeLevel) \
  X(C6_BeerUpgradeLevel) \
  X(C6_BurgerUpgradeLevel) \
  X(C6_HotDogUpgradeLevel) \
  X(C6_FriedChickenUpgradeLevel) \
  X(C6_FriesUpgradeLevel) \
  X(C6_CokeUpgradeLevel) \
  X(C6_PestryMangoUpgradeLevel) \
  X(C6_PestryChocolateUpgradeLevel) \
  X(C6_PestryStrawberryUpgradeLevel) \
  X(C6_IceCreamMangoUpgradeLevel) \
  X(C6_IceCreamChocolateUpgradeLevel) \
  X(C6_IceCreamStrawberryUpgradeLevel)
// IsAreaUnlockEffectPlayed ends all eight flag lists, yet it is a separate field of each class and
// not part of AREA_LEVEL_DATA. Code holding only AreaRecord::base() cannot reach it and needs the
// record's own class.
#define BROTHMERE6_DATA_BOOLS(X) \
  X(SuperBurgerPurchased) \
  X(SuperHotDogPurchased) \
  X(SuperFriedChickenPurchased) \
  X(C6ExtraStoragePurchased) \
  X(C6Dec1Purchased) \
  X(C6Dec2Purchased) \
  X(C6Dec3Purchased) \
  X(C6Dec4Purchased) \
  X(C6Dec5Purchased) \
  X(C6Dec6Purchased) \
  X(C6Dec7Purchased) \
  X(C6Dec1UnlockPopUpShown) \
  X(C6Dec2UnlockPopUpShown) \
  X(C6Dec3UnlockPopUpShown) \
  X(C6Dec4UnlockPopUpShown) \
  X(C6Dec5UnlockPopUpShown) \
  X(C6Dec6UnlockPopUpShown) \
  X(C6Dec7UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// Dropping an entry loses its data for good: the reader no longer asks for the key, and the next
// save is written from the lists alone.
#define BROTHMERE7_DATA_INTS(X) \
  X(C7_CocktailMachineUpgradeLevel) \
  X(C7_ChurosMachineUpgradeLevel) \
  X(C7_TacoMachineUpgradeLevel) \
  X(C7_TacoUpgradeLevel) \
  X(C7_VegUpgradeLevel) \
  X(C7_ChickenUpgradeLevel) \
  X(C7_SaladUpgradeLevel) \
  X(C7_ChurosUpgradeLevel) \
  X(C7_CaramelUpgradeLevel) \
  X(C7_ChocolateUpgradeLevel) \
  X(C7_NachosUpgradeLevel) \
  X(C7_SalasaUpgradeLevel) \
  X(C7_MayoUpgradeLevel) \
  X(C7_QuesadillaUpgradeLevel) \
  X(C7_CocktailUpgradeLevel) \
  X(C7_CherryUpgradeLevel)
// Reading assigns each listed field even when its key is absent. A record with SuperTacoPurchased
// set to true goes back to false when it reads text without that key, so JSON cannot be used to
// update just a few fields.
#define BROTHMERE7_DATA_BOOLS(X) \
  X(SuperTacoPurchased) \
  X(SuperChurosPurchased) \
  X(C7ExtraStoragePurchased) \
  X(C7Dec1Purchased) \
  X(C7Dec2Purchased) \
  X(C7Dec3Purchased) \
  X(C7Dec4Purchased) \
  X(C7Dec5Purchased) \
  X(C7Dec6Purchased) \
  X(C7Dec7Purchased) \
  X(C7Dec1UnlockPopUpShown) \
  X(C7Dec2UnlockPopUpShown) \
  X(C7Dec3UnlockPopUpShown) \
  X(C7Dec4UnlockPopUpShown) \
  X(C7Dec5UnlockPopUpShown) \
  X(C7Dec6UnlockPopUpShown) \
  X(C7Dec7UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// A further area needs two lists named exactly after its class plus _INTS and _BOOLS, a
// DISHWOLD_AREA_RECORD line below and a DISHWOLD_AREA_RECORD_JSON line in the .cpp. AreaRecord's
// Variant and ForArea and the constant kAreaCount have to grow with it.
#define BROTHMERE8_DATA_INTS(X) \
  X(C8_WineMachineUpgradeLevel) \
  X(C8_DuckFryerMachineUpgradeLevel) \
  X(C8_OvenMachineUpgradeLevel) \
  X(C8_SherryUpgradeLevel) \
  X(C8_DuckUpgradeLevel) \
  X(C8_PotatoUpgradeLevel) \
  X(C8_SaladUpgradeLevel) \
  X(C8_RatatouilleUpgradeLevel) \
  X(C8_PastaUpgradeLevel) \
  X(C8_RiceUpgradeLevel) \
  X(C8_BlueberryUpgradeLevel) \
  X(C8_StrawberryUpgradeLevel) \
  X(C8_ChocolateUpgradeLevel) \
  X(C8_CremeBruleeUpgradeLevel) \
  X(C8_EclairUpgradeLevel) \
  X(C8_CroissantUpgradeLevel)
// The same name twice within one record does not compile, while different records may share one.
// The names j, node and base are unsuitable for entries, because the generated functions use them
// for a parameter or local variables, which would hide the field.
#define BROTHMERE8_DATA_BOOLS(X) \
  X(SuperDuckFryerPurchased) \
  X(C8ExtraStoragePurchased) \
  X(C8Dec1Purchased) \
  X(C8Dec2Purchased) \
  X(C8Dec3Purchased) \
  X(C8Dec4Purchased) \
  X(C8Dec5Purchased) \
  X(C8Dec6Purchased) \
  X(C8Dec7Purchased) \
  X(C8Dec1UnlockPopUpShown) \
  X(C8Dec2UnlockPopUpShown) \
  X(C8Dec3UnlockPopUpShown) \
  X(C8Dec4UnlockPopUpShown) \
  X(C8Dec5UnlockPopUpShown) \
  X(C8Dec6UnlockPopUpShown) \
  X(C8Dec7UnlockPopUpShown) \
  X(IsAreaUnlockEffectPlayed)

// clang-format on

#define DISHWOLD_AREA_INT_FIELD(name) int name = 0;
// The initialisers let a new record start with level 0 and every flag false. Both field macros are
// expanded only where DISHWOLD_AREA_RECORD is used, so they must stay defined until after the last
// record.
#define DISHWOLD_AREA_BOOL_FIELD(name) bool name = false;

// getJsonObject: {"AreaLevelData": the base record, then every field in order}.
// setJsonObject: every field from its key (absent: 0 or false); the base
// record from "AreaLevelData" (absent: as from an empty object).
// clang-format off
#define DISHWOLD_AREA_RECORD(Record)                \
  class Record : public AREA_LEVEL_DATA {           \
   public:                                          \
    Record##_INTS(DISHWOLD_AREA_INT_FIELD)          \
    Record##_BOOLS(DISHWOLD_AREA_BOOL_FIELD)        \
                                                    \
    dw::Json getJsonObject() const;                 \
    void setJsonObject(const std::string& jsonStr); \
    void setJsonNode(const dw::Json& node);         \
  };
// clang-format on

DISHWOLD_AREA_RECORD(BROTHMERE1_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE2_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE3_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE4_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE5_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE6_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE7_DATA)
DISHWOLD_AREA_RECORD(BROTHMERE8_DATA)

#undef DISHWOLD_AREA_RECORD
#undef DISHWOLD_AREA_INT_FIELD
#undef DISHWOLD_AREA_BOOL_FIELD
