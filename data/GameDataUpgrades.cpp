#include <string>

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

// Which stored field an id reads and changes. These tables are part of the
// meaning of the save file: an id reaches exactly one field of its own
// area's record class, and never a field of another area's record.
namespace {

template <class Record, class Field>
struct Entry {
  int id;
  Field Record::*field;
};

template <class Record>
using IntEntry = Entry<Record, int>;
template <class Record>
using BoolEntry = Entry<Record, bool>;

template <class Record>
struct DecorEntry {
  int id;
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

const IntEntry<B1> kFoods1[] = {
    {0, &B1::CoconutWaterUpgradeLevel}, {1, &B1::PotatoUpgradeLevel},   {2, &B1::RedSauceUpgradeLevel},
    {3, &B1::GreenChatiniUpgradeLevel}, {4, &B1::WaffleUpgradeLevel},   {5, &B1::HoneyUpgradeLevel},
    {6, &B1::BerriesUpgradeLevel},
};
const IntEntry<B2> kFoods2[] = {
    {7, &B2::HotChocolateUpgradeLevel}, {8, &B2::VegPizzaoUpgradeLevel},  {9, &B2::GarlicBreadUpgradeLevel},
    {10, &B2::SaladUpgradeLevel},       {11, &B2::ChickenPizzaUpgradeLevel}, {12, &B2::VanillaUpgradeLevel},
    {13, &B2::PistaUpgradeLevel},       {14, &B2::BlackCurrentUpgradeLevel}, {15, &B2::DonutUpgradeLevel},
};
const IntEntry<B3> kFoods3[] = {
    {16, &B3::SodaUpgradeLevel},     {17, &B3::FishUpgradeLevel},       {18, &B3::LobsterUpgradeLevel},
    {19, &B3::BreadHamUpgradeLevel}, {20, &B3::CheeseUpgradeLevel},     {21, &B3::CustardUpgradeLevel},
    {22, &B3::ClampSoupUpgradeLevel}, {23, &B3::PineAppleUpgradeLevel}, {24, &B3::OnionUpgradeLevel},
    {25, &B3::GreenMayoUpgradeLevel}, {26, &B3::WhiteMayoUpgradeLevel},
};
const IntEntry<B4> kFoods4[] = {
    {27, &B4::R3_SamosaUpgradeLevel},  {28, &B4::R3_WadaUpgradeLevel},          {29, &B4::R3_RedSauceUpgradeLevel},
    {30, &B4::R3_PavUpgradeLevel},     {31, &B4::R3_OnionUpgradeLevel},         {32, &B4::R3_GreenchatiniUpgradeLevel},
    {33, &B4::R3_SambharUpgradeLevel}, {34, &B4::R3_JuiceUpgradeLevel},         {35, &B4::R3_BhajiUpgradeLevel},
};
const IntEntry<B5> kFoods5[] = {
    {36, &B5::C5_MelonSodaUpgradeLevel},      {37, &B5::C5_SpongecakeUpgradeLevel},
    {38, &B5::C5_SushiUpgradeLevel},          {39, &B5::C5_TentsuyuSauceUpgradeLevel},
    {40, &B5::C5_WhiteRadishUpgradeLevel},    {41, &B5::C5_FishUpgradeLevel},
    {42, &B5::C5_RamenNoodlesUpgradeLevel},   {43, &B5::C5_ChineseCabbageUpgradeLevel},
    {44, &B5::C5_BoiledEggsUpgradeLevel},     {45, &B5::C5_YakitoriUpgradeLevel},
    {46, &B5::C5_CoffeeJellyUpgradeLevel},    {47, &B5::C5_WhippedCreamUpgradeLevel},
    {48, &B5::C5_MintLeavesUpgradeLevel},
};
const IntEntry<B6> kFoods6[] = {
    {49, &B6::C6_BeerUpgradeLevel},              {50, &B6::C6_BurgerUpgradeLevel},
    {51, &B6::C6_HotDogUpgradeLevel},            {52, &B6::C6_FriedChickenUpgradeLevel},
    {53, &B6::C6_FriesUpgradeLevel},             {54, &B6::C6_CokeUpgradeLevel},
    {55, &B6::C6_PestryMangoUpgradeLevel},       {56, &B6::C6_PestryChocolateUpgradeLevel},
    {57, &B6::C6_PestryStrawberryUpgradeLevel},  {58, &B6::C6_IceCreamMangoUpgradeLevel},
    {59, &B6::C6_IceCreamChocolateUpgradeLevel}, {60, &B6::C6_IceCreamStrawberryUpgradeLevel},
};
const IntEntry<B7> kFoods7[] = {
    {61, &B7::C7_TacoUpgradeLevel},       {62, &B7::C7_VegUpgradeLevel},      {63, &B7::C7_ChickenUpgradeLevel},
    {64, &B7::C7_SaladUpgradeLevel},      {65, &B7::C7_ChurosUpgradeLevel},   {66, &B7::C7_CaramelUpgradeLevel},
    {67, &B7::C7_ChocolateUpgradeLevel},  {68, &B7::C7_NachosUpgradeLevel},   {69, &B7::C7_SalasaUpgradeLevel},
    {70, &B7::C7_MayoUpgradeLevel},       {71, &B7::C7_QuesadillaUpgradeLevel}, {72, &B7::C7_CocktailUpgradeLevel},
    {73, &B7::C7_CherryUpgradeLevel},
};
const IntEntry<B8> kFoods8[] = {
    {74, &B8::C8_SherryUpgradeLevel},      {75, &B8::C8_DuckUpgradeLevel},        {76, &B8::C8_PotatoUpgradeLevel},
    {77, &B8::C8_SaladUpgradeLevel},       {78, &B8::C8_RatatouilleUpgradeLevel}, {79, &B8::C8_RiceUpgradeLevel},
    {80, &B8::C8_PastaUpgradeLevel},       {81, &B8::C8_BlueberryUpgradeLevel},   {82, &B8::C8_StrawberryUpgradeLevel},
    {83, &B8::C8_ChocolateUpgradeLevel},   {84, &B8::C8_CremeBruleeUpgradeLevel}, {85, &B8::C8_EclairUpgradeLevel},
    {86, &B8::C8_CroissantUpgradeLevel},
};

// ---- machine upgrade levels, by MACHINE_IDS value

const IntEntry<B1> kMachines1[] = {
    {0, &B1::CoconutMachineUpgradeLevel}, {1, &B1::PotatoChipFryerUpgradeLevel}, {2, &B1::WaffleMachineUpgradeLevel},
};
const IntEntry<B2> kMachines2[] = {
    {13, &B2::HotChocolateMachineUpgradeLevel}, {14, &B2::OvenMachineUpgradeLevel}, {15, &B2::DonutFryerUpgradeLevel},
};
const IntEntry<B3> kMachines3[] = {
    {25, &B3::SodaFreezerUpgradeLevel},   {26, &B3::CustardBowlUpgradeLevel}, {27, &B3::ClampSoupBowlUpgradeLevel},
    {28, &B3::GrillMachineUpgradeLevel},  {29, &B3::HamMakerUpgradeLevel},
};
const IntEntry<B4> kMachines4[] = {
    {40, &B4::R3_JuiceMakerUpgradeLevel},      {41, &B4::R3_DeefFryerUpgradeLevel},
    {43, &B4::R3_SamosaAssemblerUpgradeLevel}, {45, &B4::R3_WadaAssemblerUpgradeLevel},
    {48, &B4::R3_PavBhajiMachineUpgradeLevel}, {50, &B4::R3_IdliMakerUpgradeLevel},
};
const IntEntry<B5> kMachines5[] = {
    {55, &B5::C5_MelonSodaMachineUpgradeLevel}, {56, &B5::C5_OvenUpgradeLevel},
    {57, &B5::C5_SushiMachineUpgradeLevel},     {58, &B5::C5_FishFryerUpgradeLevel},
    {62, &B5::C5_GrileUpgradeLevel},            {63, &B5::C5_NoodleFryerUpgradeLevel},
    {67, &B5::C5_RefrigeratorUpgradeLevel},
};
const IntEntry<B6> kMachines6[] = {
    {73, &B6::C6_BeerMachineUpgradeLevel},    {74, &B6::C6_BurgerMachineUpgradeLevel},
    {75, &B6::C6_HotDogMachineUpgradeLevel},  {76, &B6::C6_FriedChickenMachineUpgradeLevel},
};
const IntEntry<B7> kMachines7[] = {
    {85, &B7::C7_CocktailMachineUpgradeLevel}, {88, &B7::C7_TacoMachineUpgradeLevel},
    {91, &B7::C7_ChurosMachineUpgradeLevel},
};
const IntEntry<B8> kMachines8[] = {
    {101, &B8::C8_WineMachineUpgradeLevel}, {102, &B8::C8_DuckFryerMachineUpgradeLevel},
    {105, &B8::C8_OvenMachineUpgradeLevel},
};

// ---- purchasable machines (super machines and extra shelves), by MACHINE_IDS value

const BoolEntry<B1> kPurchases1[] = {{11, &B1::SuperPotatoChipFryerPurchased}, {12, &B1::C1ExtraStoragePurchased}};
const BoolEntry<B2> kPurchases2[] = {{23, &B2::SuperOvenPurchased}, {24, &B2::C2ExtraStoragePurchased}};
const BoolEntry<B3> kPurchases3[] = {{38, &B3::SuperGrillPurchased}, {39, &B3::C3ExtraStoragePurchased}};
const BoolEntry<B4> kPurchases4[] = {{53, &B4::SuperDeepFryerPurchased}, {54, &B4::R3ExtraStoragePurchased}};
const BoolEntry<B5> kPurchases5[] = {
    {70, &B5::SuperFishFryerPurchased}, {71, &B5::SuperNoodleFryerPurchased}, {72, &B5::C5ExtraStoragePurchased}};
const BoolEntry<B6> kPurchases6[] = {{81, &B6::C6ExtraStoragePurchased},
                                     {82, &B6::SuperBurgerPurchased},
                                     {83, &B6::SuperHotDogPurchased},
                                     {84, &B6::SuperFriedChickenPurchased}};
const BoolEntry<B7> kPurchases7[] = {
    {98, &B7::C7ExtraStoragePurchased}, {99, &B7::SuperTacoPurchased}, {100, &B7::SuperChurosPurchased}};
const BoolEntry<B8> kPurchases8[] = {{110, &B8::C8ExtraStoragePurchased}, {111, &B8::SuperDuckFryerPurchased}};

// ---- restaurant decoratives, by DecorativeId value

#define DW_NAMED_DECOR(R, id, name) {id, &R::Is##name##Purchased, &R::Is##name##UnlockPopUpShown}
#define DW_NUMBERED_DECOR(R, id, prefix) {id, &R::prefix##Purchased, &R::prefix##UnlockPopUpShown}

const DecorEntry<B1> kDecor1[] = {
    DW_NAMED_DECOR(B1, 0, SurfBoard),     DW_NAMED_DECOR(B1, 1, SandCastle), DW_NAMED_DECOR(B1, 2, MotorBoat),
    DW_NAMED_DECOR(B1, 3, Ball),          DW_NAMED_DECOR(B1, 4, FishingRod), DW_NAMED_DECOR(B1, 5, Bush),
    DW_NAMED_DECOR(B1, 6, TableAndChair), DW_NUMBERED_DECOR(B1, 42, C1Dec8), DW_NUMBERED_DECOR(B1, 43, C1Dec9),
    DW_NUMBERED_DECOR(B1, 44, C1Dec10),
};
const DecorEntry<B2> kDecor2[] = {
    DW_NAMED_DECOR(B2, 7, Bench),           DW_NAMED_DECOR(B2, 8, Lamp),        DW_NAMED_DECOR(B2, 9, Nameboard),
    DW_NAMED_DECOR(B2, 10, StreetLamp),     DW_NAMED_DECOR(B2, 11, C2TableChair), DW_NAMED_DECOR(B2, 12, Flag),
    DW_NAMED_DECOR(B2, 13, Baner),          DW_NUMBERED_DECOR(B2, 45, C2Dec8),  DW_NUMBERED_DECOR(B2, 46, C2Dec9),
    DW_NUMBERED_DECOR(B2, 47, C2Dec10),     DW_NUMBERED_DECOR(B2, 48, C2Dec11),
};
const DecorEntry<B3> kDecor3[] = {
    DW_NAMED_DECOR(B3, 14, Umbrella), DW_NAMED_DECOR(B3, 15, SwimmingTube), DW_NAMED_DECOR(B3, 16, RecipeBoard),
    DW_NAMED_DECOR(B3, 17, Hammock),  DW_NAMED_DECOR(B3, 18, Boat),         DW_NAMED_DECOR(B3, 19, MoneyPlant),
    DW_NAMED_DECOR(B3, 20, ShipWheel),
};
#define DW_SEVEN_DECOR(R, first, area)                                                                 \
  DW_NUMBERED_DECOR(R, first, C##area##Dec1), DW_NUMBERED_DECOR(R, first + 1, C##area##Dec2),          \
      DW_NUMBERED_DECOR(R, first + 2, C##area##Dec3), DW_NUMBERED_DECOR(R, first + 3, C##area##Dec4),  \
      DW_NUMBERED_DECOR(R, first + 4, C##area##Dec5), DW_NUMBERED_DECOR(R, first + 5, C##area##Dec6),  \
      DW_NUMBERED_DECOR(R, first + 6, C##area##Dec7)
const DecorEntry<B4> kDecor4[] = {DW_SEVEN_DECOR(B4, 21, 4)};
const DecorEntry<B5> kDecor5[] = {DW_SEVEN_DECOR(B5, 28, 5)};
const DecorEntry<B6> kDecor6[] = {DW_SEVEN_DECOR(B6, 35, 6)};
const DecorEntry<B7> kDecor7[] = {DW_SEVEN_DECOR(B7, 49, 7)};
const DecorEntry<B8> kDecor8[] = {DW_SEVEN_DECOR(B8, 56, 8)};
#undef DW_SEVEN_DECOR
#undef DW_NUMBERED_DECOR
#undef DW_NAMED_DECOR

// The entry of `id` in one area's table, or nullptr.
template <class E, size_t N>
const E* FindIn(const E (&table)[N], int id) {
  for (const E& e : table)
    if (e.id == id) return &e;
  return nullptr;
}

// Whether `id` is in the area's table; on a hit, `record` must be of that
// area's class for `found` to be called with the record and the entry.
template <class Record, class E, size_t N, class F>
bool Visit(AreaRecord* record, const E (&table)[N], int id, const char* what, F&& found) {
  const E* entry = FindIn(table, id);
  if (!entry) return false;
  Record* typed = record ? record->As<Record>() : nullptr;
  if (typed) {
    found(*typed, *entry);
  } else if (record) {
    dw::Log::Once(dw::LogLevel::Error, std::string("foreign id ") + what + " " + std::to_string(id),
                  std::string(what) + " " + std::to_string(id) + " belongs to another area than the record of area " +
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

int* FoodField(AreaRecord* record, int id) {
  int* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kFoods, record, id, "food", found);
  return field;
}

int* MachineField(AreaRecord* record, int id) {
  int* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kMachines, record, id, "machine", found);
  return field;
}

bool* PurchaseField(AreaRecord* record, int id) {
  bool* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(e.field)); };
  DW_VISIT_ALL(kPurchases, record, id, "purchasable machine", found);
  return field;
}

bool* DecorField(AreaRecord* record, int id, bool popUp) {
  bool* field = nullptr;
  auto found = [&](auto& r, const auto& e) { field = &(r.*(popUp ? e.popUpShown : e.purchased)); };
  DW_VISIT_ALL(kDecor, record, id, "decorative", found);
  return field;
}

#undef DW_VISIT_ALL

// The eleven purchasable machines of areas 0 to 4 that a store restore may grant again.
bool IsRestorable(int id) {
  switch (id) {
    case 11: case 12: case 23: case 24: case 38: case 39: case 53: case 54: case 70: case 71: case 72:
      return true;
    default:
      return false;
  }
}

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

constexpr int kLastIngredient = 86;

}  // namespace

// ------------------------------------------------------------------ records

AreaRecord* GameData::AreaAt(int areaIndex) {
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
  const int id = static_cast<int>(ingId);
  if (id < 0 || id > kLastIngredient) return 0;
  int* field = FoodField(AreaAt(areaIndex), id);
  return field ? *field : 0;
}

bool GameData::IsIngredientMaxUpgraded(INGREDIENTS_IDS ingId) {
  return GetIngredientUpgradeLevel(ingId) >= IngredientMaxUpgradeLevel(ingId);
}

void GameData::upgradeIngredientUpgradeLevel(INGREDIENTS_IDS ingId) {
  // The maximum is asked before the id is tested.
  if (IsIngredientMaxUpgraded(ingId)) return;
  const int id = static_cast<int>(ingId);
  if (id < 0 || id > kLastIngredient) return;
  if (int* field = FoodField(CurrentAreaRecord(), id)) ++*field;
}

// ------------------------------------------------------------------ machines

int GameData::GetMachineUpgradeLevel(MACHINE_IDS machine) {
  int* field = MachineField(CurrentAreaRecord(), static_cast<int>(machine));
  return field ? *field : 0;
}

bool GameData::IsMachineMaxUpgraded(MACHINE_IDS machine) {
  return GetMachineUpgradeLevel(machine) >= MachineMaxUpgradeLevel(machine);
}

void GameData::UpgradeMachineUpgradeLevel(MACHINE_IDS machine) {
  if (IsMachineMaxUpgraded(machine)) return;
  if (int* field = MachineField(CurrentAreaRecord(), static_cast<int>(machine))) ++*field;
}

bool GameData::IsMachinePurChased(MACHINE_IDS machine) {
  bool* field = PurchaseField(CurrentAreaRecord(), static_cast<int>(machine));
  return field && *field;
}

void GameData::PurChaseMachine(MACHINE_IDS machine) {
  if (bool* field = PurchaseField(CurrentAreaRecord(), static_cast<int>(machine))) *field = true;
}

void GameData::RestorePurchase(MACHINE_IDS machineId) {
  if (!IsRestorable(static_cast<int>(machineId))) return;
  if (IsMachinePurChased(machineId)) return;
  PurChaseMachine(machineId);
  const int state = Constant::CurrentState();
  if (state != Constant::UPGRADE_SCREEN && state != Constant::INGAME_UPGRADE_SCREEN) return;
  const int area = CurrentAreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= Constant::CurrentSelectedMachine.size()) return;
  if (machineId != Constant::CurrentSelectedMachine[static_cast<size_t>(area)]) return;
  if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->PlayUpgradeEffect();
}

// ------------------------------------------------------------------ decoratives

bool GameData::IsDecorativePurChased(DecorativeId id) {
  bool* field = DecorField(CurrentAreaRecord(), static_cast<int>(id), false);
  return field && *field;
}

void GameData::PurChaseDecorative(DecorativeId id) {
  Singleton<CustomAnalytics>::Instance()->DecorationUsed(StringConstant::getDecorativeTittle(id));
  if (bool* field = DecorField(CurrentAreaRecord(), static_cast<int>(id), false)) *field = true;
}

bool GameData::IsDecorativeUnlockPopUpShown(DecorativeId id) {
  bool* field = DecorField(CurrentAreaRecord(), static_cast<int>(id), true);
  return field && *field;
}

void GameData::SetDecorativeUnlockPopUpShown(DecorativeId id) {
  if (bool* field = DecorField(CurrentAreaRecord(), static_cast<int>(id), true)) *field = true;
  saveData();
}

// ------------------------------------------------------------------ areas

bool GameData::IsAreaUnlockEffectShown(int areaIndex) {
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

// ------------------------------------------------------------------ tables this facade asks

int GameData::CurrentAreaIndex() { return gameData.CurrentArea; }

int GameData::IngredientMaxUpgradeLevel(INGREDIENTS_IDS) { return 0; }

int GameData::MachineMaxUpgradeLevel(MACHINE_IDS) { return 0; }
