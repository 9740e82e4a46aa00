/*
 * Turns the live kitchen into flat lists for an automatic player. Read takes the hands, then
 * ReadPart sorts each usable machine by its type into units (dishes present or on the way),
 * sources (taps that start or give a dish) and edges (taps that change one form into another, in a
 * hand or on a part). Times come from the drawn rings and bars through FillWatch, which measures
 * how fast each fill moves and keeps its rates between reads, while the lists are rebuilt on each
 * one. PredictedHand tells which hand a hand edge would use.
 */
#include "support/KitchenView.hpp"

#include <climits>

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/ReceipeDeseigner.hpp"
#include "engine/input/Collider2D.hpp"
#include "kitchen/BatchCookers.hpp"
#include "kitchen/BowlMachines.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "kitchen/PreAssembler.hpp"
#include "kitchen/RawTrays.hpp"
#include "kitchen/SelfRefillingPots.hpp"
#include "kitchen/SinglePots.hpp"
#include "kitchen/Stoves.hpp"
#include "kitchen/TapForwarders.hpp"
#include "kitchen/ToppingTrays.hpp"
#include "kitchen/WaffleGriddles.hpp"
#include "level/Chef.hpp"
#include "level/Customer.hpp"
#include "level/Dustbin.hpp"
#include "level/RecipeHandler.hpp"
#include "level/StorageHandler.hpp"
#include "core/CircularProgressBar.hpp"
#include "core/VerticalProgressBar.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "kitchen/KitchenPart.hpp"

