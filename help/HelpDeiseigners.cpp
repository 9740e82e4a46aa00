/*
 * Fills the map, bonus and room tutorial tables as their components wake, each from its own
 * content file through one shared loader.
 */
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "help/BonusHelpDeiseigner.hpp"
#include "help/MapHelpDeiseigner.hpp"
#include "help/RoomHelpDeiseigner.hpp"
#include "help/ScreenHelpTables.hpp"

namespace {

template <class Table, class Read>
void Load(dw::Engine& engine, Table& table, const char* file, Read read) {
  // A table already filled is kept, and an absent file leaves it empty without an error line.
  if (!table.empty() || !engine.content().Exists(file)) return;
  try {
    table = read(engine.content());
  } catch (const std::exception& e) {
    // A reader that throws skips the assignment, so the table stays empty and the wake-up still
    // completes.
    dw::Log::Error(std::string("The tutorials of ") + file + " are left out: " + e.what());
  }
}

}  // namespace

void MapHelpDeiseigner::Awake() { Load(engine(), MapHelpData, screen_help_tables::kMapFile, &screen_help_tables::ReadMap); }
void BonusHelpDeiseigner::Awake() {
  Load(engine(), BonusHelpData, screen_help_tables::kBonusFile, &screen_help_tables::ReadBonus);
}
void RoomHelpDeiseigner::Awake() {
  Load(engine(), RoomHelpData, screen_help_tables::kRoomFile, &screen_help_tables::ReadRoom);
}

DISHWOLD_COMPONENT(MapHelpDeiseigner);
DISHWOLD_COMPONENT(BonusHelpDeiseigner);
DISHWOLD_COMPONENT(RoomHelpDeiseigner);
