#pragma once
// The stand places of a counter's open slots. The level's and the bonus
// level's customer managers are configured alike (one list of places per
// count of open slots, for customers and for the chef) and share these.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace stand_slots {

using Places = std::vector<dw::Ref<dw::GameObject>>;
using Vacancy = std::array<bool, 4>;

// The places of the manager's open slot count; one slot for any other count.
template <class Manager>
const Places& Of(const Manager& m, bool chef) {
  switch (m.maxSlotOpen) {
    case 2:
      return chef ? m.Slot2ChefStandPositionsList : m.Slot2CustomerStandPositionsList;
    case 3:
      return chef ? m.Slot3ChefStandPositionsList : m.Slot3CustomerStandPositionsList;
    case 4:
      return chef ? m.Slot4ChefStandPositionsList : m.Slot4CustomerStandPositionsList;
    default:
      return chef ? m.Slot1ChefStandPositionsList : m.Slot1CustomerStandPositionsList;
  }
}

// Where slot posId stands; a missing place is logged once (by `kind`, e.g.
// "stand") and the fallback stands in, so a bad layout shows rather than crashes.
dw::Vector3 PositionIn(const Places& places, int posId, int open, std::string_view kind, const dw::Transform& fallback);

void SetVacant(Vacancy& vacancy, int posId, bool vacant);
bool IsVacant(const Vacancy& vacancy, int posId);
// One of the vacant slots among the open ones, at random; -1 when none is.
int RandomVacant(const Vacancy& vacancy, int open);

// Drops the customer, and any customer gone meanwhile, from the list.
template <class C>
void Remove(std::vector<dw::Ref<C>>& list, const C& customer) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const dw::Ref<C>& c) { return !c || c.get() == &customer; }),
             list.end());
}

}  // namespace stand_slots
