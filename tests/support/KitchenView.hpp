#pragma once
#include <string>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Engine.hpp"
#include "engine/Ref.hpp"
#include "level/HandObject.hpp"
#include "level/Machine.hpp"

class Chef;
class Customer;

// What a player sees of a running level and knows of its kitchen: the dishes
// on the parts and in the chef's hands, what each tap area would do, and which
// taps turn one held dish into another. Built fresh for every decision from
// the parts' visible state; the recipe knowledge comes from the kitchen's own
// tables (stove recipes, raw tray rows, topping rows, flavour tables).
namespace autoplay {

constexpr float kNever = 1e9f;

// One tap a player can make: a kitchen part (or one of its tap areas), or a
// customer.
struct Tap {
  dw::Ref<Machine> part;
  CLICKED_IDS click = CLICKED_IDS::NONE;
  dw::Ref<Customer> customer;

  bool valid() const { return static_cast<bool>(part) || static_cast<bool>(customer); }
  // Where the chef stands to do it.
  dw::Vector3 Stand() const;
  bool operator==(const Tap& o) const {
    return part.get() == o.part.get() && click == o.click && customer.get() == o.customer.get();
  }
  std::string Name() const;
  // Name and identity: two units of one kind apart.
  std::string Key() const;
};

// A visit that moves a dish along on a part before it can be taken (off the
// heat, out of the oven, on into a fryer, into the taco storage).
struct Step {
  Tap tap;
  bool needsFreeHand = false;
  bool possible = true;  // whatever it waits for is there (a free fryer, room in the storage)
};

enum class Where { Hand, Part, Cup };

// One dish: in a hand, on a part (cooking, ready or burned), or under
// assembly in a cup that the part's flavour taps change.
struct Unit {
  RECEIPE_ID form = RECEIPE_ID::NONE;  // what it is now, or once cooked
  int quality = 100;
  float readyIn = 0;      // seconds until the next step can be made
  float burnIn = kNever;  // seconds until it burns where it stands
  Where where = Where::Part;
  int hand = -1;  // 0 left, 1 right
  dw::Ref<Machine> part;
  std::vector<Step> before;  // visits before the take
  float waitAfter = 0;       // cooking still to come after them (the fryer after the shaper)
  Tap take;                  // the visit that puts it into a free hand (none: it goes on elsewhere)
  bool Burned() const { return quality <= 0; }
};

// A visit that starts a new dish (a raw tray starting a stove, a machine
// starting a batch, a giver handing a dish at once, a first flavour in a cup).
struct Source {
  Tap tap;
  RECEIPE_ID form = RECEIPE_ID::NONE;
  Where where = Where::Part;  // where the new dish will stand (Hand: handed at once)
  float cookTime = 0;
  int capacity = 1;  // dishes it can start now
  bool needsFreeHand = false;
  dw::Ref<Machine> part;  // the part the dish will stand on or in (Part, Cup)
};

// A visit that changes a held dish (a topping tray, the ham cooker, a scoop).
struct HandEdge {
  Tap tap;
  RECEIPE_ID from = RECEIPE_ID::NONE;
  RECEIPE_ID to = RECEIPE_ID::NONE;
  float readyIn = 0;  // the ham cooker lays ham only once its ham is ready
};

// A flavour tap that changes the dish under assembly in a part's cup.
struct CupEdge {
  Tap tap;
  dw::Ref<Machine> part;
  RECEIPE_ID from = RECEIPE_ID::NONE;  // NONE: the empty cup
  RECEIPE_ID to = RECEIPE_ID::NONE;
};

// The hands as a player sees them: the dishes and which was taken first.
struct Hands {
  HandObject hand[2];
  int priority[2] = {0, 0};
  bool Empty(int h) const { return hand[h].IsEmpty(); }
  int FreeCount() const { return (Empty(0) ? 1 : 0) + (Empty(1) ? 1 : 0); }
  // The hand a lone or first-taken dish is in; -1 when both are empty.
  int PriorityHand() const;
};

class KitchenView {
 public:
  // Reads the parts standing in the kitchen (the active ones), once per level
  // or when the kitchen may have changed.
  static std::vector<dw::Ref<Machine>> FindParts(dw::Engine& engine);
  // Reads the parts, the hands, the dustbin and the shelf as they are now.
  void Read(const std::vector<dw::Ref<Machine>>& kitchen, Chef& chef);

  std::vector<Unit> units;  // hands first
  std::vector<Source> sources;
  std::vector<HandEdge> handEdges;
  std::vector<CupEdge> cupEdges;
  Hands hands;
  // Parts that assemble a dish in a cup: the dish tap and whether the cup is empty.
  struct CupPart {
    dw::Ref<Machine> part;
    Tap take;
    bool empty = true;
  };
  std::vector<CupPart> cups;
  Tap dustbin;  // invalid when the kitchen has none
  Tap shelf;
  bool shelfFull = false;
  std::vector<Machine*> parts;  // every tappable part, for the careless player

  // Which hand (0, 1) a visit to a hand-changing tap would change with these
  // hands; -1 when it would change neither.
  int PredictedHand(const HandEdge& edge, const Hands& h) const;

  // Whether a dish at this stage goes on into the taco packer rather than a hand.
  static bool FeedsPacker(RECEIPE_ID form) { return form == RECEIPE_ID::C7_Taco; }

 private:
  void ReadPart(Machine& m);
};

}  // namespace autoplay
