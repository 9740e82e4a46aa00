#pragma once
#include "data/DesignIds.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"

// The picture objects of machines and foods, as the recipe book and the
// upgrades screen list them: one object per kind, its children the variants.
// Declared once here, since both screens read them from their scenes.
struct MACHINE_SPRITE_DATA {
  MACHINE_IDS machineId = MACHINE_IDS::NONE;
  dw::Ref<dw::GameObject> machineObject;
};

struct ING_SPRITE_DATA {
  INGREDIENTS_IDS ingId = INGREDIENTS_IDS::None;
  dw::Ref<dw::GameObject> ingObject;
};

namespace dw {
template <>
struct FieldTraits<::MACHINE_SPRITE_DATA> {
  static void Read(::MACHINE_SPRITE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("machineId", out.machineId)("machineObject", out.machineObject).Finish();
  }
};
template <>
struct FieldTraits<::ING_SPRITE_DATA> {
  static void Read(::ING_SPRITE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("ingId", out.ingId)("ingObject", out.ingObject).Finish();
  }
};
}  // namespace dw
