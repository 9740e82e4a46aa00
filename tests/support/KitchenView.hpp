#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Engine.hpp"
#include "engine/Ref.hpp"
#include "level/HandObject.hpp"
#include "level/Machine.hpp"

class Chef;
class Customer;
class VerticalProgressBar;

// What a player sees of a running level and knows of its kitchen: the dishes
// on the parts and in the chef's hands, what each tap area would do, and which
// taps turn one held dish into another. Built fresh for every decision from
// the parts' visible state: how long a dish still cooks or may stand comes
// from the timer ring drawn on its part (its colour, its fill and how fast the
// fill was seen to move), never from the part's countdown. The recipe
// knowledge is what the recipe book shows (stove recipes, raw tray rows,
// topping rows, flavour tables).
namespace autoplay {

constexpr float kNever = 1e9f;

// What a player learns by watching the timers drawn: how fast each ring or
// patience bar moves, and how long a dish took to cook the last time. Kept
// by the player for the level.
class FillWatch {
 public:
  // Seconds until a rising fill (0 to 1) drawn for `key` reaches `to`;
  // `guessWhole` seconds for a whole fill until it has been seen to move.
  float Until(const void* key, int slot, float fill, float to, float now, float guessWhole);
  // The seconds a whole fill of `key` was last seen to take, or `guess`.
  float Whole(const void* key, int slot, float guess) const;
  // A dish's cook time as last seen on a ring, or `guess`.
  float CookTime(int form, float guess) const;
  void LearnCookTime(int form, float seconds) { cook_[form] = seconds; }
  // Forgets what was seen of `key`: another customer now stands where it was.
  void Forget(const void* key);

 private:
  struct Seen {
    float fill = 0, at = 0;
    float rate = 0;  // fill per second; 0 until seen to move
  };
  std::map<std::pair<const void*, int>, Seen> seen_;
  std::map<int, float> cook_;
};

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

// The share of a patience bar drawn (1 full, 0 empty); -1 when none is drawn.
float BarShare(const VerticalProgressBar* bar);

class KitchenView {
 public:
  // Reads the parts standing in the kitchen (the active ones), once per level
  // or when the kitchen may have changed.
  static std::vector<dw::Ref<Machine>> FindParts(dw::Engine& engine);
  // Reads the parts, the hands, the dustbin and the shelf as they are now.
  // Without a watch the times are only "ready" (0) or "not yet" (1).
  void Read(const std::vector<dw::Ref<Machine>>& kitchen, Chef& chef, FillWatch* watch = nullptr, float now = 0);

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

  // Seconds until the customer's drawn patience bar is down to the share
  // `to` (0: gone, 0.5: the heart lost), as the watch has seen it shrink;
  // `shown` false when no bar is drawn.
  static float PatienceLeft(Customer& c, float to, FillWatch* watch, float now, bool& shown);

  // Whether a dish at this stage goes on into the taco packer rather than a hand.
  static bool FeedsPacker(RECEIPE_ID form) { return form == RECEIPE_ID::C7_Taco; }

 private:
  void ReadPart(Machine& m);
  void CookerUnit(Machine& m, RECEIPE_ID form, Tap take, bool superStove);
  // Seconds until the ring drawn on the part (slot: a griddle, a pot) fills.
  float RingLeft(const void* key, int slot, float fill, RECEIPE_ID form, float guessWhole);
  float Cook(RECEIPE_ID form) const;

  FillWatch* watch_ = nullptr;
  float now_ = 0;
};

}  // namespace autoplay
