#pragma once
#include <memory>
#include <vector>

#include "data/DesignIds.hpp"

namespace dw {
class Transform;
}

// Which parts of a machine's or a food's picture show at its level, for the
// tiles of the upgrade list and the preview of the upgrades screen. A picture
// is a small tree of parts and the rules pick parts by child index (child
// 1.0 is child 0 of child 1), so the art can be drawn freely around them.
namespace upgrade_pictures {

enum class Use { Tile, Preview };

// What a machine's picture follows.
struct MachineState {
  int level = 0;             // the machine's upgrade level
  int quantity = 0;          // slots of its upgrade row at that level
  int productLevel = 0;      // upgrade level of the food it makes, for the machines that follow one
  bool superBought = false;  // the area's super deep fryer is bought (only the deep fryer reads it)
};

// What a rule did.
struct Outcome {
  bool known = false;  // the id has a rule (machines without one show no picture)
  bool complete = true;  // every part the rule named was there
};

// Applies the rule of a machine or a food to its picture in the scene.
Outcome ApplyMachine(MACHINE_IDS id, dw::Transform& picture, const MachineState& state, Use use);
Outcome ApplyFood(INGREDIENTS_IDS id, dw::Transform& picture, int level);

// The food whose upgrade level a machine's picture follows; None for the others.
INGREDIENTS_IDS ProductOf(MACHINE_IDS id);
// Whether a machine's picture shows the part at its slot count less one, so
// that its upgrade rows need at least one slot.
bool PicksPartBySlots(MACHINE_IDS id);

// The parts a picture needs: every part some state of the rule names, and
// whether some state shows several children of a part at once (then they
// stand side by side) or never more than one (then they lie over each other).
struct Shape {
  std::vector<std::unique_ptr<Shape>> children;
  bool together = false;
  bool shown = true;  // while the rules run over it
};
// The shape that the rule of a machine needs over the given states, or that
// of a food over levels 0 to maxLevel.
std::unique_ptr<Shape> MachineShape(MACHINE_IDS id, Use use, const std::vector<MachineState>& states);
std::unique_ptr<Shape> FoodShape(INGREDIENTS_IDS id, int maxLevel);

}  // namespace upgrade_pictures
