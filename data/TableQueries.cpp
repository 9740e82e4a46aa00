#include "data/TableQueries.hpp"

#include <unordered_map>

#include "core/Singleton.hpp"
#include "core/StringConstant.hpp"
#include "data/DesignCatalog.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/UpgradeDeseigner.hpp"

namespace table_queries {
namespace {

GameData* Data() { return Singleton<GameData>::Instance(); }

int CurrentAreaIndex() {
  LevelDesigner* levels = LevelDesigner::Instance();
  return levels ? levels->areaIndex : 0;
}

AreaRecord* Record(int area) {
  GameData* data = Data();
  if (!data || area < 0 || static_cast<size_t>(area) >= data->gameData.areas.size()) return nullptr;
  return &data->gameData.areas[static_cast<size_t>(area)];
}

LEVEL_INFO* Level(int area, int level) {
  AreaRecord* record = Record(area);
  if (!record) return nullptr;
  auto& levels = record->base().levelInfo;
  if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
  return &levels[static_cast<size_t>(level)];
}

// The stored upgrade level of an id in the current area's record, which must
// be the record class of the id's own area; nullptr otherwise.
template <class Id, class Rec>
struct UpgradeField {
  Id id;
  int Rec::*field;
};

template <class Id, class Rec, size_t N>
int* FieldIn(AreaRecord& record, const UpgradeField<Id, Rec> (&fields)[N], Id id) {
  Rec* rec = record.As<Rec>();
  if (!rec) return nullptr;
  for (const auto& f : fields)
    if (f.id == id) return &(rec->*(f.field));
  return nullptr;
}

using I = INGREDIENTS_IDS;
using K = MACHINE_IDS;
using B1 = BROTHMERE1_DATA;
using B2 = BROTHMERE2_DATA;
using B3 = BROTHMERE3_DATA;
using B4 = BROTHMERE4_DATA;
using B5 = BROTHMERE5_DATA;
using B6 = BROTHMERE6_DATA;
using B7 = BROTHMERE7_DATA;
using B8 = BROTHMERE8_DATA;

const UpgradeField<I, B1> kFoods1[] = {
    {I::Coconut, &B1::CoconutWaterUpgradeLevel}, {I::Potato, &B1::PotatoUpgradeLevel},
    {I::Red_Sauce, &B1::RedSauceUpgradeLevel},   {I::Green_Chatani, &B1::GreenChatiniUpgradeLevel},
    {I::Waffle, &B1::WaffleUpgradeLevel},        {I::Honey, &B1::HoneyUpgradeLevel},
    {I::Berries, &B1::BerriesUpgradeLevel}};
const UpgradeField<I, B2> kFoods2[] = {{I::Hot_chocolate, &B2::HotChocolateUpgradeLevel},
                                       {I::Veg_pizza, &B2::VegPizzaoUpgradeLevel},
                                       {I::Garlic_bread, &B2::GarlicBreadUpgradeLevel},
                                       {I::Salad, &B2::SaladUpgradeLevel},
                                       {I::Chicken_pizza, &B2::ChickenPizzaUpgradeLevel},
                                       {I::Vanilla, &B2::VanillaUpgradeLevel},
                                       {I::Pista, &B2::PistaUpgradeLevel},
                                       {I::BlackCurrent, &B2::BlackCurrentUpgradeLevel},
                                       {I::Doughnut, &B2::DonutUpgradeLevel}};
const UpgradeField<I, B3> kFoods3[] = {{I::Soda, &B3::SodaUpgradeLevel},
                                       {I::Fish, &B3::FishUpgradeLevel},
                                       {I::Lobster, &B3::LobsterUpgradeLevel},
                                       {I::Bread_Ham, &B3::BreadHamUpgradeLevel},
                                       {I::Cheese, &B3::CheeseUpgradeLevel},
                                       {I::Custard, &B3::CustardUpgradeLevel},
                                       {I::Clamp_soup, &B3::ClampSoupUpgradeLevel},
                                       {I::Pineapple, &B3::PineAppleUpgradeLevel},
                                       {I::Onion, &B3::OnionUpgradeLevel},
                                       {I::GreenMayo, &B3::GreenMayoUpgradeLevel},
                                       {I::WhiteMayo, &B3::WhiteMayoUpgradeLevel}};
const UpgradeField<I, B4> kFoods4[] = {
    {I::R3_Raw_Samosa, &B4::R3_SamosaUpgradeLevel},  {I::R3_Raw_Wada, &B4::R3_WadaUpgradeLevel},
    {I::R3_Red_sauce, &B4::R3_RedSauceUpgradeLevel}, {I::R3_Pav, &B4::R3_PavUpgradeLevel},
    {I::R3_Onion, &B4::R3_OnionUpgradeLevel},        {I::R3_Green_Chatani, &B4::R3_GreenchatiniUpgradeLevel},
    {I::R3_Sambhar, &B4::R3_SambharUpgradeLevel},    {I::R3_Juice, &B4::R3_JuiceUpgradeLevel},
    {I::R3_Bhaji, &B4::R3_BhajiUpgradeLevel}};
const UpgradeField<I, B5> kFoods5[] = {{I::C5_MelonSoda, &B5::C5_MelonSodaUpgradeLevel},
                                       {I::C5_Spongecake, &B5::C5_SpongecakeUpgradeLevel},
                                       {I::C5_Sushi, &B5::C5_SushiUpgradeLevel},
                                       {I::C5_TentsuyuSauce, &B5::C5_TentsuyuSauceUpgradeLevel},
                                       {I::C5_WhiteRadish, &B5::C5_WhiteRadishUpgradeLevel},
                                       {I::C5_Fish, &B5::C5_FishUpgradeLevel},
                                       {I::C5_RamenNoodles, &B5::C5_RamenNoodlesUpgradeLevel},
                                       {I::C5_ChineseCabbage, &B5::C5_ChineseCabbageUpgradeLevel},
                                       {I::C5_BoiledEggs, &B5::C5_BoiledEggsUpgradeLevel},
                                       {I::C5_Yakitori, &B5::C5_YakitoriUpgradeLevel},
                                       {I::C5_CoffeeJelly, &B5::C5_CoffeeJellyUpgradeLevel},
                                       {I::C5_WhippedCream, &B5::C5_WhippedCreamUpgradeLevel},
                                       {I::C5_MintLeaves, &B5::C5_MintLeavesUpgradeLevel}};
const UpgradeField<I, B6> kFoods6[] = {{I::C6_Beer, &B6::C6_BeerUpgradeLevel},
                                       {I::C6_Burger, &B6::C6_BurgerUpgradeLevel},
                                       {I::C6_HotDog, &B6::C6_HotDogUpgradeLevel},
                                       {I::C6_FriedChicken, &B6::C6_FriedChickenUpgradeLevel},
                                       {I::C6_Fries, &B6::C6_FriesUpgradeLevel},
                                       {I::C6_Coke, &B6::C6_CokeUpgradeLevel},
                                       {I::C6_Pestry_M, &B6::C6_PestryMangoUpgradeLevel},
                                       {I::C6_Pestry_C, &B6::C6_PestryChocolateUpgradeLevel},
                                       {I::C6_Pestry_S, &B6::C6_PestryStrawberryUpgradeLevel},
                                       {I::C6_IceCream_M, &B6::C6_IceCreamMangoUpgradeLevel},
                                       {I::C6_IceCream_C, &B6::C6_IceCreamChocolateUpgradeLevel},
                                       {I::C6_IceCream_S, &B6::C6_IceCreamStrawberryUpgradeLevel}};
const UpgradeField<I, B7> kFoods7[] = {{I::C7_Taco, &B7::C7_TacoUpgradeLevel},
                                       {I::C7_Veg, &B7::C7_VegUpgradeLevel},
                                       {I::C7_Chicken, &B7::C7_ChickenUpgradeLevel},
                                       {I::C7_Salad, &B7::C7_SaladUpgradeLevel},
                                       {I::C7_Churos, &B7::C7_ChurosUpgradeLevel},
                                       {I::C7_Caramel, &B7::C7_CaramelUpgradeLevel},
                                       {I::C7_Chocolate, &B7::C7_ChocolateUpgradeLevel},
                                       {I::C7_Nachos, &B7::C7_NachosUpgradeLevel},
                                       {I::C7_Salasa, &B7::C7_SalasaUpgradeLevel},
                                       {I::C7_Mayo, &B7::C7_MayoUpgradeLevel},
                                       {I::C7_Quesadilla, &B7::C7_QuesadillaUpgradeLevel},
                                       {I::C7_Coctail, &B7::C7_CocktailUpgradeLevel},
                                       {I::C7_Cherry, &B7::C7_CherryUpgradeLevel}};
const UpgradeField<I, B8> kFoods8[] = {{I::C8_Sherry, &B8::C8_SherryUpgradeLevel},
                                       {I::C8_Duck, &B8::C8_DuckUpgradeLevel},
                                       {I::C8_Potato, &B8::C8_PotatoUpgradeLevel},
                                       {I::C8_Salad, &B8::C8_SaladUpgradeLevel},
                                       {I::C8_Ratatouille, &B8::C8_RatatouilleUpgradeLevel},
                                       {I::C8_Rice, &B8::C8_RiceUpgradeLevel},
                                       {I::C8_Pasta, &B8::C8_PastaUpgradeLevel},
                                       {I::C8_Bluberry, &B8::C8_BlueberryUpgradeLevel},
                                       {I::C8_Strawberry, &B8::C8_StrawberryUpgradeLevel},
                                       {I::C8_Chocolate, &B8::C8_ChocolateUpgradeLevel},
                                       {I::C8_CremeBrulee, &B8::C8_CremeBruleeUpgradeLevel},
                                       {I::C8_Eclair, &B8::C8_EclairUpgradeLevel},
                                       {I::C8_Croissant, &B8::C8_CroissantUpgradeLevel}};

const UpgradeField<K, B1> kMachines1[] = {{K::COCONUT_MACHINE, &B1::CoconutMachineUpgradeLevel},
                                          {K::POTATO_CHIP_FRYER, &B1::PotatoChipFryerUpgradeLevel},
                                          {K::WAFFLE_FRYER, &B1::WaffleMachineUpgradeLevel}};
const UpgradeField<K, B2> kMachines2[] = {{K::Hot_chocolate_maker, &B2::HotChocolateMachineUpgradeLevel},
                                          {K::Oven, &B2::OvenMachineUpgradeLevel},
                                          {K::Doughnut_maker, &B2::DonutFryerUpgradeLevel}};
const UpgradeField<K, B3> kMachines3[] = {{K::Soda_Freezer, &B3::SodaFreezerUpgradeLevel},
                                          {K::Custard_Bowl, &B3::CustardBowlUpgradeLevel},
                                          {K::Clamp_Soup_Bowl, &B3::ClampSoupBowlUpgradeLevel},
                                          {K::Grill_Machine, &B3::GrillMachineUpgradeLevel},
                                          {K::Ham_Maker, &B3::HamMakerUpgradeLevel}};
const UpgradeField<K, B4> kMachines4[] = {
    {K::R3_JUICER, &B4::R3_JuiceMakerUpgradeLevel},
    {K::R3_DEEP_FRYER, &B4::R3_DeefFryerUpgradeLevel},
    {K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE, &B4::R3_SamosaAssemblerUpgradeLevel},
    {K::R3_UNFRIED_WADA_INGREDIENT_MACHINE, &B4::R3_WadaAssemblerUpgradeLevel},
    {K::R3_PAV_BHAJI_MACHINE, &B4::R3_PavBhajiMachineUpgradeLevel},
    {K::R3_IDLIMAKER, &B4::R3_IdliMakerUpgradeLevel}};
const UpgradeField<K, B5> kMachines5[] = {{K::C5_MELON_SODA_MACHINE, &B5::C5_MelonSodaMachineUpgradeLevel},
                                          {K::C5_OVEN_MACHINE, &B5::C5_OvenUpgradeLevel},
                                          {K::C5_SUSHI_MACHINE, &B5::C5_SushiMachineUpgradeLevel},
                                          {K::C5_FISH_FRYER, &B5::C5_FishFryerUpgradeLevel},
                                          {K::C5_GRILE_MACHINE, &B5::C5_GrileUpgradeLevel},
                                          {K::C5_NOODLE_FRYER, &B5::C5_NoodleFryerUpgradeLevel},
                                          {K::C5_REFRIGERATOR, &B5::C5_RefrigeratorUpgradeLevel}};
const UpgradeField<K, B6> kMachines6[] = {
    {K::C6_BEER_MACHINE, &B6::C6_BeerMachineUpgradeLevel},
    {K::C6_BURGER_MACHINE, &B6::C6_BurgerMachineUpgradeLevel},
    {K::C6_HOTDOG_MACHINE, &B6::C6_HotDogMachineUpgradeLevel},
    {K::C6_FRIEDCHICKEN_MACHINE, &B6::C6_FriedChickenMachineUpgradeLevel}};
const UpgradeField<K, B7> kMachines7[] = {{K::C7_COCKTAIL_MACHINE, &B7::C7_CocktailMachineUpgradeLevel},
                                          {K::C7_TACO_MACHINE, &B7::C7_TacoMachineUpgradeLevel},
                                          {K::C7_CHUROS_MACHINE, &B7::C7_ChurosMachineUpgradeLevel}};
const UpgradeField<K, B8> kMachines8[] = {{K::C8_WINE_MAKER, &B8::C8_WineMachineUpgradeLevel},
                                          {K::C8_DUCK_FRYER, &B8::C8_DuckFryerMachineUpgradeLevel},
                                          {K::C8_Oven, &B8::C8_OvenMachineUpgradeLevel}};

int* FoodField(AreaRecord& r, I id) {
  switch (design_ids::AreaOfIngredient(id)) {
    case 0:
      return FieldIn(r, kFoods1, id);
    case 1:
      return FieldIn(r, kFoods2, id);
    case 2:
      return FieldIn(r, kFoods3, id);
    case 3:
      return FieldIn(r, kFoods4, id);
    case 4:
      return FieldIn(r, kFoods5, id);
    case 5:
      return FieldIn(r, kFoods6, id);
    case 6:
      return FieldIn(r, kFoods7, id);
    case 7:
      return FieldIn(r, kFoods8, id);
    default:
      return nullptr;
  }
}

int* MachineField(AreaRecord& r, K id) {
  const auto* kind = design_catalog::FindUpgradableMachine(id);
  if (!kind) return nullptr;
  switch (kind->area) {
    case 0:
      return FieldIn(r, kMachines1, id);
    case 1:
      return FieldIn(r, kMachines2, id);
    case 2:
      return FieldIn(r, kMachines3, id);
    case 3:
      return FieldIn(r, kMachines4, id);
    case 4:
      return FieldIn(r, kMachines5, id);
    case 5:
      return FieldIn(r, kMachines6, id);
    case 6:
      return FieldIn(r, kMachines7, id);
    case 7:
      return FieldIn(r, kMachines8, id);
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<int> ConfiguredAreaLevelCounts(bool onlyExisting) {
  GameData* data = onlyExisting ? dw::Engine::Current().FindObjectOfType<GameData>(true) : Data();
  return data ? data->maxLevels : std::vector<int>{};
}

int IngredientUpgradeLevel(INGREDIENTS_IDS id) {
  AreaRecord* record = Record(CurrentAreaIndex());
  int* field = record ? FoodField(*record, id) : nullptr;
  return field ? *field : 0;
}

int MachineUpgradeLevel(MACHINE_IDS id) {
  AreaRecord* record = Record(CurrentAreaIndex());
  int* field = record ? MachineField(*record, id) : nullptr;
  return field ? *field : 0;
}

bool IsIngredientMaxUpgraded(INGREDIENTS_IDS id) {
  UpgradeDeseigner* table = UpgradeDeseigner::Instance();
  return IngredientUpgradeLevel(id) >= (table ? table->GetIngredientMaxUpgradeLevel(id) : 0);
}

bool IsMachineMaxUpgraded(MACHINE_IDS id) {
  UpgradeDeseigner* table = UpgradeDeseigner::Instance();
  return MachineUpgradeLevel(id) >= (table ? table->GetMachineMaxUpgradeLevel(id) : 0);
}

int UnlockedLevel() { return AreaUnlockedLevel(CurrentAreaIndex()); }

void CurrentArea(int area) {
  if (GameData* data = Data()) data->CurrentArea(area);
}

int UserCurrentLevel() {
  GameData* data = Data();
  return data && Record(CurrentAreaIndex()) ? data->UserCurrentLevel() : 0;
}

void UserCurrentLevel(int level) {
  GameData* data = Data();
  if (data && Record(CurrentAreaIndex())) data->UserCurrentLevel(level);
}

// The questions below stay quiet where the save has no such record, as the
// tables ask them freely; the facade would log each miss.
int UserCurrentSubLevel() {
  GameData* data = Data();
  return data && Level(CurrentAreaIndex(), UserCurrentLevel()) ? data->UserCurrentSubLevel() : 0;
}

void UserCurrentSubLevel(int subLevel) {
  GameData* data = Data();
  if (data && Level(CurrentAreaIndex(), UserCurrentLevel())) data->UserCurrentSubLevel(subLevel);
}

int AreaUnlockedLevel(int area) {
  GameData* data = Data();
  return data && Record(area) ? data->GetAreaUnlockedLevel(area) : 0;
}

bool IsSubLevelLocked(int area, int level, int subLevel) {
  GameData* data = Data();
  if (!data || !Level(area, level) || subLevel < 0 || subLevel >= LEVEL_INFO::kSubLevels) return true;
  return data->GetSubLevelStatus(area, level, subLevel) == LEVEL_STATUS::LOCKED;
}

int SubLevelStarCount(int area, int level, int subLevel) {
  GameData* data = Data();
  if (!data || !Level(area, level) || subLevel < 0 || subLevel >= LEVEL_INFO::kSubLevels) return 0;
  return data->GetSubLevelStarCount(area, level, subLevel);
}

std::string TitleText(std::string_view field) {
  if (field.empty()) return {};
  // The fields by name, gathered once; the texts themselves are read at each call.
  static const std::unordered_map<std::string_view, const std::string*> byName = [] {
    std::unordered_map<std::string_view, const std::string*> map;
    for (const auto& e : StringConstant::Entries())
      if (e.field) map.emplace(e.name, e.field);
    return map;
  }();
  auto it = byName.find(field);
  return it == byName.end() ? std::string() : *it->second;
}

}  // namespace table_queries
