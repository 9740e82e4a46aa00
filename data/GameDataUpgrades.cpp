/*
 * Finds the one stored field behind a food, machine or decorative id, then reads or changes it for
 * GameData. Constant tables pair ids with pointers to members, one table per area and kind; a
 * visitor tries the eight tables of a kind in turn and checks that the record is of the matching
 * class. The GameData methods fetch a record by area index, hand it to a lookup and read a null
 * field as level 0, not purchased or nothing to change. SetDecorativeUnlockPopUpShown calls
 * saveData() itself; the other setters here leave saving to their callers.
 */
#include <string>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Log.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

// Which stored field an id reads and changes. These tables are part of the
// meaning of the save file: an id reaches exactly one field of its own
// area's record class, and never a field of another area's record.
namespace {

// Holds a pointer to member, not an address, so one constant table serves any instance of Record;
// the lookup applies it later as record.*field. Field is int for upgrade levels and bool for
// purchases, and the compiler rejects an entry whose member has the other type or sits in another
// record class.
template <class Id, class Record, class Field>
struct Entry {
  Id id;
  Field Record::*field;
};

using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;
using D = DecorativeId;

template <class Record>
using FoodEntry = Entry<I, Record, int>;
template <class Record>
using MachineEntry = Entry<K, Record, int>;
template <class Record>
using PurchaseEntry = Entry<K, Record, bool>;

// Both flags of a decorative share one entry, so the purchase and popup queries find it with the
// same search and differ in the member they pick. Each entry must name two flags of the same
// decorative, since DecorField trusts the pairing.
template <class Record>
struct DecorEntry {
  D id;
  bool Record::*purchased;
  bool Record::*popUpShown;
};

using B1 = BROTHMERE1_DATA;
using B2 = BROTHMERE2_DATA;
using B3 = BROTHMERE3_DATA;
using B4 = BROTHMERE4_DATA;
using B5 = BROTHMERE5_DATA;
using B6 = BROTHMERE6_DATA;
using B7 = BROTHMERE7_DATA;
using B8 = BROTHMERE8_DATA;

// ---- food upgrade levels, by INGREDIENTS_IDS value

const FoodEntry<B1> kFoods1[] = {
    {I::Coconut, &B1::CoconutWaterUpgradeLevel}, {I::Potato, &B1::PotatoUpgradeLevel},   {I::Red_Sauce, &B1::RedSauceUpgradeLevel},
    {I::Green_Chatani, &B1::GreenChatiniUpgradeLevel}, {I::Waffle, &B1::WaffleUpgradeLevel},   {I::Honey, &B1::HoneyUpgradeLevel},
    {I::Berries, &B1::BerriesUpgradeLevel},
};
// The pairing is by entry, not by spelling: Doughnut reaches DonutUpgradeLevel and Veg_pizza
// reaches VegPizzaoUpgradeLevel. Order within a table has no effect on the result, because the
// search compares ids and not positions.
const FoodEntry<B2> kFoods2[] = {
    {I::Hot_chocolate, &B2::HotChocolateUpgradeLevel}, {I::Veg_pizza, &B2::VegPizzaoUpgradeLevel},  {I::Garlic_bread, &B2::GarlicBreadUpgradeLevel},
    {I::Salad, &B2::SaladUpgradeLevel},       {I::Chicken_pizza, &B2::ChickenPizzaUpgradeLevel}, {I::Vanilla, &B2::VanillaUpgradeLevel},
    {I::Pista, &B2::PistaUpgradeLevel},       {I::BlackCurrent, &B2::BlackCurrentUpgradeLevel}, {I::Doughnut, &B2::DonutUpgradeLevel},
};
const FoodEntry<B3> kFoods3[] = {
    {I::Soda, &B3::SodaUpgradeLevel},     {I::Fish, &B3::FishUpgradeLevel},       {I::Lobster, &B3::LobsterUpgradeLevel},
    {I::Bread_Ham, &B3::BreadHamUpgradeLevel}, {I::Cheese, &B3::CheeseUpgradeLevel},     {I::Custard, &B3::CustardUpgradeLevel},
    {I::Clamp_soup, &B3::ClampSoupUpgradeLevel}, {I::Pineapple, &B3::PineAppleUpgradeLevel}, {I::Onion, &B3::OnionUpgradeLevel},
    {I::GreenMayo, &B3::GreenMayoUpgradeLevel}, {I::WhiteMayo, &B3::WhiteMayoUpgradeLevel},
};
// The R3_ ids belong to B4, the class that UnlockEffectField uses for area index 3, so the digit
// in these ids is not the digit of the record class. From the next table on, the C5_ to C8_
// prefixes do match B5 to B8.
const FoodEntry<B4> kFoods4[] = {
    {I::R3_Raw_Samosa, &B4::R3_SamosaUpgradeLevel},  {I::R3_Raw_Wada, &B4::R3_WadaUpgradeLevel},          {I::R3_Red_sauce, &B4::R3_RedSauceUpgradeLevel},
    {I::R3_Pav, &B4::R3_PavUpgradeLevel},     {I::R3_Onion, &B4::R3_OnionUpgradeLevel},         {I::R3_Green_Chatani, &B4::R3_GreenchatiniUpgradeLevel},
    {I::R3_Sambhar, &B4::R3_SambharUpgradeLevel}, {I::R3_Juice, &B4::R3_JuiceUpgradeLevel},         {I::R3_Bhaji, &B4::R3_BhajiUpgradeLevel},
};
const FoodEntry<B5> kFoods5[] = {
    {I::C5_MelonSoda, &B5::C5_MelonSodaUpgradeLevel},      {I::C5_Spongecake, &B5::C5_SpongecakeUpgradeLevel},
    {I::C5_Sushi, &B5::C5_SushiUpgradeLevel},          {I::C5_TentsuyuSauce, &B5::C5_TentsuyuSauceUpgradeLevel},
    {I::C5_WhiteRadish, &B5::C5_WhiteRadishUpgradeLevel},    {I::C5_Fish, &B5::C5_FishUpgradeLevel},
    {I::C5_RamenNoodles, &B5::C5_RamenNoodlesUpgradeLevel},   {I::C5_ChineseCabbage, &B5::C5_ChineseCabbageUpgradeLevel},
    {I::C5_BoiledEggs, &B5::C5_BoiledEggsUpgradeLevel},     {I::C5_Yakitori, &B5::C5_YakitoriUpgradeLevel},
    {I::C5_CoffeeJelly, &B5::C5_CoffeeJellyUpgradeLevel},    {I::C5_WhippedCream, &B5::C5_WhippedCreamUpgradeLevel},
    {I::C5_MintLeaves, &B5::C5_MintLeavesUpgradeLevel},
};
// The one-letter endings are spelled out in the fields: C6_Pestry_M reaches
// C6_PestryMangoUpgradeLevel, _C the chocolate field and _S the strawberry field. The C6_IceCream
// ids follow the same scheme.
const FoodEntry<B6> kFoods6[] = {
    {I::C6_Beer, &B6::C6_BeerUpgradeLevel},              {I::C6_Burger, &B6::C6_BurgerUpgradeLevel},
    {I::C6_HotDog, &B6::C6_HotDogUpgradeLevel},            {I::C6_FriedChicken, &B6::C6_FriedChickenUpgradeLevel},
    {I::C6_Fries, &B6::C6_FriesUpgradeLevel},             {I::C6_Coke, &B6::C6_CokeUpgradeLevel},
    {I::C6_Pestry_M, &B6::C6_PestryMangoUpgradeLevel},       {I::C6_Pestry_C, &B6::C6_PestryChocolateUpgradeLevel},
    {I::C6_Pestry_S, &B6::C6_PestryStrawberryUpgradeLevel},  {I::C6_IceCream_M, &B6::C6_IceCreamMangoUpgradeLevel},
    {I::C6_IceCream_C, &B6::C6_IceCreamChocolateUpgradeLevel}, {I::C6_IceCream_S, &B6::C6_IceCreamStrawberryUpgradeLevel},
};
const FoodEntry<B7> kFoods7[] = {
    {I::C7_Taco, &B7::C7_TacoUpgradeLevel},       {I::C7_Veg, &B7::C7_VegUpgradeLevel},      {I::C7_Chicken, &B7::C7_ChickenUpgradeLevel},
    {I::C7_Salad, &B7::C7_SaladUpgradeLevel},      {I::C7_Churos, &B7::C7_ChurosUpgradeLevel},   {I::C7_Caramel, &B7::C7_CaramelUpgradeLevel},
    {I::C7_Chocolate, &B7::C7_ChocolateUpgradeLevel},  {I::C7_Nachos, &B7::C7_NachosUpgradeLevel},   {I::C7_Salasa, &B7::C7_SalasaUpgradeLevel},
    {I::C7_Mayo, &B7::C7_MayoUpgradeLevel},       {I::C7_Quesadilla, &B7::C7_QuesadillaUpgradeLevel}, {I::C7_Coctail, &B7::C7_CocktailUpgradeLevel},
    {I::C7_Cherry, &B7::C7_CherryUpgradeLevel},
};
const FoodEntry<B8> kFoods8[] = {
    {I::C8_Sherry, &B8::C8_SherryUpgradeLevel},      {I::C8_Duck, &B8::C8_DuckUpgradeLevel},        {I::C8_Potato, &B8::C8_PotatoUpgradeLevel},
    {I::C8_Salad, &B8::C8_SaladUpgradeLevel},       {I::C8_Ratatouille, &B8::C8_RatatouilleUpgradeLevel}, {I::C8_Rice, &B8::C8_RiceUpgradeLevel},
    {I::C8_Pasta, &B8::C8_PastaUpgradeLevel},       {I::C8_Bluberry, &B8::C8_BlueberryUpgradeLevel},   {I::C8_Strawberry, &B8::C8_StrawberryUpgradeLevel},
    {I::C8_Chocolate, &B8::C8_ChocolateUpgradeLevel},   {I::C8_CremeBrulee, &B8::C8_CremeBruleeUpgradeLevel}, {I::C8_Eclair, &B8::C8_EclairUpgradeLevel},
    {I::C8_Croissant, &B8::C8_CroissantUpgradeLevel},
};

// ---- machine upgrade levels, by MACHINE_IDS value

const MachineEntry<B1> kMachines1[] = {
    {K::COCONUT_MACHINE, &B1::CoconutMachineUpgradeLevel}, {K::POTATO_CHIP_FRYER, &B1::PotatoChipFryerUpgradeLevel}, {K::WAFFLE_FRYER, &B1::WaffleMachineUpgradeLevel},
};
// Machine tables use the same MACHINE_IDS type as the purchase tables further down, but hold int
// levels. An id listed only among the purchases has no level field, so GetMachineUpgradeLevel
// returns 0 for it and logs nothing about a foreign record.
const MachineEntry<B2> kMachines2[] = {
    {K::Hot_chocolate_maker, &B2::HotChocolateMachineUpgradeLevel}, {K::Oven, &B2::OvenMachineUpgradeLevel}, {K::Doughnut_maker, &B2::DonutFryerUpgradeLevel},
};
const MachineEntry<B3> kMachines3[] = {
    {K::Soda_Freezer, &B3::SodaFreezerUpgradeLevel},   {K::Custard_Bowl, &B3::CustardBowlUpgradeLevel}, {K::Clamp_Soup_Bowl, &B3::ClampSoupBowlUpgradeLevel},
    {K::Grill_Machine, &B3::GrillMachineUpgradeLevel},  {K::Ham_Maker, &B3::HamMakerUpgradeLevel},
};
const MachineEntry<B4> kMachines4[] = {
    {K::R3_JUICER, &B4::R3_JuiceMakerUpgradeLevel},      {K::R3_DEEP_FRYER, &B4::R3_DeefFryerUpgradeLevel},
    {K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, &B4::R3_SamosaAssemblerUpgradeLevel}, {K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, &B4::R3_WadaAssemblerUpgradeLevel},
    {K::R3_PAV_BHAJI_MACHINE, &B4::R3_PavBhajiMachineUpgradeLevel}, {K::R3_IDLIMAKER, &B4::R3_IdliMakerUpgradeLevel},
};
const MachineEntry<B5> kMachines5[] = {
    {K::C5_MELON_SODA_MACHINE, &B5::C5_MelonSodaMachineUpgradeLevel}, {K::C5_OVEN_MACHINE, &B5::C5_OvenUpgradeLevel},
    {K::C5_SUSHI_MACHINE, &B5::C5_SushiMachineUpgradeLevel},     {K::C5_FISH_FRYER, &B5::C5_FishFryerUpgradeLevel},
    {K::C5_GRILE_MACHINE, &B5::C5_GrileUpgradeLevel},            {K::C5_NOODLE_FRYER, &B5::C5_NoodleFryerUpgradeLevel},
    {K::C5_REFRIGERATOR, &B5::C5_RefrigeratorUpgradeLevel},
};
const MachineEntry<B6> kMachines6[] = {
    {K::C6_BEER_MACHINE, &B6::C6_BeerMachineUpgradeLevel},    {K::C6_BURGER_MACHINE, &B6::C6_BurgerMachineUpgradeLevel},
    {K::C6_HOTDOG_MACHINE, &B6::C6_HotDogMachineUpgradeLevel},  {K::C6_FRIEDCHICKEN_MACHINE, &B6::C6_FriedChickenMachineUpgradeLevel},
};
const MachineEntry<B7> kMachines7[] = {
    {K::C7_COCKTAIL_MACHINE, &B7::C7_CocktailMachineUpgradeLevel}, {K::C7_TACO_MACHINE, &B7::C7_TacoMachineUpgradeLevel},
    {K::C7_CHUROS_MACHINE, &B7::C7_ChurosMachineUpgradeLevel},
};
const MachineEntry<B8> kMachines8[] = {
    {K::C8_WINE_MAKER, &B8::C8_WineMachineUpgradeLevel}, {K::C8_DUCK_FRYER, &B8::C8_DuckFryerMachineUpgradeLevel},
    {K::C8_Oven, &B8::C8_OvenMachineUpgradeLevel},
};

// ---- purchasable machines (super machines and extra shelves), by MACHINE_IDS value

const PurchaseEntry<B1> kPurchases1[] = {{K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER, &B1::SuperPotatoChipFryerPurchased}, {K::C1_EXTRA_STORAGE, &B1::C1ExtraStoragePurchased}};
// A purchase is a plain yes or no, kept apart from the upgrade levels. An id that should also
// survive a store restore needs a case in IsRestorable as well as its entry here.
const PurchaseEntry<B2> kPurchases2[] = {{K::C2_SUPER_OVEN_FOR_DEVELOPER, &B2::SuperOvenPurchased}, {K::C2_EXTRA_STORAGE, &B2::C2ExtraStoragePurchased}};
const PurchaseEntry<B3> kPurchases3[] = {{K::C3_SUPER_GRILL_FOR_DEVELOPER, &B3::SuperGrillPurchased}, {K::C3_EXTRA_STORAGE, &B3::C3ExtraStoragePurchased}};
const PurchaseEntry<B4> kPurchases4[] = {{K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER, &B4::SuperDeepFryerPurchased}, {K::R3_EXTRA_STORAGE, &B4::R3ExtraStoragePurchased}};
const PurchaseEntry<B5> kPurchases5[] = {
    {K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER, &B5::SuperFishFryerPurchased}, {K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER, &B5::SuperNoodleFryerPurchased}, {K::C5_EXTRA_STORAGE, &B5::C5ExtraStoragePurchased}};
const PurchaseEntry<B6> kPurchases6[] = {{K::C6_EXTRA_STORAGE, &B6::C6ExtraStoragePurchased},
                                     {K::C6_SUPER_BURGER_MACHINE_FOR_DEVELOPER, &B6::SuperBurgerPurchased},
                                     {K::C6_SUPER_HOTDOG_MACHINE_FOR_DEVELOPER, &B6::SuperHotDogPurchased},
                                     {K::C6_SUPER_FRIEDCHICKEN_MACHINE_FOR_DEVELOPER, &B6::SuperFriedChickenPurchased}};
const PurchaseEntry<B7> kPurchases7[] = {
    {K::C7_EXTRA_STORAGE, &B7::C7ExtraStoragePurchased}, {K::C7_SUPER_TACO_MACHINE_FOR_DEVELOPER, &B7::SuperTacoPurchased}, {K::C7_SUPER_CHUROS_MACHINE_FOR_DEVELOPER, &B7::SuperChurosPurchased}};
const PurchaseEntry<B8> kPurchases8[] = {{K::C8_EXTRA_STORAGE, &B8::C8ExtraStoragePurchased}, {K::C8_SUPER_DUCK_FRYER_FOR_DEVELOPER, &B8::SuperDuckFryerPurchased}};

// ---- restaurant decoratives, by DecorativeId value

#define DW_NAMED_DECOR(R, name) {D::name, &R::Is##name##Purchased, &R::Is##name##UnlockPopUpShown}
// The id and the field prefix are given separately because they are spelled differently: (B1,
// C1_DEC8, C1Dec8) becomes {D::C1_DEC8, &B1::C1Dec8Purchased, &B1::C1Dec8UnlockPopUpShown}. The
// named form above can build all three from one word.
#define DW_NUMBERED_DECOR(R, id, prefix) {D::id, &R::prefix##Purchased, &R::prefix##UnlockPopUpShown}

const DecorEntry<B1> kDecor1[] = {
    DW_NAMED_DECOR(B1, SurfBoard),     DW_NAMED_DECOR(B1, SandCastle), DW_NAMED_DECOR(B1, MotorBoat),
    DW_NAMED_DECOR(B1, Ball),          DW_NAMED_DECOR(B1, FishingRod), DW_NAMED_DECOR(B1, Bush),
    DW_NAMED_DECOR(B1, TableAndChair), DW_NUMBERED_DECOR(B1, C1_DEC8, C1Dec8), DW_NUMBERED_DECOR(B1, C1_DEC9, C1Dec9),
    DW_NUMBERED_DECOR(B1, C1_DEC10, C1Dec10),
};
const DecorEntry<B2> kDecor2[] = {
    DW_NAMED_DECOR(B2, Bench),           DW_NAMED_DECOR(B2, Lamp),        DW_NAMED_DECOR(B2, Nameboard),
    DW_NAMED_DECOR(B2, StreetLamp),     DW_NAMED_DECOR(B2, C2TableChair), DW_NAMED_DECOR(B2, Flag),
    DW_NAMED_DECOR(B2, Baner),          DW_NUMBERED_DECOR(B2, C2_DEC8, C2Dec8),  DW_NUMBERED_DECOR(B2, C2_DEC9, C2Dec9),
    DW_NUMBERED_DECOR(B2, C2_DEC10, C2Dec10),     DW_NUMBERED_DECOR(B2, C2_DEC11, C2Dec11),
};
const DecorEntry<B3> kDecor3[] = {
    DW_NAMED_DECOR(B3, Umbrella), DW_NAMED_DECOR(B3, SwimmingTube), DW_NAMED_DECOR(B3, RecipeBoard),
    DW_NAMED_DECOR(B3, Hammock),  DW_NAMED_DECOR(B3, Boat),         DW_NAMED_DECOR(B3, MoneyPlant),
    DW_NAMED_DECOR(B3, ShipWheel),
};
// The area must be passed as a literal digit, since it is pasted into the names: area 4 gives
// C4_DEC1 with C4Dec1Purchased, and so on up to C4_DEC7. Decoratives of B4 thus use the C4_ prefix
// although its foods use R3_.
#define DW_SEVEN_DECOR(R, area)                                                                     \
  DW_NUMBERED_DECOR(R, C##area##_DEC1, C##area##Dec1), DW_NUMBERED_DECOR(R, C##area##_DEC2, C##area##Dec2), \
      DW_NUMBERED_DECOR(R, C##area##_DEC3, C##area##Dec3), DW_NUMBERED_DECOR(R, C##area##_DEC4, C##area##Dec4), \
      DW_NUMBERED_DECOR(R, C##area##_DEC5, C##area##Dec5), DW_NUMBERED_DECOR(R, C##area##_DEC6, C##area##Dec6), \
      DW_NUMBERED_DECOR(R, C##area##_DEC7, C##area##Dec7)
const DecorEntry<B4> kDecor4[] = {DW_SEVEN_DECOR(B4, 4)};
const DecorEntry<B5> kDecor5[] = {DW_SEVEN_DECOR(B5, 5)};
const DecorEntry<B6> kDecor6[] = {DW_SEVEN_DECOR(B6, 6)};
const DecorEntry<B7> kDecor7[] = {DW_SEVEN_DECOR(B7, 7)};
const DecorEntry<B8> kDecor8[] = {DW_SEVEN_DECOR(B8, 8)};
#undef DW_SEVEN_DECOR
#undef DW_NUMBERED_DECOR
#undef DW_NAMED_DECOR

// The entry of `id` in one area's table, or nullptr.
template <class E, size_t N, class Id>
const E* FindIn(const E (&table)[N], Id id) {
  // A linear search over a handful of entries; the array size N is deduced, so adding a row needs
  // no other change. If an id stood twice in a table, the first row would win.
  for (const E& e : table)
    if (e.id == id) return &e;
  return nullptr;
}

// Whether `id` is in the area's table; on a hit, `record` must be of that
// area's class for `found` to be called with the record and the entry.
template <class Record, class E, size_t N, class Id, class F>
bool Visit(AreaRecord* record, const E (&table)[N], Id id, const char* what, F&& found) {
  // The result says whether this table holds the id, not whether found ran. It is true for a null
  // or foreign record too, which stops the chain of || in DW_VISIT_ALL. For example, C5_Fish with
  // a B1 record misses tables 1 to 4, hits table 5, gets no B5 from the record, is logged and
  // leaves the caller's field null.
  const E* entry = FindIn(table, id);
  if (!entry) return false;
  Record* typed = record ? record->As<Record>() : nullptr;
  if (typed) {
    found(*typed, *entry);
  } else if (record) {
    // The key is made of the kind and the id but not the record's area, so the same id met again
    // with a record of yet another area falls under the same message. A null record is not
    // reported here; AreaAt has already logged the bad index.
    const std::string number = std::to_string(static_cast<int>(id));
    dw::Log::Once(dw::LogLevel::Error, std::string("foreign id ") + what + " " + number,
                  std::string(what) + " " + number + " belongs to another area than the record of area " +
                      std::to_string(record->recordArea()) + "; ignored");
  }
  return true;
}

// Runs `found(record, entry)` for the entry of `id`, whichever area's table holds it.
#define DW_VISIT_ALL(tables, record, id, what, found)           \
  (Visit<B1>(record, tables##1, id, what, found) ||             \
   Visit<B2>(record, tables##2, id, what, found) ||             \
   Visit<B3>(record, tables##3, id, what, found) ||             \
   Visit<B4>(record, tables##4, id, what, found) ||             \
   Visit<B5>(record, tables##5, id, what, found) ||             \
   Visit<B6>(record, tables##6, id, what, found) ||             \
   Visit<B7>(record, tables##7, id, what, found) || Visit<B8>(record, tables##8, id, what, found))

// Returns the address of the level inside the record, or nullptr when the id is in no table, the
// record is null or it belongs to another area. The pointer leads into an element of
// gameData.areas, so use it at once and do not keep it across a change of that vector.
int* FoodField(AreaRecord* record, I id) {
  int* field = nullptr;
  // The lambda is generic because each area calls it with its own record and entry types, while
  // the field it yields is an int in every table.
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kFoods, record, id, "food", found);
  return field;
}

int* MachineField(AreaRecord* record, K id) {
  int* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kMachines, record, id, "machine", found);
  return field;
}

// Works as MachineField does, but over the purchase tables, so the two accept different sets of
// the same id type. Callers must test for nullptr before reading the flag.
bool* PurchaseField(AreaRecord* record, K id) {
  bool* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kPurchases, record, id, "purchasable machine", found);
  return field;
}

// popUp chooses between the two flags of the entry that was found: true gives popUpShown and false
// gives purchased. Swapping the argument would mark a decorative as bought when its popup is
// announced.
bool* DecorField(AreaRecord* record, D id, bool popUp) {
  bool* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(popUp ? e.popUpShown : e.purchased)); };
  DW_VISIT_ALL(kDecor, record, id, "decorative", found);
  return field;
}

#undef DW_VISIT_ALL

// The eleven purchasable machines of areas 0 to 4 that a store restore may grant again.
bool IsRestorable(K id) {
  // The list repeats the ids of kPurchases1 to kPurchases5, which hold 2 + 2 + 2 + 2 + 3 = 11. The
  // ids of kPurchases6 to kPurchases8 fall to the default, so RestorePurchase returns for them
  // without touching a record.
  switch (id) {
    case K::C1_SUPER_CHIP_FRYER_FOR_DEVELOPER:
    case K::C1_EXTRA_STORAGE:
    case K::C2_SUPER_OVEN_FOR_DEVELOPER:
    case K::C2_EXTRA_STORAGE:
    case K::C3_SUPER_GRILL_FOR_DEVELOPER:
    case K::C3_EXTRA_STORAGE:
    case K::R3_SUPER_DEEP_FRYER_FOR_DEVELOPER:
    case K::R3_EXTRA_STORAGE:
    case K::C5_SUPER_FISH_FRYER_FOR_DEVELOPER:
    case K::C5_SUPER_NOODLE_FRYER_FOR_DEVELOPER:
    case K::C5_EXTRA_STORAGE:
      return true;
    default:
      return false;
  }
}

// Each record class has its own member of this name, so the class must be chosen before the
// address can be taken. Cases 0 to 7 stand for B1 to B8, and each As result is dereferenced
// directly: recordArea() and the record's real class have to agree.
bool* UnlockEffectField(AreaRecord& record) {
  switch (record.recordArea()) {
    case 0: return &record.As<B1>()->IsAreaUnlockEffectPlayed;
    case 1: return &record.As<B2>()->IsAreaUnlockEffectPlayed;
    case 2: return &record.As<B3>()->IsAreaUnlockEffectPlayed;
    case 3: return &record.As<B4>()->IsAreaUnlockEffectPlayed;
    case 4: return &record.As<B5>()->IsAreaUnlockEffectPlayed;
    case 5: return &record.As<B6>()->IsAreaUnlockEffectPlayed;
    case 6: return &record.As<B7>()->IsAreaUnlockEffectPlayed;
    case 7: return &record.As<B8>()->IsAreaUnlockEffectPlayed;
    default: return nullptr;
  }
}

// A save may hold a level past the table's highest (a tampered file, or a
// content update that shortened the table): play uses the highest level and
// the stored value is kept, so a later, longer table gives it back.
template <class Id>
int UsableLevel(int stored, int max, Id id, const char* what) {
  // Negative stored levels read as 0. With max 5, a stored 3 is returned as it is and a stored 7
  // gives 5 with a warning. A negative max sets no cap, so the stored value passes through.
  if (stored < 0) return 0;
  if (max < 0 || stored <= max) return stored;
  const std::string name(design_ids::Name(id));
  dw::Log::Once(dw::LogLevel::Warning, std::string("upgrade level cap ") + what + " " + name,
                std::string("Upgrade level ") + std::to_string(stored) + " of " + what + " " + name +
                    " is past the upgrade table's highest level " + std::to_string(max) + "; level " +
                    std::to_string(max) + " is used");
  return max;
}

}  // namespace

// ------------------------------------------------------------------ records

AreaRecord* GameData::AreaAt(int areaIndex) {
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index. A
  // bad index gives nullptr, which the lookups and the methods below accept as "no record". A good
  // one gives a pointer into the vector, not a copy.
  std::vector<AreaRecord>& areas = gameData.areas;
  if (areaIndex < 0 || static_cast<size_t>(areaIndex) >= areas.size()) {
    dw::Log::Once(dw::LogLevel::Error, "no area record " + std::to_string(areaIndex),
                  "No area record " + std::to_string(areaIndex) + " among " + std::to_string(areas.size()));
    return nullptr;
  }
  return &areas[static_cast<size_t>(areaIndex)];
}

AreaRecord* GameData::CurrentAreaRecord() { return AreaAt(CurrentAreaIndex()); }

// ------------------------------------------------------------------ foods

int GameData::GetIngredientUpgradeLevel(INGREDIENTS_IDS ingId) {
  return GetIngredientUpgradeLevel(ingId, CurrentAreaIndex());
}

int GameData::GetIngredientUpgradeLevel(INGREDIENTS_IDS ingId, int areaIndex) {
  // Tested before AreaAt, so an id that is no ingredient gives 0 without a table search and
  // without a message about the area.
  if (!design_ids::IsIngredient(ingId)) return 0;
  int* field = FoodField(AreaAt(areaIndex), ingId);
  if (!field) return 0;
  // The cap is applied on reading and never written back to the field by this method; callers
  // compare and display the capped level.
  return UsableLevel(*field, Singleton<UpgradeDeseigner>::Instance()->GetIngredientMaxUpgradeLevel(ingId), ingId,
                     "food");
}

bool GameData::IsIngredientMaxUpgraded(INGREDIENTS_IDS ingId) {
  // Because the level is already capped, a stored level past the table's end counts as fully
  // upgraded. With a negative maximum the comparison holds as well, so such an item is not
  // upgradable.
  return GetIngredientUpgradeLevel(ingId) >= Singleton<UpgradeDeseigner>::Instance()->GetIngredientMaxUpgradeLevel(ingId);
}

void GameData::upgradeIngredientUpgradeLevel(INGREDIENTS_IDS ingId) {
  // The maximum is asked before the id is tested.
  if (IsIngredientMaxUpgraded(ingId)) return;
  if (!design_ids::IsIngredient(ingId)) return;
  // Raises the stored value by one step. The early return above keeps it from passing the highest
  // level: with max 5, a stored 4 becomes 5 and the next call changes nothing.
  if (int* field = FoodField(CurrentAreaRecord(), ingId)) ++*field;
}

// ------------------------------------------------------------------ machines

int GameData::GetMachineUpgradeLevel(MACHINE_IDS machine) { return GetMachineUpgradeLevel(machine, CurrentAreaIndex()); }

int GameData::GetMachineUpgradeLevel(MACHINE_IDS machine, int areaIndex) {
  // There is no separate id test as there is for foods: an id missing from all machine tables
  // comes back as a null field and reads as level 0.
  int* field = MachineField(AreaAt(areaIndex), machine);
  if (!field) return 0;
  return UsableLevel(*field, Singleton<UpgradeDeseigner>::Instance()->GetMachineMaxUpgradeLevel(machine), machine,
                     "machine");
}

bool GameData::IsMachineMaxUpgraded(MACHINE_IDS machine) {
  return GetMachineUpgradeLevel(machine) >= Singleton<UpgradeDeseigner>::Instance()->GetMachineMaxUpgradeLevel(machine);
}

void GameData::UpgradeMachineUpgradeLevel(MACHINE_IDS machine) {
  // The maximum is checked on the current area's level, and the line below changes the current
  // area's record, so both must see the same area index.
  if (IsMachineMaxUpgraded(machine)) return;
  if (int* field = MachineField(CurrentAreaRecord(), machine)) ++*field;
}

bool GameData::IsMachinePurChased(MACHINE_IDS machine) {
  // False covers both "not bought" and "no such field in the current area's record". Code that
  // must tell these apart cannot do so from this result.
  bool* field = PurchaseField(CurrentAreaRecord(), machine);
  return field && *field;
}

void GameData::PurChaseMachine(MACHINE_IDS machine) {
  if (bool* field = PurchaseField(CurrentAreaRecord(), machine)) *field = true;
}

void GameData::RestorePurchase(MACHINE_IDS machineId) {
  if (!IsRestorable(machineId)) return;
  // A machine already bought ends here, so restoring the same purchase again does not replay the
  // upgrade effect.
  if (IsMachinePurChased(machineId)) return;
  PurChaseMachine(machineId);
  const int state = Constant::CurrentState();
  if (state != Constant::UPGRADE_SCREEN && state != Constant::INGAME_UPGRADE_SCREEN) return;
  const int area = CurrentAreaIndex();
  // CurrentSelectedMachine is indexed by area, so the index is checked against its size first. The
  // effect then plays only if the restored machine is the one selected there and an upgrade screen
  // exists.
  if (area < 0 || static_cast<size_t>(area) >= Constant::CurrentSelectedMachine.size()) return;
  if (machineId != Constant::CurrentSelectedMachine[static_cast<size_t>(area)]) return;
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->PlayUpgradeEffect();
}

// ------------------------------------------------------------------ decoratives

bool GameData::IsDecorativePurChased(DecorativeId id) {
  bool* field = DecorField(CurrentAreaRecord(), id, false);
  return field && *field;
}

void GameData::PurChaseDecorative(DecorativeId id) {
  // The event is sent before the field is looked up, so it does not depend on whether the current
  // record has one for this id.
  Singleton<CustomAnalytics>::Instance()->DecorationUsed(StringConstant::getDecorativeTittle(id));
  if (bool* field = DecorField(CurrentAreaRecord(), id, false)) *field = true;
}

bool GameData::IsDecorativeUnlockPopUpShown(DecorativeId id) {
  bool* field = DecorField(CurrentAreaRecord(), id, true);
  return field && *field;
}

void GameData::SetDecorativeUnlockPopUpShown(DecorativeId id) {
  if (bool* field = DecorField(CurrentAreaRecord(), id, true)) *field = true;
  // Saved at once, so that the shown flag is not left waiting for some later save.
  // CreateDecorativePopUp in the reward designer relies on this call for it.
  saveData();
}

// ------------------------------------------------------------------ areas

bool GameData::IsAreaUnlockEffectShown(int areaIndex) {
  // Tested before AreaAt, so an index outside the known areas is answered without an error in the
  // log. An index inside the range can still lack a record if the vector is shorter, hence the
  // null test that follows.
  if (areaIndex < 0 || areaIndex >= AREA_LEVEL_DATA::kAreaCount) return false;
  AreaRecord* record = AreaAt(areaIndex);
  bool* field = record ? UnlockEffectField(*record) : nullptr;
  return field && *field;
}

void GameData::setAreaUnlockEffectShown(int areaIndex) {
  if (areaIndex < 0 || areaIndex >= AREA_LEVEL_DATA::kAreaCount) return;
  AreaRecord* record = AreaAt(areaIndex);
  if (bool* field = record ? UnlockEffectField(*record) : nullptr) *field = true;
}

int GameData::CustomerPatience() {
  AreaRecord* record = CurrentAreaRecord();
  // CustomerPatience and ExtraTip sit in the part common to all record classes, so base() reaches
  // them without choosing a class. With no record, reads give 0 and writes are dropped.
  return record ? record->base().CustomerPatience : 0;
}

void GameData::CustomerPatience(int value) {
  if (AreaRecord* record = CurrentAreaRecord()) record->base().CustomerPatience = value;
}

int GameData::ExtraTip() {
  AreaRecord* record = CurrentAreaRecord();
  return record ? record->base().ExtraTip : 0;
}

void GameData::ExtraTip(int value) {
  if (AreaRecord* record = CurrentAreaRecord()) record->base().ExtraTip = value;
}

// The methods without an area parameter take their area from here, so they follow the level
// designer's choice at the moment of the call.
int GameData::CurrentAreaIndex() { return Singleton<LevelDesigner>::Instance()->AreaIndex(); }
