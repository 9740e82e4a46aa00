/*
 * Looks up where a slot stands and keeps the vacancy flags, treating a slot index out of range as
 * a missing place, an ignored write or an occupied slot.
 */
#include "level/StandSlots.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Engine.hpp"

namespace stand_slots {

dw::Vector3 PositionIn(const Places& places, int posId, int open, std::string_view kind, const dw::Transform& fallback) {
  if (posId >= 0 && static_cast<size_t>(posId) < places.size() && places[static_cast<size_t>(posId)])
    return places[static_cast<size_t>(posId)]->transform().position();
  // Spaces become dashes for the log key: kind "chef stand" with 3 open slots and slot 2 gives
  // "chef-stand-slot:3:2".
  std::string key(kind);
  std::replace(key.begin(), key.end(), ' ', '-');
  dw::Log::Once(dw::LogLevel::Error, key + "-slot:" + std::to_string(open) + ":" + std::to_string(posId),
                "No " + std::string(kind) + " position for slot " + std::to_string(posId) + " of " +
                    std::to_string(open) + " open slots");
  return fallback.position();
}

void SetVacant(Vacancy& vacancy, int posId, bool vacant) {
  if (posId >= 0 && posId < static_cast<int>(vacancy.size())) vacancy[static_cast<size_t>(posId)] = vacant;
}

bool IsVacant(const Vacancy& vacancy, int posId) {
  return posId >= 0 && posId < static_cast<int>(vacancy.size()) && vacancy[static_cast<size_t>(posId)];
}

int RandomVacant(const Vacancy& vacancy, int open) {
  std::vector<int> free;
  for (int i = 0; i < open && i < static_cast<int>(vacancy.size()); ++i)
    if (vacancy[static_cast<size_t>(i)]) free.push_back(i);
  if (free.empty()) return -1;
  // The draw picks a position in the free list, not a slot: with slots 0 and 2 vacant, position 1
  // yields slot 2.
  return free[static_cast<size_t>(dw::Random::Range(0, static_cast<int>(free.size())))];
}

}  // namespace stand_slots
