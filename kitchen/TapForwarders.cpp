/*
 * Carries a press on a tap area to the kitchen part behind it. Target turns the area's ids into a
 * machine kind through the class's Serves, and IsPartOfKind ties that kind to a C++ class. The
 * same pair of checks runs twice: when the part's path is resolved at load, and again on each
 * press. A new kind therefore needs both a Serves result and a case in IsPartOfKind.
 */
#include "kitchen/TapForwarders.hpp"

#include <string>

#include "engine/Log.hpp"
#include "kitchen/BatchCookers.hpp"
#include "kitchen/FlavourAssemblers.hpp"

namespace {

using C = CLICKED_IDS;
using I = INGREDIENTS_IDS;
using M = MACHINE_IDS;

// Both ends count, and the test follows the numeric order of the enum, so an enumerator inserted
// between first and last is served too.
bool Between(INGREDIENTS_IDS id, INGREDIENTS_IDS first, INGREDIENTS_IDS last) {
  return static_cast<int>(id) >= static_cast<int>(first) && static_cast<int>(id) <= static_cast<int>(last);
}

std::string KindName(MACHINE_IDS kind) { return std::to_string(static_cast<int>(kind)); }

}  // namespace

void dw::FieldTraits<ForwardedPart>::Read(ForwardedPart& out, const Json& v, FieldContext& ctx) {
  if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
    // Null and "" both mean no part. Nothing is queued for checking, so a served area left this
    // way reports its error on the first press instead.
    out.part.reset();
    return;
  }
  if (!v.is_string()) detail::FieldTypeError(ctx, v, "an object path");
  // The callback runs after Read has returned, so it holds its own copy of the path but a
  // reference to out, which must stay at its address until then.
  std::string path = v.get<std::string>();
  // Checked once the whole file is read, so the area's ids are known.
  ctx.ResolveLater(path, [&out, &ctx, path](GameObject* o) {
    Machine* part = o->GetComponent<Machine>();
    if (!part) ctx.Fail("object '" + path + "' has no kitchen part to forward taps to");
    const MACHINE_IDS kind = out.owner->Target();
    // An area that serves nothing may name any Machine, because OnMouseDown stops before using it.
    if (kind != MACHINE_IDS::NONE && !TapForwarder::IsPartOfKind(*part, kind))
      ctx.Fail("object '" + path + "' is not the part of kind " + KindName(kind) + " that this tap area serves");
    out.part = part;
  });
}

bool TapForwarder::IsPartOfKind(const Machine& part, MACHINE_IDS kind) {
  switch (kind) {
    case M::C5_SUSHI_MACHINE: return dynamic_cast<const C5_SushiMaker*>(&part) != nullptr;
    case M::C5_GRILE_MACHINE: return dynamic_cast<const C5_GrileMakerScript*>(&part) != nullptr;
    case M::C8_Oven: return dynamic_cast<const C8_OvenMachine*>(&part) != nullptr;
    case M::C6_ICECREAM_MACHINE: return dynamic_cast<const C6_IceCreamMakerScript*>(&part) != nullptr;
    case M::C6_PESTRY_MACHINE: return dynamic_cast<const C6_PestryMakerScript*>(&part) != nullptr;
    case M::C7_TACO_CONTAINER_MACHINE: return dynamic_cast<const C7_TackoPackerScript*>(&part) != nullptr;
    case M::C8_MACROONS_MACHINE: return dynamic_cast<const C8_MacroonMakerScript*>(&part) != nullptr;
    case M::C8_SWEET_DISH_MACHINE: return dynamic_cast<const C8_SweetMakerScript*>(&part) != nullptr;
    // A kind without a case fails at load and on press alike.
    default: return false;
  }
}

void TapForwarder::OnMouseDown() {
  const MACHINE_IDS kind = Target();
  // Unserved id pairs ignore the press silently; only a served area can log an error.
  if (kind == MACHINE_IDS::NONE) return;
  Machine* part = machine.part.get();
  // Content is checked when loaded; a part set or swapped in code is checked here.
  if (!part || !IsPartOfKind(*part, kind)) {
    // The key contains the object's path, so one area's report does not suppress another's.
    dw::Log::Once(dw::LogLevel::Error, "TapForwarder:" + gameObject().path(),
                  "tap area '" + gameObject().path() + "' has no part of kind " + KindName(kind) + " to forward to");
    return;
  }
  part->OnMousePressed(clickedId);
}

MACHINE_IDS ClickDetector::Serves(CLICKED_IDS, MACHINE_IDS machineId) {
  switch (machineId) {
    case M::C5_SUSHI_MACHINE:
    case M::C5_GRILE_MACHINE:
    case M::C8_Oven: return machineId;
    default: return M::NONE;
  }
}

MACHINE_IDS IngClickDetector::Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId) {
  // A dish tap is served only with the first flavour of each range: C6_IceCream_S gives NONE here,
  // yet with another click id it reaches the ice-cream machine below.
  if (clickedId == C::DISH_CLICKED) {
    if (ingId == I::C6_IceCream_M) return M::C6_ICECREAM_MACHINE;
    if (ingId == I::C6_Pestry_M) return M::C6_PESTRY_MACHINE;
    return M::NONE;
  }
  if (Between(ingId, I::C6_Pestry_M, I::C6_Pestry_S)) return M::C6_PESTRY_MACHINE;
  if (Between(ingId, I::C6_IceCream_M, I::C6_IceCream_S)) return M::C6_ICECREAM_MACHINE;
  return M::NONE;
}

MACHINE_IDS C7_IngClickDetector::Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId) {
  if (clickedId == C::C7_Dish_CLICKED) return ingId == I::C7_Taco ? M::C7_TACO_CONTAINER_MACHINE : M::NONE;
  return Between(ingId, I::C7_Taco, I::C7_Salad) ? M::C7_TACO_CONTAINER_MACHINE : M::NONE;
}

MACHINE_IDS C8_IngClickDetector::Serves(CLICKED_IDS clickedId, INGREDIENTS_IDS ingId) {
  if (clickedId == C::C8_M_Dish_CLICKED) return ingId == I::C8_Bluberry ? M::C8_MACROONS_MACHINE : M::NONE;
  if (clickedId == C::C8_S_Dish_CLICKED) return ingId == I::C8_CremeBrulee ? M::C8_SWEET_DISH_MACHINE : M::NONE;
  // Reached only by click ids other than the two dish ids, which have already returned.
  if (Between(ingId, I::C8_Bluberry, I::C8_Chocolate)) return M::C8_MACROONS_MACHINE;
  if (Between(ingId, I::C8_CremeBrulee, I::C8_Croissant)) return M::C8_SWEET_DISH_MACHINE;
  return M::NONE;
}

DISHWOLD_COMPONENT(TapForwarder).field("clickedId", &TapForwarder::clickedId).field("machine", &TapForwarder::machine);
DISHWOLD_COMPONENT(ClickDetector).base<TapForwarder>().field("machineId", &ClickDetector::machineId);
DISHWOLD_COMPONENT(IngClickDetector).base<TapForwarder>().field("ingId", &IngClickDetector::ingId);
DISHWOLD_COMPONENT(C7_IngClickDetector).base<TapForwarder>().field("ingId", &C7_IngClickDetector::ingId);
DISHWOLD_COMPONENT(C8_IngClickDetector).base<TapForwarder>().field("ingId", &C8_IngClickDetector::ingId);
