#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "tools/content_gen/KitchenModel.hpp"

// A deliberately plain estimate of how long a good player needs for an
// order, used to size patience and level clocks (by the generator) and to
// check them (by the content test). The chef spends a fixed time on every
// visit; cooking runs while he does other work, so an order waits for its
// slowest dish's cooking once; a customer also waits for the customers before
// it, whose work and whose share of the busiest machine come first. Pre-cooking
// and the storage shelf, which a good player uses, are left out, so the
// estimate errs on the slow side.
namespace service_model {

using kitchen_model::I;
using kitchen_model::K;
using kitchen_model::R;

// Seconds of one chef visit: the walk to a part or a customer and the tap.
inline constexpr double kVisitSeconds = 1.0;
// Seconds a new customer walks before ordering (spent on a level's clock).
inline constexpr double kWalkInSeconds = 2.0;

// Units of a kind that cook side by side at an upgrade level, given the
// quantity of the kind's upgrade row at that level. Bowl machines, pots with
// one jug and the single stoves cook one dish at a time whatever they hold;
// multi-unit stoves open as many units as the quantity (the deep fryer at
// least two); pots, griddles and batch cookers work all their places at once.
inline int ThroughputUnits(K kind, int quantity, int upgradeLevel) {
  auto clamp = [&](int lo, int hi) { return std::clamp(quantity, lo, hi); };
  switch (kind) {
    case K::POTATO_CHIP_FRYER: return clamp(1, 2);
    case K::Oven: return clamp(1, 4);
    case K::Grill_Machine: return clamp(1, 4);
    case K::R3_DEEP_FRYER: return clamp(2, 4);
    case K::C5_FISH_FRYER: return clamp(1, 3);
    case K::C5_NOODLE_FRYER: return clamp(1, 3);
    case K::C7_TACO_MACHINE: return clamp(1, 4);
    case K::C7_CHUROS_MACHINE: return clamp(1, 2);
    case K::C8_DUCK_FRYER: return clamp(1, 3);
    case K::COCONUT_MACHINE: return clamp(1, 2);
    case K::Hot_chocolate_maker: return clamp(1, 3);
    case K::Clamp_Soup_Bowl: return clamp(1, 3);
    case K::C5_GRILE_MACHINE: return clamp(1, 3);
    case K::C5_SUSHI_MACHINE: return clamp(1, 3);
    case K::C8_Oven: return clamp(1, 3);
    case K::WAFFLE_FRYER: return upgradeLevel > 0 ? 2 : 1;
    default: return 1;
  }
}

// What the estimate needs to know of the tables.
struct Kitchen {
  // Cooking seconds of a dish on a kind at the start of the game (no upgrades).
  std::function<double(R recipe, K kind)> cookSeconds;
  // Units of a kind that cook side by side at the start of the game.
  std::function<int(K kind)> units;
};

struct DishCost {
  double work = 0;                  // chef seconds
  double lead = 0;                  // seconds of cooking waited for, in a row
  std::map<K, double> machineTime;  // seconds a kind is busy for it, per unit
};

inline DishCost CostOf(R recipe, const Kitchen& k) {
  DishCost c;
  for (const kitchen_model::Step* s : kitchen_model::ChainOf(recipe)) {
    c.work += kVisitSeconds * s->visits;
    for (const auto& cook : s->cooks) {
      double t = k.cookSeconds(cook.recipe, cook.kind);
      c.lead += t;
      c.machineTime[cook.kind] += t / std::max(1, k.units(cook.kind));
    }
  }
  return c;
}

struct OrderCost {
  double work = 0;
  double lead = 0;
  std::map<K, double> machineTime;
};

inline OrderCost CostOf(const std::vector<R>& order, const Kitchen& k) {
  OrderCost o;
  for (R r : order) {
    DishCost d = CostOf(r, k);
    o.work += d.work;
    o.lead = std::max(o.lead, d.lead);
    for (const auto& [kind, t] : d.machineTime) o.machineTime[kind] += t;
  }
  // Two hands: one visit to the customer hands over up to two dishes.
  o.work += kVisitSeconds * std::ceil(static_cast<double>(order.size()) / 2.0);
  return o;
}

// Seconds of patience each customer of a sub-level needs, in list order,
// with `slots` customers waiting at most.
inline std::vector<double> Needs(const std::vector<std::vector<R>>& orders, int slots, const Kitchen& k) {
  std::vector<OrderCost> costs;
  for (const auto& o : orders) costs.push_back(CostOf(o, k));
  double avgWork = 0;
  std::map<K, double> avgMachine;
  for (const auto& c : costs) {
    avgWork += c.work;
    for (const auto& [kind, t] : c.machineTime) avgMachine[kind] += t;
  }
  const double n = std::max<double>(1, static_cast<double>(costs.size()));
  avgWork /= n;
  double queue = (slots - 1) * avgWork;
  for (const auto& [kind, t] : avgMachine) queue = std::max(queue, slots * t / n);
  std::vector<double> needs;
  for (const auto& c : costs) needs.push_back(queue + c.work + c.lead);
  return needs;
}

// Seconds a good player needs to serve the whole list once on a timed
// sub-level: the chef's work or the busiest machine, whichever is longer,
// and never less than the customers take to arrive.
inline double ListSeconds(const std::vector<std::vector<R>>& orders, int slots, double meanBurstDelay,
                          const Kitchen& k) {
  double work = 0, lead = 0;
  std::map<K, double> machine;
  for (const auto& o : orders) {
    OrderCost c = CostOf(o, k);
    work += c.work;
    lead = std::max(lead, c.lead);
    for (const auto& [kind, t] : c.machineTime) machine[kind] += t;
  }
  double busiest = 0;
  for (const auto& [kind, t] : machine) busiest = std::max(busiest, t);
  // A burst brings 1 to `slots` customers, (slots + 1) / 2 on average.
  double arrivals = static_cast<double>(orders.size()) * meanBurstDelay * 2.0 / (slots + 1);
  return std::max({work, busiest, arrivals}) + lead + kWalkInSeconds;
}

}  // namespace service_model