namespace autoplay {

namespace {

using R = RECEIPE_ID;
using S = MACHINE_STATE;

const ReceipeDeseigner& Recipes() { return *ReceipeDeseigner::Instance(); }
bool Unlocked(R id) { return id != R::NONE && Recipes().IsRecipeUnlocked(id); }

// The recipe a stove table cooks for a recipe type.
R RecipeOfType(const StoveTable& table, MACHINE_RECEIPE_TYPE type) {
  // The first entry of that type wins; a type the table lacks gives NONE.
  for (const auto& [listed, recipe] : table.recipes)
    if (listed == type) return recipe;
  return R::NONE;
}

const StoveTable* TableOfCookers(RAW_TRAY_COOKERS list) {
  switch (list) {
    case RAW_TRAY_COOKERS::CHIP_FRYERS: return &ChipFryerScript::Rules();
    case RAW_TRAY_COOKERS::OVENS: return &OvenScript::Rules();
    case RAW_TRAY_COOKERS::GRILLS: return &GrillScript::Rules();
    case RAW_TRAY_COOKERS::FISH_FRYERS: return &C5_FryerScript::FishRules();
    case RAW_TRAY_COOKERS::NOODLE_FRYERS: return &C5_FryerScript::NoodleRules();
    case RAW_TRAY_COOKERS::TACO_STOVES: return &C7_TackoMakerScript::Rules();
    case RAW_TRAY_COOKERS::CHUROS_STOVES: return &C7_ChurosMakerScript::Rules();
  }
  return nullptr;
}

// A timer ring as it is drawn: shown or not, its colour (red: the dish is
// ready and burns when it fills) and its fill.
struct Ring {
  bool shown = false;
  bool red = false;
  float fill = 0;
};

// Reads a ring only as far as it is visible: the bar, its holder if given, and the coloured
// image's own object must all be active. Otherwise the ring comes back as not shown with fill 0.
Ring RingOf(const CircularProgressBar* bar, const dw::GameObject* holder) {
  Ring r;
  if (!bar || !bar->gameObject().activeInHierarchy() || (holder && !holder->activeInHierarchy())) return r;
  auto shownImage = [](const dw::Ref<dw::GameObject>& object, const dw::Ref<dw::Image>& image) -> const dw::Image* {
    return object && object->activeInHierarchy() && image ? image.get() : nullptr;
  };
  // Red wins when several colours are visible, and green is tried before yellow.
  const dw::Image* red = shownImage(bar->redProgressBarObject, bar->redProgressBar);
  const dw::Image* other = shownImage(bar->greenProgressBarObject, bar->greenProgressBar);
  if (!other) other = shownImage(bar->yellowProgressBarObject, bar->yellowProgressBar);
  if (!red && !other) return r;
  r.shown = true;
  r.red = red != nullptr;
  r.fill = (red ? red : other)->fillAmount();
  return r;
}

Ring RingOf(Machine& m) {
  // A machine that is no KitchenPart gives a hidden ring, so callers fall back to their fixed
  // estimates.
  auto* part = dynamic_cast<KitchenPart*>(&m);
  return part ? RingOf(part->progressBar.get(), part->progressBarObject.get()) : Ring{};
}

Ring RingAt(const std::vector<dw::Ref<CircularProgressBar>>& bars, const std::vector<dw::Ref<dw::GameObject>>& holders,
            size_t i) {
  if (i >= bars.size()) return {};
  return RingOf(bars[i].get(), i < holders.size() ? holders[i].get() : nullptr);
}

// Slots of the watched fills of one part: cooking rings from 0, burning from
// 100, a customer's patience at 500.
constexpr int kBurnSlot = 100;
// RingLeft takes slots below 100 for cooking, so a part's ring index must stay under that.
constexpr int kPatienceSlot = 500;
// Seconds a player guesses before a timer has been seen to move.
constexpr float kGuessCook = 4, kGuessBurn = 6;

Tap PartTap(Machine& m, CLICKED_IDS click = CLICKED_IDS::NONE) {
  Tap t;
  t.part = dw::Ref<Machine>(&m);
  t.click = click;
  return t;
}

bool Shown(const std::vector<dw::Ref<dw::GameObject>>& list, size_t i) {
  return i < list.size() && list[i] && list[i]->activeInHierarchy();
}

}  // namespace

dw::Vector3 Tap::Stand() const {
  // A customer takes precedence over a part, here as in Name and Key; an empty tap stands at the
  // origin.
  if (customer) return customer->ChefStandPosition();
  if (part) return part->ChefStandPosition();
  return {0, 0, 0};
}

std::string Tap::Name() const {
  if (customer) return "customer@" + std::to_string(customer->PositionId());
  if (!part) return "(nothing)";
  std::string n = part->gameObject().name();
  if (click != CLICKED_IDS::NONE) n += "#" + std::to_string(static_cast<int>(click));
  return n;
}

// The address keeps apart two parts that share a name and click; it holds only while the object
// lives.
std::string Tap::Key() const {
  const void* who = customer ? static_cast<const void*>(customer.get()) : static_cast<const void*>(part.get());
  char buf[32];
  std::snprintf(buf, sizeof buf, "@%p", who);
  return Name() + buf;
}

// ------------------------------------------------------------------ watching the timers

float FillWatch::Until(const void* key, int slot, float fill, float to, float now, float guessWhole) {
  // Estimates the seconds until a fill reaches its target from the rate between two samples. A
  // fill of 0.2 at 1.0 s and 0.3 at 1.5 s moves 0.2 per second, so reaching 1 takes another 3.5 s.
  auto [it, fresh] = seen_.try_emplace({key, slot});
  Seen& s = it->second;
  // Only a drop of more than 0.02 counts as a restart; a smaller one is treated as standing still.
  if (fresh || fill < s.fill - 0.02f) {
    // First seen, or started again: the rate seen before stays the guess.
    s.fill = fill;
    s.at = now;
  } else if (fill <= s.fill) {
    // Standing still (a pause, a panel): the watch waits with it.
    s.at = now;
  } else if (now - s.at >= 0.1f) {
    // Samples less than 0.1 s apart leave the stored one in place, so the difference grows until
    // it is large enough to measure.
    s.rate = (fill - s.fill) / (now - s.at);
    s.fill = fill;
    s.at = now;
  }
  // Until a rate has been measured, the guessed whole time stands in, kept to at least 0.1 s so
  // that the division holds.
  const float rate = s.rate > 0 ? s.rate : 1 / std::max(0.1f, guessWhole);
  return std::max(0.0f, (to - fill) / rate);
}

void FillWatch::Forget(const void* key) {
  // The map is ordered by pointer and then slot, so the lowest possible slot finds this object's
  // first entry, and the loop ends at the next object's.
  for (auto it = seen_.lower_bound({key, INT_MIN}); it != seen_.end() && it->first.first == key;) it = seen_.erase(it);
}

float FillWatch::Whole(const void* key, int slot, float guess) const {
  auto it = seen_.find({key, slot});
  // A rate is a share per second, so its inverse is the time of a full ring: 0.25 per second means
  // 4 s.
  return it != seen_.end() && it->second.rate > 0 ? 1 / it->second.rate : guess;
}

float FillWatch::CookTime(int form, float guess) const {
  auto it = cook_.find(form);
  return it != cook_.end() ? it->second : guess;
}

float KitchenView::RingLeft(const void* key, int slot, float fill, R form, float guessWhole) {
  // Without a watch there is no rate to use, so an unfinished ring simply counts as one second.
  if (!watch_) return fill >= 1 ? 0 : 1;
  // A cook time already learned for this dish replaces the caller's guess, so one machine's timing
  // helps another that cooks the same form.
  if (form != R::NONE) guessWhole = watch_->CookTime(static_cast<int>(form), guessWhole);
  const float left = watch_->Until(key, slot, fill, 1, now_, guessWhole);
  // Only cooking rings teach a cook time. Whole is asked with a guess of 0, which marks a ring
  // whose rate has not been measured yet.
  if (form != R::NONE && slot < kBurnSlot) {
    const float whole = watch_->Whole(key, slot, 0);
    if (whole > 0) watch_->LearnCookTime(static_cast<int>(form), whole);
  }
  return left;
}

float KitchenView::Cook(R form) const {
  // No dish costs no time; otherwise this is the learned time, or the 4 s guess.
  if (form == R::NONE) return 0;
  return watch_ ? watch_->CookTime(static_cast<int>(form), kGuessCook) : kGuessCook;
}

float BarShare(const VerticalProgressBar* bar) {
  // The result is the visible bar's height as a share of its full height, from 0 to 1. It is -1
  // when there is no bar, no full height or no visible colour, which PatienceLeft reads as not
  // shown.
  if (!bar || bar->maxRect.height <= 0) return -1;
  const dw::Ref<dw::GameObject>* objects[3] = {&bar->greenProgressBarObject, &bar->yellowProgressBarObject,
                                              &bar->redProgressBarObject};
  const dw::Ref<dw::RectTransform>* rects[3] = {&bar->greenProgressBar, &bar->yellowProgressBar, &bar->redProgressBar};
  for (int i = 0; i < 3; ++i)
    if (*objects[i] && (*objects[i])->activeInHierarchy() && *rects[i])
      return std::clamp((*rects[i])->rect().height / bar->maxRect.height, 0.0f, 1.0f);
  return -1;
}

float KitchenView::PatienceLeft(Customer& c, float to, FillWatch* watch, float now, bool& shown) {
  const float share = BarShare(c.progressBar.get());
  shown = share >= 0;
  if (!shown) return kNever;
  // The bar shrinks; watched as the share used, which rises.
  if (!watch) return share - to;
  // Until expects a rising fill, so both values are turned round. A share of 0.6 with a target of
  // 0.5 becomes 0.4 rising to 0.5, which is 3 s at the 30 s guess.
  return watch->Until(&c, kPatienceSlot, 1 - share, 1 - to, now, 30);
}

// A dish cooking, ready or burned on a one-dish part.
void KitchenView::CookerUnit(Machine& m, R form, Tap take, bool superStove) {
  Unit u;
  u.form = form;
  u.part = dw::Ref<Machine>(&m);
  u.take = take;
  u.quality = m.CurrentRecipeQuality();
  const Ring ring = RingOf(m);
  // States other than these three add no unit, so callers compare the list's size before and after
  // the call.
  switch (m.MachineState()) {
    case S::START_COOKING:
      u.quality = 100;
      // A missing or red ring counts as half a second. The added 1/30 s keeps a dish that is still
      // cooking from being reported as ready now.
      u.readyIn = (ring.shown && !ring.red ? RingLeft(&m, 0, ring.fill, form, kGuessCook) : 0.5f) + 1.0f / 30;
      // Burning starts after cooking, so a full burn ring is added: with 3 s left and no burn ring
      // measured yet, about 3.03 + 6 = 9.03 s. A super stove never burns its dish.
      u.burnIn = superStove ? kNever : u.readyIn + (watch_ ? watch_->Whole(&m, kBurnSlot, kGuessBurn) : kGuessBurn);
      break;
    case S::READY:
      // A part that keeps its dish hides the ring once it is ready.
      u.burnIn = ring.shown && ring.red ? RingLeft(&m, kBurnSlot, ring.fill, R::NONE, kGuessBurn) : kNever;
      break;
    case S::BURNED:
      u.quality = 0;
      break;
    default:
      return;
  }
  units.push_back(u);
}

int Hands::PriorityHand() const {
  // A full hand with priority 1 comes first, then any full hand, the left (0) before the right
  // (1); -1 means both are empty.
  if (!Empty(0) && priority[0] == 1) return 0;
  if (!Empty(1) && priority[1] == 1) return 1;
  if (!Empty(0)) return 0;
  if (!Empty(1)) return 1;
  return -1;
}

std::vector<dw::Ref<Machine>> KitchenView::FindParts(dw::Engine& engine) {
  std::vector<dw::Ref<Machine>> out;
  // Nothing is filtered here. Read checks locks and activity each time, so the same list can serve
  // while those change.
  for (Machine* m : engine.FindObjectsOfType<Machine>()) out.emplace_back(m);
  return out;
}

void KitchenView::Read(const std::vector<dw::Ref<Machine>>& kitchen, Chef& chef, FillWatch* watch, float now) {
  watch_ = watch;
  now_ = now;
  // Emptied first, since the rest of the call only appends; the dustbin and shelf taps are reset
  // too in case no such part is found.
  units.clear();
  sources.clear();
  handEdges.clear();
  cupEdges.clear();
  parts.clear();
  cups.clear();
  dustbin = Tap{};
  shelf = Tap{};
  shelfFull = false;
  hands.hand[0] = chef.leftHandObject;
  hands.hand[1] = chef.rightHandObject;
  hands.priority[0] = chef.getLeftHandPriority();
  hands.priority[1] = chef.getRightHandPriority();
  for (int h = 0; h < 2; ++h) {
    // A held dish is listed as a unit like any other, marked with its hand; an empty hand adds
    // nothing.
    if (hands.Empty(h)) continue;
    Unit u;
    u.form = hands.hand[h].id;
    u.quality = hands.hand[h].objectQuality;
    u.where = Where::Hand;
    u.hand = h;
    units.push_back(u);
  }
  for (const dw::Ref<Machine>& ref : kitchen) {
    Machine* m = ref.get();
    if (!m || m->IsLocked() || !m->enabled() || !m->gameObject().activeInHierarchy()) continue;
    ReadPart(*m);
  }
}

// Tries the part against one type after another, and the first match handles it and returns. A
// type that fits two branches is settled by the earlier one, so a special case belongs above a
// general one such as Stove.
void KitchenView::ReadPart(Machine& m) {
  parts.push_back(&m);
  const Tap tap = PartTap(m);

  if (dynamic_cast<Dustbin*>(&m)) {
    dustbin = tap;
    return;
  }
  if (auto* shelfPart = dynamic_cast<StorageHandler*>(&m)) {
    shelf = tap;
    shelfFull = shelfPart->StorageState == StorageHandler::FILLED;
    if (shelfFull && shelfPart->recipeHandler) {
      Unit u;
      u.form = shelfPart->recipeHandler->RecObject().id;
      u.quality = shelfPart->recipeHandler->RecObject().objectQuality;
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      // A filled shelf is listed as a unit only when its handler names a dish; the shelf's tap is
      // recorded either way.
      if (u.form != R::NONE) units.push_back(u);
    }
    return;
  }

  // ------------------------------------------------------------ stoves
  if (auto* c6 = dynamic_cast<C6_SelfStartingStove*>(&m)) {
    const StoveTable* table = nullptr;
    if (dynamic_cast<C6_BurgerMachineScript*>(&m)) table = &C6_BurgerMachineScript::Rules();
    if (dynamic_cast<C6_HotDogMachineScript*>(&m)) table = &C6_HotDogMachineScript::Rules();
    if (dynamic_cast<C6_FriedChickenMachineScript*>(&m)) table = &C6_FriedChickenMachineScript::Rules();
    // The first recipe in the table is this stove's dish, used wherever the machine has no current
    // recipe of its own.
    const R dish = table && !table->recipes.empty() ? table->recipes.front().second : R::NONE;
    if (m.MachineState() == S::IDLE) {
      Source s;
      s.tap = tap;
      s.form = dish;
      s.cookTime = Cook(dish);
      s.part = dw::Ref<Machine>(&m);
      sources.push_back(s);
      return;
    }
    // CookerUnit does not know this state, so the dish is added here, with no burn time and no
    // step before taking it.
    if (m.MachineState() == S::READY_TO_PICK) {
      Unit u;
      u.form = m.CurrentRecipeId() == R::NONE ? dish : m.CurrentRecipeId();
      u.quality = m.CurrentRecipeQuality();
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      units.push_back(u);
      return;
    }
    // CookerUnit may add nothing, and the last unit would then belong to another part.
    const size_t before = units.size();
    CookerUnit(m, m.CurrentRecipeId() == R::NONE ? dish : m.CurrentRecipeId(), tap, c6->IsSuperStove());
    // Off the heat first: a visit that needs no free hand.
    if (units.size() > before && m.MachineState() != S::BURNED) units.back().before.push_back(Step{tap, false, true});
    return;
  }
  if (auto* taco = dynamic_cast<C7_TackoMakerScript*>(&m)) {
    const size_t before = units.size();
    // Passed an empty tap because a good taco is not taken from the stove by hand: a tap moves it
    // to the packer's storage.
    CookerUnit(m, R::C7_Taco, Tap{}, taco->IsSuperStove());
    if (units.size() > before) {
      Unit& u = units.back();
      if (m.MachineState() == S::BURNED) {
        u.take = tap;  // a burned taco comes into a hand
      } else {
        C7_TackoPackerScript* packer = C7_TackoPackerScript::Instance.get();
        // No packer, or a full storage, means the step cannot be done at present.
        const bool room = packer && packer->TackoStorageCurrentCount < packer->TackoStorageMaxCount;
        u.before.push_back(Step{tap, true, room});
      }
    }
    return;
  }
  if (auto* duck = dynamic_cast<C8_ChickenFryerScript*>(&m)) {
    // Needs at least one recipe in the table, as the first is read without a check.
    const R dish = C8_ChickenFryerScript::Rules().recipes.front().second;
    if (m.MachineState() == S::IDLE) {
      Source s;
      s.tap = tap;
      s.form = dish;
      s.cookTime = Cook(dish);
      s.needsFreeHand = true;
      s.part = dw::Ref<Machine>(&m);
      sources.push_back(s);
      return;
    }
    CookerUnit(m, m.CurrentRecipeId() == R::NONE ? dish : m.CurrentRecipeId(), tap, duck->IsSuperStove());
    return;
  }
  if (auto* stove = dynamic_cast<Stove*>(&m)) {
    // An idle stove adds nothing here, because CookerUnit ignores that state; cooking on these
    // starts from the raw trays further down.
    CookerUnit(m, m.CurrentRecipeId(), tap, stove->IsSuperStove());
    return;
  }

  // ------------------------------------------------------------ the samosa and wada shaper
  if (auto* shaper = dynamic_cast<R3_DeepFryerUnfriedIngrdientScript*>(&m)) {
    if (m.MachineState() != S::START_COOKING && m.MachineState() != S::READY) return;
    Unit u;
    // Listed under the fryer's recipe for this type, so the unit names the dish it will become and
    // not the raw shape.
    u.form = RecipeOfType(R3_DeepFryerScript::Rules(), m.RecipeType());
    u.part = dw::Ref<Machine>(&m);
    const Ring ring = RingOf(m);
    // Passes NONE as the form so that the shaping time is neither taken from nor stored as the
    // fried dish's cook time.
    u.readyIn = m.MachineState() == S::READY ? 0
                : (ring.shown ? RingLeft(&m, 0, ring.fill, R::NONE, 2) : 0.5f) + 1.0f / 30;
    // The last value tells whether a machine is available to take the shape; the frying time
    // follows as waitAfter.
    u.before.push_back(Step{tap, false, shaper->GetAvailableMAchine() != nullptr});
    u.waitAfter = Cook(u.form);
    // Once in a fryer it is a fryer's dish; the take is found there.
    units.push_back(u);
    return;
  }

  // ------------------------------------------------------------ raw trays
  if (auto* raw = dynamic_cast<RawIngredientTray*>(&m)) {
    if (!m.gameObject().activeInHierarchy()) return;
    const RawTrayRow* row = raw_tray_table::Find(m.MachineId());
    const StoveTable* table = row ? TableOfCookers(row->cookers) : nullptr;
    // A tray without a row or a cooker table offers no source.
    if (!row || !table) return;
    // From upgrade level 2 on, the tray delivers the premium type.
    const R dish = RecipeOfType(*table, m.UpgradeLevel() > 1 ? row->premium : row->standard);
    int idle = 0;
    // Capacity is the number of unlocked, idle cookers. With all of them busy the source is still
    // listed, with capacity 0.
    for (Machine* unit : kitchen_units::Cookers(row->cookers))
      if (unit && !unit->IsLocked() && unit->MachineState() == S::IDLE) ++idle;
    Source s;
    s.tap = tap;
    s.form = dish;
    s.cookTime = Cook(dish);
    s.capacity = idle;
    if (Machine* first = raw->GetAvailableMAchine()) s.part = dw::Ref<Machine>(first);
    sources.push_back(s);
    return;
  }
  if (dynamic_cast<R3_DeepFryerRawIngrdientScript*>(&m)) {
    const bool samosa = m.MachineId() == ALL_MACHINE_IDS::R3_SAMOSA_INGREDIENT_MACHINE;
    Machine* shaper = samosa ? kitchen_units::SamosaAssembler() : kitchen_units::WadaAssembler();
    if (!shaper) return;
    const R single = samosa ? R::R3_SINGLE_SAMOSA : R::R3_SINGLE_WADA;
    const R twice = samosa ? R::R3_DOUBLE_SAMOSA : R::R3_DOUBLE_WADA;
    if (shaper->MachineState() == S::IDLE) {
      Source s;
      s.tap = tap;
      s.form = single;
      // The portion is first shaped and then fried, so both cook times count.
      s.cookTime = Cook(samosa ? R::R3_UNFRIED_SAMOSA : R::R3_UNFRIED_WADA) + Cook(single);
      s.part = dw::Ref<Machine>(shaper);
      sources.push_back(s);
      if (Unlocked(twice)) {
        // Two deliveries in a row make a double portion.
        s.form = twice;
        // The list already holds a copy of the single portion, so changing this one creates a
        // second entry and leaves the first as it was.
        s.cookTime += 1.0f;
        sources.push_back(s);
      }
    } else if (Unlocked(twice)) {
      // A second portion onto a single one on the shaper.
      const MACHINE_RECEIPE_TYPE shaping = shaper->RecipeType();
      const R now = RecipeOfType(R3_DeepFryerScript::Rules(), shaping);
      // The edge's tap is on the raw tray while its target is the shaper, and it exists only while
      // a single portion is there.
      if (now == single) cupEdges.push_back(CupEdge{tap, dw::Ref<Machine>(shaper), single, twice});
    }
    return;
  }

  // ------------------------------------------------------------ topping trays and givers
  if (auto* tray = dynamic_cast<ToppingIngredientTray*>(&m)) {
    if (!m.gameObject().activeInHierarchy()) return;
    const ToppingRow* row = tray->Row();
    if (!row) return;
    // A giver can also put its item straight into a free hand, so it becomes a source besides the
    // edges below.
    if (row->giver != TOPPING_GIVER::NONE) {
      Source s;
      s.tap = tap;
      s.form = row->gives;
      s.where = Where::Hand;
      s.needsFreeHand = true;
      s.capacity = 2;
      sources.push_back(s);
    }
    // One edge for each transition whose starting dish is unlocked.
    for (const ToppingTransition& t : row->transitions)
      if (tray->IsUnlockedDish(t.before)) handEdges.push_back(HandEdge{tap, t.before, t.after, 0});
    return;
  }
  if (auto* ham = dynamic_cast<HamMaker*>(&m)) {
    // The wait before ham can be added: 0 when ready, the ring's remaining time while cooking,
    // otherwise a full cook time.
    float wait = 0;
    const Ring ring = RingOf(m);
    if (m.MachineState() == S::START_COOKING)
      wait = (ring.shown ? RingLeft(&m, 0, ring.fill, R::Bread_with_ham, kGuessCook) : 0.5f) + 1.0f / 30;
    else if (m.MachineState() != S::READY) wait = Cook(R::Bread_with_ham);
    (void)ham;
    if (Unlocked(R::Bread_with_ham)) handEdges.push_back(HandEdge{tap, R::Bread, R::Bread_with_ham, wait});
    return;
  }
  if (auto* scoop = dynamic_cast<IceCreamIngrdientScript*>(&m)) {
    if (!m.gameObject().activeInHierarchy()) return;
    const R mine = scoop->Scoop();
    if (mine == R::NONE) return;
    Source s;
    s.tap = tap;
    s.form = mine;
    s.where = Where::Hand;
    s.needsFreeHand = true;
    s.capacity = 2;
    sources.push_back(s);
    const ThreeFlavourRecipes& scoops = IceCreamIngrdientScript::Scoops;
    std::vector<R> dishes(scoops.singles.begin(), scoops.singles.end());
    dishes.insert(dishes.end(), scoops.pairs.begin(), scoops.pairs.end());
    // Tries this scoop on each single and pair; NONE means the combination does not exist, so it
    // gets no edge.
    for (R held : dishes) {
      const R to = scoops.GetNewReceipe(held, mine);
      if (to != R::NONE) handEdges.push_back(HandEdge{tap, held, to, 0});
    }
    return;
  }

  // ------------------------------------------------------------ pots that cook by themselves
  if (auto* bhaji = dynamic_cast<R3_PavBhajiScript*>(&m)) {
    // Passing true as the super stove flag gives the cooking dish no burn time.
    CookerUnit(m, R::R3_BHAJI, tap, true);
    (void)bhaji;
    return;
  }
  if (auto* soup = dynamic_cast<ClampSoupBowl*>(&m)) {
    if (m.MachineState() == S::IDLE) {
      Source s;
      s.tap = tap;
      s.form = R::Clamp_Soup;
      s.cookTime = Cook(R::Clamp_Soup);
      s.part = dw::Ref<Machine>(&m);
      sources.push_back(s);
      return;
    }
    CookerUnit(m, R::Clamp_Soup, tap, soup->IsSuperStove());
    return;
  }
  if (auto* bowls = dynamic_cast<BowlMachine*>(&m)) {
    const R dish = bowls->kind().dish;
    // Limited by both the machine's count and the length of the state list, so the index cannot
    // run past the end.
    const int count = std::min<int>(bowls->machineCount, static_cast<int>(bowls->teaPotState.size()));
    if (count <= 0) return;
    if (!bowls->IsMachineWorking()) {
      Source s;
      s.tap = tap;
      s.form = dish;
      s.cookTime = Cook(dish);
      s.part = dw::Ref<Machine>(&m);
      sources.push_back(s);
      return;
    }
    const Ring ring = RingOf(m);
    // The bowls are treated as cooking one after another, and queue holds when the previous one is
    // done. With 2 s left on a cooking bowl, a 4 s cook time and two idle bowls after it, they are
    // ready at about 2.03, 6 and 10 s.
    float queue = bowls->IsCookingSauce() && ring.shown ? RingLeft(&m, 0, ring.fill, dish, kGuessCook) : 0;
    const float each = Cook(dish);
    for (int i = 0; i < count; ++i) {
      Unit u;
      u.form = dish;
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      const S state = bowls->teaPotState[static_cast<size_t>(i)];
      if (state == S::READY) {
        u.readyIn = 0;
      } else if (state == S::START_COOKING) {
        u.readyIn = queue + 1.0f / 30;
      } else if (state == S::IDLE) {
        queue += each;
        u.readyIn = queue;
      } else {
        // A bowl in any other state is left out.
        continue;
      }
      units.push_back(u);
    }
    return;
  }
  if (auto* pots = dynamic_cast<PotMachine*>(&m)) {
    const R dish = pots->kind().drink;
    const int count = std::min<int>(pots->machineCount, static_cast<int>(pots->teaPotState.size()));
    for (int i = 0; i < count; ++i) {
      Unit u;
      u.form = dish;
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      const size_t k = static_cast<size_t>(i);
      if (pots->teaPotState[k] == S::READY) {
        u.readyIn = 0;
      } else {
        // The coconut pots draw a ring each; the others only fill up.
        const Ring ring = RingAt(pots->progressBar, pots->progressBarObject, k);
        // The pot's index is its watch slot, so each ring's rate is measured separately. A pot
        // without a visible ring counts as about one second.
        u.readyIn = (ring.shown ? RingLeft(&m, i, ring.fill, dish, kGuessCook) : 1.0f) + 1.0f / 30;
      }
      units.push_back(u);
    }
    return;
  }
  if (auto* juicer = dynamic_cast<R3_JuicerMachine*>(&m)) {
    const int count = std::min(juicer->machineCount, R3_JuicerMachine::kCups);
    for (int i = 0; i < count; ++i) {
      const size_t k = static_cast<size_t>(i);
      Unit u;
      u.form = R::R3_JUICE;
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      // A cup that is neither filled nor being filled is estimated by its place in line: the third
      // waits three cook times, 12 s at the 4 s guess.
      const TEAPOT_STATE state = juicer->teaPotState[k];
      if (state == TEAPOT_STATE::READY || (state == TEAPOT_STATE::STOP_FEELING && !juicer->IsEmpty[k]))
        u.readyIn = 0;
      else if (juicer->MachineWorkingId == i && m.MachineState() == S::START_COOKING)
      {
        const Ring ring = RingOf(m);
        u.readyIn = (ring.shown ? RingLeft(&m, 0, ring.fill, R::R3_JUICE, kGuessCook) : 0.5f) + 0.5f;
      }
      else
        u.readyIn = Cook(R::R3_JUICE) * static_cast<float>(i + 1);
      units.push_back(u);
    }
    return;
  }
  if (auto* waffles = dynamic_cast<WaffleMachineScript*>(&m)) {
    // A griddle with no current recipe counts as a plain waffle. The cook time is kept under
    // WAFFLE whatever the dish, so all of them share what was learned.
    const R dish = m.CurrentRecipeId() == R::NONE ? R::WAFFLE : m.CurrentRecipeId();
    const int count = std::min(waffles->machineCount, WaffleMachineScript::kGriddles);
    for (int i = 0; i < count; ++i) {
      const size_t k = static_cast<size_t>(i);
      Unit u;
      u.form = dish;
      u.part = dw::Ref<Machine>(&m);
      u.take = tap;
      if (waffles->teaPotState[k] == S::READY)
        u.readyIn = 0;
      else if (waffles->teaPotState[k] == S::START_COOKING)
      {
        const Ring ring = RingAt(waffles->progressBar, waffles->progressBarObject, k);
        u.readyIn = (ring.shown ? RingLeft(&m, i, ring.fill, R::WAFFLE, kGuessCook) : 0.5f) + 1.0f / 30;
      }
      else
        u.readyIn = Cook(R::WAFFLE) + 0.5f;
      units.push_back(u);
    }
    return;
  }

  // ------------------------------------------------------------ batch cookers
  if (auto* batch = dynamic_cast<BatchCooker*>(&m)) {
    const bool oven = dynamic_cast<C8_OvenMachine*>(&m) != nullptr;
    const R dish = batch->table().recipe;
    // One part has two tap targets: the machine starts or empties a batch, the dish is what gets
    // picked up.
    const Tap machineTap = PartTap(m, CLICKED_IDS::MACHINE_CLICKED);
    const Tap dishTap = PartTap(m, CLICKED_IDS::DISH_CLICKED);
    const Ring ring = RingOf(m);
    int idleSlots = 0;
    for (int i = 0; i < batch->machineCount; ++i) {
      const S slot = batch->teaPotState[static_cast<size_t>(i)];
      Unit u;
      u.form = dish;
      u.part = dw::Ref<Machine>(&m);
      u.take = dishTap;
      switch (slot) {
        case S::IDLE:
          ++idleSlots;
          continue;
        case S::READY:
          break;
        case S::BURNED:
          u.quality = 0;
          break;
        case S::START_COOKING:
          // A slot can still say it is cooking when the machine as a whole is ready or burned, so
          // for an oven the machine's own state decides the timing and quality.
          if (m.MachineState() == S::START_COOKING) {
            u.readyIn = (ring.shown && !ring.red ? RingLeft(&m, 0, ring.fill, dish, kGuessCook) : 0.5f) + 1.0f / 30;
            // Only an oven that is not a super stove gets a burn time; the other batch cookers
            // keep their dishes.
            if (oven && !batch->IsSuperStove())
              u.burnIn = u.readyIn + (watch_ ? watch_->Whole(&m, kBurnSlot, kGuessBurn) : kGuessBurn);
          } else if (oven && m.MachineState() == S::READY) {
            u.burnIn = ring.shown && ring.red ? RingLeft(&m, kBurnSlot, ring.fill, R::NONE, kGuessBurn) : kNever;
            u.quality = m.CurrentRecipeQuality();
          } else if (oven && m.MachineState() == S::BURNED) {
            u.quality = 0;
          }
          // The oven's batch is taken out with a machine tap first.
          if (oven) u.before.push_back(Step{machineTap, false, true});
          break;
        default:
          continue;
      }
      units.push_back(u);
    }
    // A batch starts only when the whole machine is idle, and it can fill no more than the idle
    // slots.
    if (batch->IsMachineIdle() && idleSlots > 0) {
      Source s;
      s.tap = machineTap;
      s.form = dish;
      s.cookTime = Cook(dish);
      s.capacity = idleSlots;
      s.part = dw::Ref<Machine>(&m);
      sources.push_back(s);
    }
    return;
  }

  // ------------------------------------------------------------ assembling without cooking
  if (auto* cup = dynamic_cast<FlavourAssembler*>(&m)) {
    const FlavourAssemblerTable& t = cup->table();
    const Tap dishTap = PartTap(m, t.dishTap);
    // Listed even when empty, with the last value saying so, since an empty cup is where a new
    // dish can begin.
    cups.push_back(CupPart{dw::Ref<Machine>(&m), dishTap, cup->CupRecId == R::NONE});
    if (cup->CupRecId != R::NONE) {
      Unit u;
      u.form = cup->CupRecId;
      u.where = Where::Cup;
      u.part = dw::Ref<Machine>(&m);
      u.take = dishTap;
      units.push_back(u);
    }
    // NONE stands for the empty cup, so the first flavour is handled by the same loop as the later
    // ones.
    std::vector<R> dishes = {R::NONE};
    dishes.insert(dishes.end(), t.recipes.singles.begin(), t.recipes.singles.end());
    dishes.insert(dishes.end(), t.recipes.pairs.begin(), t.recipes.pairs.end());
    for (size_t f = 0; f < 3; ++f) {
      // One index serves the flavour's object, its single recipe and its tap, so the three lists
      // must keep the same order.
      if (!Shown(cup->flavourObjects, f)) continue;
      const R single = t.recipes.singles[f];
      for (R from : dishes) {
        const R to = from == R::NONE ? single : t.recipes.GetNewReceipe(from, single);
        // The check is on the resulting dish: a combination not yet unlocked gets no edge.
        if (to != R::NONE && Unlocked(to))
          cupEdges.push_back(CupEdge{PartTap(m, t.flavourTaps[f]), dw::Ref<Machine>(&m), from, to});
      }
    }
    return;
  }
  if (auto* packer = dynamic_cast<C7_TackoPackerScript*>(&m)) {
    const Tap dishTap = PartTap(m, CLICKED_IDS::C7_Dish_CLICKED);
    cups.push_back(CupPart{dw::Ref<Machine>(&m), dishTap, packer->CupRecId == R::NONE});
    if (packer->CupRecId != R::NONE) {
      // A plain taco is not handed over: it takes its filling first.
      Unit u;
      u.form = packer->CupRecId;
      u.where = Where::Cup;
      u.part = dw::Ref<Machine>(&m);
      u.take = dishTap;
      units.push_back(u);
    }
    struct Fill {
      size_t part;
      CLICKED_IDS click;
      R from, to;
    };
    // Each row gives a flavour object's index, its tap and the change it makes. Salad appears
    // twice because it goes on both the vegetable and the chicken taco, and neither goes on an
    // empty packer.
    const std::array<Fill, 5> fills = {{
        {0, CLICKED_IDS::C7_Ing_Tacko_CLICKED, R::NONE, R::C7_Taco},
        {1, CLICKED_IDS::C7_Ing_Veg_CLICKED, R::C7_Taco, R::C7_Taco_Veg},
        {2, CLICKED_IDS::C7_Ing_NonVeg_CLICKED, R::C7_Taco, R::C7_Taco_chicken},
        {3, CLICKED_IDS::C7_Ing_Salad_CLICKED, R::C7_Taco_Veg, R::C7_Taco_Veg_salad},
        {3, CLICKED_IDS::C7_Ing_Salad_CLICKED, R::C7_Taco_chicken, R::C7_Taco_Chicken_salad},
    }};
    for (const Fill& f : fills) {
      if (!Shown(packer->flavourObjects, f.part) || !Unlocked(f.to)) continue;
      // A taco comes from the storage only while one is there.
      if (f.from == R::NONE && packer->TackoStorageCurrentCount <= 0) continue;
      cupEdges.push_back(CupEdge{PartTap(m, f.click), dw::Ref<Machine>(&m), f.from, f.to});
    }
    return;
  }
}

// Works out which hand a tap on this edge's part would use, or -1 for neither. It judges the hands
// passed in, not the view's own, so it can also be asked about hands as they would be after other
// taps.
int KitchenView::PredictedHand(const HandEdge& edge, const Hands& h) const {
  Machine* part = edge.tap.part.get();
  if (!part) return -1;
  const bool holds[2] = {!h.Empty(0), !h.Empty(1)};
  const bool first[2] = {h.priority[0] == 1, h.priority[1] == 1};

  if (auto* tray = dynamic_cast<ToppingIngredientTray*>(part)) {
    const ToppingRow* row = tray->Row();
    if (!row) return -1;
    // The hands a tray looks at, in order. With both full, the priority hand leads and the other
    // follows; a single full hand counts only if it has priority. Without any priority the list
    // stays empty and the answer is -1.
    std::vector<int> considered;
    if (holds[0] && holds[1]) {
      if (first[0]) considered = {0, 1};
      else if (first[1]) considered = {1, 0};
    } else if (holds[0] && first[0]) {
      considered = {0};
    } else if (holds[1] && first[1]) {
      considered = {1};
    }
    std::vector<int> eligible;
    for (int k : considered)
      if (!h.hand[k].IsBurned() && tray->IsValidReceipe(h.hand[k].id)) eligible.push_back(k);
    if (eligible.empty()) return -1;
    // Under this rule a dish that is valid but locked is passed over, and -1 is returned when no
    // hand holds an unlocked one.
    if (row->rule == TOPPING_RULE::FIRST_UNLOCKED_HAND) {
      for (int k : eligible)
        if (tray->IsUnlockedDish(h.hand[k].id)) return k;
      return -1;
    }
    // Under the other rules the leading hand is kept even if its dish is locked, unless the second
    // hand's is unlocked. With the right hand leading, both dishes valid and only the left one
    // unlocked, the answer is 0.
    int chosen = eligible.front();
    if (eligible.size() == 2 && !tray->IsUnlockedDish(h.hand[eligible[0]].id) &&
        tray->IsUnlockedDish(h.hand[eligible[1]].id))
      chosen = eligible[1];
    return chosen;
  }
  if (auto* ham = dynamic_cast<HamMaker*>(part)) {
    auto qualifies = [&](int k) { return holds[k] && !h.hand[k].IsBurned() && ham->IsValidReceipe(h.hand[k].id); };
    // With a hand empty, the full one must also have priority; with both full, the priority hand
    // is tried first and then the other.
    if (!holds[0] || !holds[1]) {
      if (qualifies(0) && first[0]) return 0;
      if (qualifies(1) && first[1]) return 1;
      return -1;
    }
    if (first[0]) return qualifies(0) ? 0 : qualifies(1) ? 1 : -1;
    if (first[1]) return qualifies(1) ? 1 : qualifies(0) ? 0 : -1;
    return -1;
  }
  if (auto* scoop = dynamic_cast<IceCreamIngrdientScript*>(part)) {
    const R mine = scoop->Scoop();
    auto takes = [&](int k) { return holds[k] && scoop->IsValidReceipe(h.hand[k].id, mine); };
    // Two empty hands give the left one, since the scoop is simply handed over.
    if (!holds[0] && !holds[1]) return 0;
    if (!holds[0] || !holds[1]) {
      if (takes(0) && first[0]) return 0;
      if (takes(1) && first[1]) return 1;
      // The held dish cannot take this scoop, or its hand lacks priority, so the scoop goes into
      // the other hand.
      return holds[0] ? 1 : 0;  // into the free hand
    }
    // With both hands full there is nowhere to put a separate scoop, so one of the dishes must
    // take it or the answer is -1.
    if (first[0]) return takes(0) ? 0 : takes(1) ? 1 : -1;
    if (first[1]) return takes(1) ? 1 : takes(0) ? 0 : -1;
    return -1;
  }
  // Parts of other types have no rule here, so no hand is predicted.
  return -1;
}

}  // namespace autoplay
