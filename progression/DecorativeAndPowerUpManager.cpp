#include "progression/DecorativeAndPowerUpManager.hpp"

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"

namespace {

GAME_DATA& Save() { return GameData::Instance()->gameData; }

constexpr POWERUP_ID kSwitchable[] = {POWERUP_ID::NO_BURN, POWERUP_ID::TIP, POWERUP_ID::INSTANT_COOK};

}  // namespace

bool DecorativeAndPowerUpManager::IsPowerUpEnabled(POWERUP_ID powerId) {
  const GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return save.IsDontBurnActive();
    case POWERUP_ID::TIP:
      return save.IsDoubleMoneyActive();
    case POWERUP_ID::INSTANT_COOK:
      return save.IsInstantCookActive();
    default:
      return false;
  }
}

bool DecorativeAndPowerUpManager::IsBoosterUnlocked(BOOSTER_PACK_ID packId) {
  GameData* game = GameData::Instance();
  if (game->GetUnlockedAreaCardCount() < 2) return false;
  const int openLevels = game->GetAreaUnlockedLevel(1);
  switch (packId) {
    case BOOSTER_PACK_ID::NOBURN:
      return openLevels > 4;
    case BOOSTER_PACK_ID::EXTRA_TIP:
      return openLevels > 5;
    case BOOSTER_PACK_ID::INSTANT_COOK:
      return openLevels > 6;
    default:
      return false;
  }
}

int DecorativeAndPowerUpManager::GetPowerUpCount(POWERUP_ID powerId) {
  const GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return static_cast<int>(save.PowerDontBurn());
    case POWERUP_ID::TIP:
      return static_cast<int>(save.PowerDoubleMoney());
    case POWERUP_ID::INSTANT_COOK:
      return static_cast<int>(save.PowerInstantCook());
    default:
      return 0;
  }
}

void DecorativeAndPowerUpManager::DecrementPowerUpCount(POWERUP_ID powerId) {
  if (GetPowerUpCount(powerId) <= 0) return;
  GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      save.SetPowerDontBurnCount(-1);
      break;
    case POWERUP_ID::TIP:
      save.SetPowerDoubleMoneyCount(-1);
      break;
    case POWERUP_ID::INSTANT_COOK:
      save.SetPowerInstantCookCount(-1);
      break;
    default:
      break;
  }
}

void DecorativeAndPowerUpManager::AddPowerUpCount(POWERUP_ID powerId, int count) {
  GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      save.SetPowerDontBurnCount(count);
      break;
    case POWERUP_ID::TIP:
      save.SetPowerDoubleMoneyCount(count);
      break;
    case POWERUP_ID::INSTANT_COOK:
      save.SetPowerInstantCookCount(count);
      break;
    default:
      break;
  }
}

void DecorativeAndPowerUpManager::CheckPowerUps() {
  for (POWERUP_ID id : kSwitchable)
    if (IsPowerUpEnabled(id) && GetPowerUpCount(id) > 0) DecrementPowerUpCount(id);
}

// The background decoratives come with the decorative menus; there is no look to check again yet.
void DecorativeAndPowerUpManager::ResetStatusChecked() {}
// The decoratives' bar kinds come with the decorative menus.
int DecorativeAndPowerUpManager::GetBarType(int) { return -1; }

void DecorativeAndPowerUpManager::DisablePowerUps() {
  GAME_DATA& save = Save();
  save.IsDontBurnActive(false);
  save.IsDoubleMoneyActive(false);
  save.IsInstantCookActive(false);
}

void DecorativeAndPowerUpManager::ResetDontBurnPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::NO_BURN) <= 0) Save().IsDontBurnActive(false);
}

void DecorativeAndPowerUpManager::ResetDoubleMoneyPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::TIP) <= 0) Save().IsDoubleMoneyActive(false);
}

void DecorativeAndPowerUpManager::ResetInstantCookPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::INSTANT_COOK) <= 0) Save().IsInstantCookActive(false);
}


const AREA_DECORATIVE_DATA* DecorativeAndPowerUpManager::CurrentArea() const {
  const int area = LevelDesigner::Instance()->AreaIndex();
  if (area < 0 || static_cast<size_t>(area) >= AreaDecoratives.size()) return nullptr;
  return &AreaDecoratives[static_cast<size_t>(area)];
}

int DecorativeAndPowerUpManager::GetMaxCustomerPatienceLevel() const {
  const auto* a = CurrentArea();
  return a ? a->MaxCustomerPatienceLevel : 0;
}
int DecorativeAndPowerUpManager::GetMaxCustomerPatienceValue() const {
  const auto* a = CurrentArea();
  return a ? a->MaxCustomerPatienceValue : 0;
}
int DecorativeAndPowerUpManager::GetMaxExtraTipLevel() const {
  const auto* a = CurrentArea();
  return a ? a->MaxExtraTipLevel : 0;
}
int DecorativeAndPowerUpManager::GetMaxExtraTipValue() const {
  const auto* a = CurrentArea();
  return a ? a->MaxExtraTipValue : 0;
}

namespace dw {
template <>
struct FieldTraits<AREA_DECORATIVE_DATA> {
  static void Read(AREA_DECORATIVE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("MaxCustomerPatienceLevel", out.MaxCustomerPatienceLevel)(
        "MaxCustomerPatienceValue", out.MaxCustomerPatienceValue)("MaxExtraTipLevel", out.MaxExtraTipLevel)(
        "MaxExtraTipValue", out.MaxExtraTipValue)
        .Finish();
  }
};
}  // namespace dw

DISHWOLD_COMPONENT(DecorativeAndPowerUpManager).field("AreaDecoratives", &DecorativeAndPowerUpManager::AreaDecoratives);
