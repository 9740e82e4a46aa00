#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "support/KitchenView.hpp"

class Chef;
class Customer;

namespace autoplay {

// How the player plays. The good player reacts at once, serves the most
// pressed customer it can still serve, starts slow dishes first, carries two
// dishes when it can and saves dishes from burning. The careless player waits
// before every tap, sometimes taps the wrong thing, serves in no particular
// order, takes one dish at a time and often lets ready dishes stand.
struct PlayerOptions {
  bool careless = false;
  uint64_t seed = 1;
  // Careless only.
  float reactionMin = 0.9f;  // seconds between the chef becoming free and the next tap
  float reactionMax = 2.2f;
  float wrongTapChance = 0.15f;
  float lookAwayChance = 0.35f;  // a decision that ignores the ready dishes

  static PlayerOptions Good(uint64_t seed = 1) {
    PlayerOptions o;
    o.seed = seed;
    return o;
  }
  static PlayerOptions Careless(uint64_t seed = 1) {
    PlayerOptions o;
    o.careless = true;
    o.seed = seed;
    return o;
  }
};

struct PlayerStats {
  int taps = 0;          // presses made
  int refused = 0;       // presses no part took as a visit
  int missed = 0;        // presses that landed on something else
  int futile = 0;        // visits that changed nothing
  int deliveries = 0;    // customer visits
  int thrown = 0;        // dustbin visits
  int wrongTaps = 0;     // careless taps on purpose
  double idleSeconds = 0;
  std::map<std::string, int> futileByPart;  // part name -> futile visits
  std::vector<int> helps;    // the tutorials followed, in order (HELP_ID)
  bool helpRunning = false;  // a tutorial was still running at the last frame
};

// Plays the running level through the pointer, as a player would: one tap at
// a time, each when the chef has done the last one. Call BeforeFrame before
// every engine frame.
class AutoPlayer {
 public:
  AutoPlayer(dw::Engine& engine, PlayerOptions options = {});

  void BeforeFrame(float dt);
  const PlayerStats& stats() const { return stats_; }
  // A short log of the latest decisions, for a failing test.
  std::string Trace() const;

 private:
  enum class Phase { Idle, Released, Walking };

  struct Demand {
    Customer* customer = nullptr;
    RECEIPE_ID dish = RECEIPE_ID::NONE;
    float timeLeft = 0;
    float patience = 1;  // share of patience left
  };

  enum class StepKind { Source, Before, Cup, Take, Hand, Deliver };
  struct PlanStep {
    StepKind kind = StepKind::Take;
    Tap tap;
    float readyIn = 0;
    bool needsFreeHand = false;
    bool possible = true;
    int hand = -1;  // Hand: the hand it should change
    HandEdge edge;
  };
  struct Plan {
    int demand = -1;
    int unit = -1;
    int source = -1;
    float eta = kNever;
    float burnIn = kNever;
    std::vector<PlanStep> steps;
  };
  struct Choice {
    Tap tap;
    std::string why;
  };

  bool Decide(Chef& chef, Choice& out);
  void ReadDemands();
  bool BestPlan(int demand, std::vector<bool>& unitUsed, std::vector<int>& sourceLeft, Plan& out);
  bool HandPath(RECEIPE_ID from, RECEIPE_ID to, std::vector<const HandEdge*>& path);
  bool CupPath(const Machine* part, RECEIPE_ID from, RECEIPE_ID to, std::vector<const CupEdge*>& path);
  float Travel(const dw::Vector3& from, const Tap& to) const;
  float PlanEta(const Plan& p) const;
  bool Executable(const PlanStep& s) const;
  bool Press(const Tap& tap);
  // A press at a point of the screen, as a finger on what is drawn there.
  void PressAt(dw::Vector2 screen, const std::string& what);
  bool PressUi(dw::GameObject* object, const std::string& what);
  // While a tutorial runs the player does what it shows: the press its lens
  // points at, the customer at a serving step, the prompt and the lensed
  // heads-up control; it waits out the steps that wait. False when none runs.
  bool FollowHelp(Chef& chef, float dt);
  void CloseRecipeBook(float dt);
  dw::GameObject* TapObject(const Tap& tap) const;
  void Note(const std::string& line);
  std::string Signature(Chef& chef);

  Chef* FindChef();

  dw::Engine& engine_;
  PlayerOptions options_;
  dw::Ref<Chef> chef_;
  std::vector<dw::Ref<Machine>> kitchen_;
  float kitchenAge_ = kNever;  // seconds since the parts were looked up
  int pause_ = 0;              // frames before the next look at the kitchen
  std::mt19937_64 rng_;
  PlayerStats stats_;
  KitchenView view_;
  FillWatch watch_;  // how fast the drawn timers were seen to move
  std::vector<Demand> demands_;
  std::vector<Plan> plans_;
  Phase phase_ = Phase::Idle;
  dw::Vector2 point_{0, 0};
  Tap pressed_;
  bool screenPress_ = false;  // the press was made at a point, with no part or customer meant
  float helpPressWait_ = 0;   // seconds before the help's step is pressed (again)
  std::string helpStep_;      // the help and step last seen
  float bookOpenFor_ = 0;
  std::string before_;  // the signature before the visit
  int framesSincePress_ = 0;
  float wait_ = 0;  // careless reaction still to wait
  float idleFor_ = 0;
  float chefSpeed_ = 10;
  dw::Vector3 chefAt_{0, 0, 0};
  std::map<std::string, float> coolDown_;  // tap name -> seconds it is left alone
  std::map<std::string, int> futileInRow_;
  // The customers standing last frame: one that comes again (the game reuses
  // a customer's objects, or its memory) is a new customer to the player.
  std::vector<const void*> customersSeen_;
  void ForgetReturnedCustomers();
  std::vector<std::string> trace_;
};


// Plays a bonus run through the pointer: it closes the start pop-up, presses
// the recipe buttons showing the dishes of the most pressed waiting customer
// whose order the tray can still become, empties the tray by the trash when
// it can become no waiting order, follows the trash help, and at the result
// collects, then leaves by the close and the confirmation. Call BeforeFrame
// before every engine frame.
class BonusPlayer {
 public:
  explicit BonusPlayer(dw::Engine& engine, float tapGap = 0.15f) : engine_(engine), tapGap_(tapGap) {}

  void BeforeFrame(float dt);
  const PlayerStats& stats() const { return stats_; }
  std::string Trace() const;

 private:
  bool Press(const std::string& path, const std::string& what);
  bool Press(dw::GameObject* object, const std::string& what);
  void PlayTray();
  void Note(const std::string& line);

  dw::Engine& engine_;
  float tapGap_;
  bool down_ = false;
  dw::Vector2 point_{0, 0};
  float wait_ = 0;
  PlayerStats stats_;
  std::vector<std::string> trace_;
};

}  // namespace autoplay
