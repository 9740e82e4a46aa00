#include "progression/DecorativeAndPowerUpManager.hpp"

#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"

bool DecorativeAndPowerUpManager::IsPowerUpEnabled(POWERUP_ID powerId) {
  const GAME_DATA& save = GameData::Instance()->gameData;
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
