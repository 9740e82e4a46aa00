/*
 * Plays the game by pressing on the screen as a person would, for a kitchen level and for a bonus
 * level. In the kitchen, each idle frame reads the state, turns each ordered dish into a demand,
 * gives each demand its quickest plan and presses the first step of one plan. The press is let go
 * a frame later, and once the chef stands still the kitchen is compared with its state before the
 * press to see whether it did anything. A shown help or an open recipe book takes over from the
 * planning. The bonus player is simpler: it presses buttons to fill a tray for the least patient
 * customer it can still complete.
 */
#include "support/AutoPlayer.hpp"

#include "level/Ingredient.hpp"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <set>
#include <sstream>

#include "bonus/BonusCustomer.hpp"
#include "bonus/BonusCustomerManager.hpp"
#include "bonus/ReceipeButtonHandler.hpp"
#include "bonus/ReciepeUiManager.hpp"
#include "bonus/TrayHandler.hpp"
#include "core/Constant.hpp"
#include "data/DesignIds.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/BonusHelpGenerator.hpp"
#include "help/HelpGates.hpp"
#include "help/HelpGenerator.hpp"
#include "help/HelpIds.hpp"
#include "kitchen/TapForwarders.hpp"
#include "level/Chef.hpp"
#include "level/Customer.hpp"
#include "level/CustomerManager.hpp"
#include "level_ui/RecBookManager.hpp"

namespace autoplay {

namespace {
// Whether a press on this object is one on the tap area: the area itself, or
// a tray's item drawn on it, which hands its presses to the area below.
bool PassesTo(const dw::GameObject* hit, const dw::GameObject& area) {
  // A null hit counts as not passing, which lets a caller hand in null for a press that the UI
  // took.
  if (!hit) return false;
  if (hit == &area) return true;
  if (!hit->GetComponent<Ingredient>()) return false;
  // The nearest enabled collider above the item decides. If that one belongs to something other
  // than the area, the press would stop there, so the climb does not go on to look for the area
  // higher up.
  for (const dw::Transform* t = hit->transform().parent(); t; t = t->parent()) {
    const auto* c = t->gameObject().GetComponent<dw::Collider2D>();
    if (c && c->isActiveAndEnabled()) return &t->gameObject() == &area;
  }
  return false;
}
}  // namespace

namespace {

using R = RECEIPE_ID;

// Seconds a visit takes beyond the walk: the tap, the turn, the hand-over.
constexpr float kVisit = 0.35f;
// Seconds a customer must have left for a delivery to be worth the walk.
constexpr float kDeliverMargin = 0.3f;
// Seconds a tutorial's new step is read before it is acted on.
constexpr float kReadStep = 0.8f;

std::string Form(R id) {
  // An id without a name becomes a dash, so that traces and signatures keep a visible place for
  // it.
  const std::string_view name = design_ids::Name(id);
  return name.empty() ? "-" : std::string(name);
}

}  // namespace

// The careless player's waits, wrong taps, shuffles and glances away all draw from this one
// generator. A run can be repeated from its seed only while the number and order of those draws
// stay the same.
AutoPlayer::AutoPlayer(dw::Engine& engine, PlayerOptions options)
    : engine_(engine), options_(options), rng_(options.seed) {}

// Keeps the last 60 lines, each stamped with the game time, so a long run ends with its most
// recent events rather than its start.
void AutoPlayer::Note(const std::string& line) {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << engine_.time().time << " " << line;
  trace_.push_back(s.str());
  if (trace_.size() > 60) trace_.erase(trace_.begin());
}

std::string AutoPlayer::Trace() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

// ------------------------------------------------------------------ the frame

Chef* AutoPlayer::FindChef() {
  // The found chef is kept and searched for again once the reference turns empty, so it must be
  // fetched through here each frame rather than stored by a caller.
  if (!chef_) chef_ = dw::Ref<Chef>(engine_.FindObjectOfType<Chef>());
  return chef_.get();
}

// Runs one turn of the cycle Idle, Released, Walking, Idle. The timers at the top run down in
// every phase, so a cool-down also passes while the chef walks. Everything below the switch is
// reached in Idle alone, which keeps a second press from starting before the first has been
// judged.
void AutoPlayer::BeforeFrame(float dt) {
  for (auto& [name, left] : coolDown_) left -= dt;
  ForgetReturnedCustomers();
  helpPressWait_ -= dt;
  if (HelpGenerator* help = HelpGenerator::Instance()) stats_.helpRunning = help->IsShowingHelp();
  kitchenAge_ += dt;
  Chef* chef = FindChef();
  if (!chef) return;
  // The kitchen is laid out at the level start; a look now and then finds
  // a part shown later.
  if (kitchenAge_ > 2) {
    // The look is repeated every two seconds of play in whatever phase the player is, and the
    // parts found here are what each later read of the kitchen works from.
    kitchen_ = KitchenView::FindParts(engine_);
    kitchenAge_ = 0;
  }
  auto& input = engine_.Module<dw::InputModule>();

  switch (phase_) {
    case Phase::Released:
      // The press was handled last frame: let go, and see whether it landed.
      input.PointerUp(point_);
      // A press on a screen point, such as a help prompt, has no kitchen part to compare with, so
      // the landing check is skipped.
      if (screenPress_) {
        phase_ = Phase::Walking;
        framesSincePress_ = 0;
        return;
      }
      // The target is looked up anew because the press itself may have removed it; in that case
      // nothing is counted as missed.
      if (dw::GameObject* target = TapObject(pressed_)) {
        // A press taken by the UI is treated as having hit nothing in the kitchen, which the test
        // below then counts as a miss.
        dw::GameObject* took = input.pressOnUi() ? nullptr : input.pressedObject();
        if (!PassesTo(took, *target)) {
          ++stats_.missed;
          Note("missed " + pressed_.Name());
        }
      }
      phase_ = Phase::Walking;
      framesSincePress_ = 0;
      return;
    case Phase::Walking: {
      // Counted from zero at the release, so the earliest verdict comes in the second frame after
      // it, even when the tap started no walk at all.
      ++framesSincePress_;
      const bool busy = chef->IsWalking() || !chef->chefQueueObjectsList.empty();
      // One more frame after the arrival lets end-of-frame hand-overs settle.
      if (busy || framesSincePress_ < 2) return;
      // No signature was taken for a screen press, so comparing with the old one would say
      // nothing. The flag is cleared here for the next press.
      if (screenPress_) {
        screenPress_ = false;
        phase_ = Phase::Idle;
        return;
      }
      // An unchanged signature means the tap did nothing. Any change counts as success, including
      // one the tap did not cause, such as a new customer.
      const std::string after = Signature(*chef);
      const std::string key = pressed_.Key();
      if (after == before_) {
        ++stats_.futile;
        ++stats_.futileByPart[pressed_.Name()];
        const int n = ++futileInRow_[key];
        // Each futile tap in a row makes the same target rest longer: 0.4 s after the first, 1.2 s
        // after the third, and no more than 4 s from the tenth on. One tap that works sets the
        // count back to zero.
        coolDown_[key] = std::min(4.0f, 0.4f * static_cast<float>(n));
        Note("futile " + pressed_.Name());
      } else {
        futileInRow_[key] = 0;
      }
      phase_ = Phase::Idle;
      if (options_.careless) {
        std::uniform_real_distribution<float> wait(options_.reactionMin, options_.reactionMax);
        wait_ = wait(rng_);
      }
      return;
    }
    case Phase::Idle:
      break;
  }

  // Tested before the reaction wait and the help, since the open book is a state of its own in
  // which no kitchen tap is planned.
  if (Constant::CurrentState() == Constant::RECBOOK_SCREEN) {
    CloseRecipeBook(dt);
    return;
  }
  // Starts the reading time afresh for the next opening of the book.
  bookOpenFor_ = 0;
  if (Constant::CurrentState() != Constant::GAMEPLAY) return;
  if (wait_ > 0) {
    wait_ -= dt;
    return;
  }
  // While a help is shown it owns the frame, whether or not it pressed something, so no plan of
  // the player's own can cut across the tutorial.
  if (FollowHelp(*chef, dt)) return;
  // Nothing to do a moment ago: look again in a few frames.
  if (pause_ > 0) {
    --pause_;
    stats_.idleSeconds += dt;
    return;
  }
  Choice choice;
  // Plans are made from scratch at each decision and not kept between presses, so a plan that the
  // kitchen has overtaken is never followed further.
  if (!Decide(*chef, choice)) {
    pause_ = 2;
    // Two frames are skipped after each empty decision, so this line runs once in three idle
    // frames, hence the factor of three on the waiting time.
    stats_.idleSeconds += dt;
    // A long wait with customers waiting goes into the trace, with what they want.
    idleFor_ += dt * 3;
    if (!demands_.empty() && idleFor_ > 5) {
      idleFor_ = 0;
      std::string wanted = "waiting; wanted:";
      for (const Demand& d : demands_) wanted += " " + Form(d.dish);
      wanted += " plans " + std::to_string(plans_.size()) + " hands " + Form(view_.hands.hand[0].id) + "," +
                Form(view_.hands.hand[1].id);
      // Each plan is written with its dish, the number of its first step's kind, the tap, the
      // seconds until it is ready, and an x when the step is not possible at present. That shows
      // why none of them could be pressed.
      for (const Plan& p : plans_) {
        const PlanStep& s = p.steps.front();
        wanted += " [" + Form(demands_[static_cast<size_t>(p.demand)].dish) + ":" + std::to_string(static_cast<int>(s.kind)) +
                  " " + s.tap.Name() + " r" + std::to_string(s.readyIn).substr(0, 4) + (s.possible ? "" : " x") + "]";
      }
      Note(wanted);
    }
    return;
  }
  idleFor_ = 0;
  // Must be taken before the press, since the Walking phase compares the later state with it.
  before_ = Signature(*chef);
  // A tap that finds no free point is put aside for a second. Without that the next decision would
  // pick the same blocked target again.
  if (Press(choice.tap)) {
    Note(choice.why + " " + choice.tap.Name());
    // Counts presses on customers as they are made. Whether the dish was accepted shows later,
    // when a press without effect is entered as futile.
    if (choice.tap.customer) ++stats_.deliveries;
    if (choice.tap == view_.dustbin) ++stats_.thrown;
  } else {
    coolDown_[choice.tap.Key()] = 1.0f;
  }
}

void AutoPlayer::ForgetReturnedCustomers() {
  // A customer who was not on the list a frame ago is taken as a new visit, even at an address
  // seen before. The patience watch, cool-downs and futile counts of the earlier visit are
  // dropped, so they do not weigh on the new one.
  std::vector<const void*> now;
  if (CustomerManager* m = CustomerManager::Instance())
    for (const auto& c : m->ActiveCustomerList)
      if (c) now.push_back(c.get());
  for (const void* c : now) {
    if (std::find(customersSeen_.begin(), customersSeen_.end(), c) != customersSeen_.end()) continue;
    watch_.Forget(c);
    char at[32];
    // Cool-down keys are text, so the customer's entries are found by the address at their end,
    // printed in the same form here.
    std::snprintf(at, sizeof at, "@%p", c);
    const std::string suffix = at;
    auto named = [&](const std::string& key) {
      return key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    std::erase_if(coolDown_, [&](const auto& entry) { return named(entry.first); });
    std::erase_if(futileInRow_, [&](const auto& entry) { return named(entry.first); });
  }
  // Replaced whole, so a customer who leaves the list is forgotten here and counts as new on
  // coming back.
  customersSeen_ = std::move(now);
}

// Writes the state that a tap can change as one text. Cooking times enter only as ready or not
// ready, and burned or not, so a running clock does not alter the text until a dish crosses one of
// those points. It reads into a view of its own and leaves the plans' view untouched.
std::string AutoPlayer::Signature(Chef& chef) {
  KitchenView v;
  v.Read(kitchen_, chef);
  std::ostringstream s;
  for (const Unit& u : v.units)
    s << Form(u.form) << "@" << static_cast<const void*>(u.part.get()) << (u.readyIn <= 0 ? "r" : "c")
      << (u.Burned() ? "b" : "") << u.before.size() << ";";
  for (const Source& src : v.sources) s << "s" << static_cast<const void*>(src.tap.part.get()) << src.capacity << ";";
  for (const CupEdge& e : v.cupEdges) s << "e" << Form(e.from) << Form(e.to) << ";";
  if (CustomerManager* m = CustomerManager::Instance())
    for (const auto& c : m->ActiveCustomerList)
      if (c) s << "c" << c->recipeList.size() << c->customerSubState << ";";
  s << v.shelfFull;
  return s.str();
}

// ------------------------------------------------------------------ taps

dw::GameObject* AutoPlayer::TapObject(const Tap& tap) const {
  // A customer takes precedence over a part. A part without a click id is pressed directly; with
  // one, the press goes to the forwarder that carries the same id and belongs to the same machine.
  if (tap.customer) return &tap.customer->gameObject();
  if (!tap.part) return nullptr;
  if (tap.click == CLICKED_IDS::NONE) return &tap.part->gameObject();
  for (TapForwarder* f : engine_.FindObjectsOfType<TapForwarder>())
    if (f->clickedId == tap.click && f->machine.part.get() == tap.part.get()) return &f->gameObject();
  return nullptr;
}

bool AutoPlayer::Press(const Tap& tap) {
  // Returns true only once the pointer is down, and from then on the next frame must release it.
  // On failure the phase stays Idle, and nothing has been pressed.
  dw::GameObject* object = TapObject(tap);
  if (!object || !object->activeInHierarchy()) {
    Note("no tap area for " + tap.Name());
    return false;
  }
  auto* collider = object->GetComponent<dw::Collider2D>();
  if (!collider || !collider->isActiveAndEnabled()) {
    Note("no collider on " + tap.Name());
    return false;
  }
  auto& input = engine_.Module<dw::InputModule>();
  auto& ui = engine_.Module<dw::UiModule>();
  // A point of the tap area that nothing covers, from its middle outwards,
  // as a finger would find one.
  const dw::Rect b = collider->bounds();
  const dw::Vector2 centre = collider->InsidePoint();
  // Up to 17 points are tried: the inside point, then the centres of a four by four grid over the
  // bounds, at 12.5, 37.5, 62.5 and 87.5 percent of each side. The grid can find a free spot when
  // something covers the middle.
  std::vector<dw::Vector2> tries = {centre};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      tries.push_back({b.x + b.width * (static_cast<float>(i) - 0.5f) / 4, b.y + b.height * (static_cast<float>(j) - 0.5f) / 4});
  for (const dw::Vector2& world : tries) {
    const auto hits = input.RaycastAll(world);
    // The bounds may reach beyond the collider's shape, so a grid point can hit nothing or a
    // neighbour. The front hit must lead to the wanted object.
    if (hits.empty() || !PassesTo(&hits.front()->gameObject(), *object)) continue;
    const dw::Vector2 screen = ui.WorldToScreen(world);
    // The tutorial's dark layer hands presses on to the kitchen; a button does not.
    if (ui.TakesPress(screen)) continue;
    point_ = screen;
    input.PointerDown(screen);
    pressed_ = tap;
    phase_ = Phase::Released;
    ++stats_.taps;
    return true;
  }
  ++stats_.missed;
  Note("covered " + tap.Name());
  return false;
}

void AutoPlayer::PressAt(dw::Vector2 screen, const std::string& what) {
  // Clears the remembered tap, so nothing about this press is later charged to the kitchen target
  // pressed before it.
  point_ = screen;
  engine_.Module<dw::InputModule>().PointerDown(screen);
  pressed_ = Tap{};
  screenPress_ = true;
  phase_ = Phase::Released;
  ++stats_.taps;
  Note("press " + what);
}

bool AutoPlayer::PressUi(dw::GameObject* object, const std::string& what) {
  // Returning false for a hidden object lets callers use the result as a test of whether the press
  // was made.
  if (!object || !object->activeInHierarchy()) return false;
  auto* rect = object->GetComponent<dw::RectTransform>();
  if (!rect) return false;
  PressAt(engine_.Module<dw::UiModule>().ScreenPointOf(*rect), what);
  return true;
}

namespace {
bool Shown(const dw::Ref<dw::GameObject>& object) { return object && object->activeInHierarchy(); }
}  // namespace

// Returns true as long as a help is shown, also when it only waits. Each frame spent here counts
// as idle time.
bool AutoPlayer::FollowHelp(Chef& chef, float dt) {
  HelpGenerator* help = HelpGenerator::Instance();
  if (!help || !help->IsShowingHelp()) return false;
  // Frames of the same help are entered once, so the list gives the order in which the helps came
  // up.
  if (stats_.helps.empty() || stats_.helps.back() != help->helpId) stats_.helps.push_back(help->helpId);
  stats_.idleSeconds += dt;
  // A new step is read before it is acted on, as a new player reads it.
  const std::string seen = std::to_string(help->helpId) + "/" + std::to_string(help->stepCount);
  if (seen != helpStep_) {
    helpStep_ = seen;
    // The longer wait wins: with 0.5 s left from the last press, a new step still gets the full
    // 0.8 s.
    helpPressWait_ = std::max(helpPressWait_, kReadStep);
  }
  // The help stands aside while the chef walks; a press waits for it to come back.
  if (chef.IsWalking() || !chef.chefQueueObjectsList.empty() || helpPressWait_ > 0) return true;
  // A press that did not move the help on is tried again a moment later.
  auto pressed = [&](bool done) {
    // Only a press that was made starts the pause. A prompt or lens that is not yet there is
    // looked for again in the next frame.
    if (done) helpPressWait_ = 0.5f;
  };
  // The prompt comes before the step's own target, because a step that shows it waits for a touch
  // on it.
  if (Shown(help->TochToContinueObject)) {
    dw::Transform* label = help->TochToContinueObject->transform().Find("Label");
    pressed(PressUi(label ? &label->gameObject() : help->TochToContinueObject.get(), "the prompt"));
    return true;
  }
  const HELP_STEPS step = help->GetStep();
  switch (step.Step_Id) {
    case HELP_POSTION_ID::HELP_POS_RECIPEBOOK:
      pressed(Shown(help->RecipeLence) && PressUi(help->RecipeLence.get(), "the lensed recipe book"));
      return true;
    case HELP_POSTION_ID::HELP_POS_LOLIPOP:
      pressed(Shown(help->LolliPopLence) && PressUi(help->LolliPopLence.get(), "the lensed lollipop"));
      return true;
    case HELP_POSTION_ID::HELP_POS_CUSTOMER_CLICK: {
      // Any customer is let through; the one that wants a held dish is served.
      view_.Read(kitchen_, chef, &watch_, static_cast<float>(engine_.time().time));
      ReadDemands();
      for (const Demand& d : demands_)
        for (int h = 0; h < 2; ++h)
          if (!view_.hands.Empty(h) && view_.hands.hand[h].id == d.dish && view_.hands.hand[h].objectQuality > 0) {
            Tap tap;
            tap.customer = dw::Ref<Customer>(d.customer);
            // This press goes through the same Walking check as a planned one, so it needs its own
            // state from before.
            before_ = Signature(chef);
            if (Press(tap)) {
              ++stats_.deliveries;
              Note("help: serve " + tap.Name());
              helpPressWait_ = 0.5f;
            }
            return true;
          }
      // Nobody wants what the chef holds yet: a line now and then for a failing run.
      if ((idleFor_ += dt) > 5) {
        idleFor_ = 0;
        std::string line = "help: waiting to serve; hands " + Form(view_.hands.hand[0].id) + "," +
                           Form(view_.hands.hand[1].id) + " wanted:";
        for (const Demand& d : demands_) line += " " + Form(d.dish);
        Note(line);
      }
      return true;
    }
    default:
      // A lens over a kitchen part: a press where it points.
      if (Shown(help->CircularObject) && help_gates::IsKitchenPosition(step.Step_Id))
        pressed(PressUi(help->CircularObject.get(), "the lens at " + std::string(help_ids::Name(step.Step_Id))));
      return true;
  }
}

void AutoPlayer::CloseRecipeBook(float dt) {
  // A moment to look at it, as the recipe-book help asks.
  bookOpenFor_ += dt;
  if (bookOpenFor_ < 1.0f) return;
  // Started again before the press, so a book that stays open is pressed once more after another
  // second rather than in every frame.
  bookOpenFor_ = 0;
  RecBookManager* book = RecBookManager::Instance();
  if (!book) return;
  dw::Transform* close = book->transform().Find("Content/Close");
  PressUi(close ? &close->gameObject() : nullptr, "the recipe book's close button");
}

float AutoPlayer::Travel(const dw::Vector3& from, const Tap& to) const {
  const dw::Vector3 at = to.Stand();
  // Straight-line distance over walking speed, in seconds: 6 units at speed 3 take 2 s. The floor
  // of 1 keeps a speed of zero from dividing by zero.
  return dw::Vector3::Distance(from, at) / std::max(1.0f, chefSpeed_);
}

// ------------------------------------------------------------------ what is wanted

void AutoPlayer::ReadDemands() {
  // Makes one demand for each ordered dish, so a customer with two dishes gives two demands with
  // the same time left. Customers still walking up, or not waiting for an order, give none.
  demands_.clear();
  CustomerManager* manager = CustomerManager::Instance();
  if (!manager) return;
  const float now = static_cast<float>(engine_.time().time);
  for (const auto& ref : manager->ActiveCustomerList) {
    Customer* c = ref.get();
    if (!c || c->destroyed || !c->IsStandingAtCounter() || c->customerSubState != Customer::WAIT_FOR_ORDER) continue;
    // A heart shown over a customer is paid only while its bar is in the green half.
    const bool heart = c->TargetIconsObject.size() > 1 && c->TargetIconsObject[1] &&
                       c->TargetIconsObject[1]->activeInHierarchy();
    bool shown = false;
    // With a heart shown, time is counted down to half of the bar instead of its end, which makes
    // that customer more pressing in the later sorting.
    const float left = KitchenView::PatienceLeft(*c, heart ? 0.5f : 0.0f, &watch_, now, shown);
    const float share = BarShare(c->progressBar.get());
    for (R dish : c->recipeList) {
      Demand d;
      d.customer = c;
      d.dish = dish;
      // Without a readable patience the demand gets 30 s, so it yields to customers whose time is
      // known to be shorter.
      d.timeLeft = shown ? left : 30;
      d.patience = share >= 0 ? share : 1;
      demands_.push_back(d);
    }
  }
}

// Breadth-first search, so the path found has the fewest toppings. It is empty when the dish is
// already the wanted one, and also on failure, so the result must be checked. The pointers lead
// into the view's edges and hold only until the view is read again.
bool AutoPlayer::HandPath(R from, R to, std::vector<const HandEdge*>& path) {
  path.clear();
  if (from == to) return true;
  std::map<R, const HandEdge*> came;
  std::deque<R> open = {from};
  came[from] = nullptr;
  while (!open.empty()) {
    R at = open.front();
    open.pop_front();
    for (const HandEdge& e : view_.handEdges) {
      // A dish already reached is not entered again. This keeps the search finite when changes
      // lead in a circle.
      if (e.from != at || came.count(e.to)) continue;
      came[e.to] = &e;
      if (e.to == to) {
        // Walks back from the wanted dish and inserts at the front, so the steps come out in the
        // order they must be pressed.
        for (R x = to; x != from; x = came[x]->from) path.insert(path.begin(), came[x]);
        return true;
      }
      open.push_back(e.to);
    }
  }
  return false;
}

// The same search over the changes made on a part. Edges of other parts are left out, since a dish
// being assembled cannot use a tap that acts on a different cup.
bool AutoPlayer::CupPath(const Machine* part, R from, R to, std::vector<const CupEdge*>& path) {
  path.clear();
  if (from == to) return true;
  std::map<R, const CupEdge*> came;
  std::deque<R> open = {from};
  came[from] = nullptr;
  while (!open.empty()) {
    R at = open.front();
    open.pop_front();
    for (const CupEdge& e : view_.cupEdges) {
      if (e.part.get() != part || e.from != at || came.count(e.to)) continue;
      came[e.to] = &e;
      if (e.to == to) {
        for (R x = to; x != from; x = came[x]->from) path.insert(path.begin(), came[x]);
        return true;
      }
      open.push_back(e.to);
    }
  }
  return false;
}

float AutoPlayer::PlanEta(const Plan& p) const {
  float t = 0;
  dw::Vector3 at = chefAt_;
  for (const PlanStep& s : p.steps) {
    // Ready times count from now, not from the step before, so the later of arrival and readiness
    // holds. With a 1 s walk the first visit ends at 1.35 s; if its dish is ready at 3 s, the time
    // becomes 3 s, and a next walk of 0.5 s brings it to 3.85 s.
    t += Travel(at, s.tap) + kVisit;
    t = std::max(t, s.readyIn);
    at = s.tap.Stand();
  }
  return t;
}

// The cheapest way to a wanted dish from what stands in the kitchen, or from
// a new start.
bool AutoPlayer::BestPlan(int demandIndex, std::vector<bool>& unitUsed, std::vector<int>& sourceLeft, Plan& out) {
  // Gathers candidates from standing dishes, empty cups and fresh sources, and keeps the one with
  // the least time; on a tie the first found stays. Each candidate ends in a Deliver step, so a
  // plan's first step can be read without a test. The steps after the first serve only to estimate
  // the time.
  const Demand& d = demands_[static_cast<size_t>(demandIndex)];
  out = Plan{};
  bool found = false;
  std::vector<const HandEdge*> hand;
  std::vector<const CupEdge*> cup;

  auto handSteps = [&](std::vector<PlanStep>& steps, int handIndex, float readyIn) {
    // Works on the path the last search left in `hand`, so that search must belong to the
    // candidate being built. A hand index of -1 stands for a dish not yet picked up.
    for (const HandEdge* e : hand) {
      PlanStep s;
      s.kind = StepKind::Hand;
      s.tap = e->tap;
      s.edge = *e;
      s.hand = handIndex;
      s.readyIn = std::max(readyIn, e->readyIn);
      steps.push_back(s);
    }
    PlanStep deliver;
    deliver.kind = StepKind::Deliver;
    deliver.tap.customer = dw::Ref<Customer>(d.customer);
    deliver.readyIn = readyIn;
    steps.push_back(deliver);
  };
  auto consider = [&](Plan p) {
    p.demand = demandIndex;
    p.eta = PlanEta(p);
    if (!found || p.eta < out.eta) {
      out = std::move(p);
      found = true;
    }
  };

  for (size_t i = 0; i < view_.units.size(); ++i) {
    // A dish promised to an earlier demand is passed over, so two customers are not both counting
    // on it.
    if (unitUsed[i]) continue;
    const Unit& u = view_.units[i];
    if (u.Burned()) continue;
    Plan p;
    p.unit = static_cast<int>(i);
    p.burnIn = u.burnIn;
    if (u.where == Where::Hand) {
      if (!HandPath(u.form, d.dish, hand)) continue;
      handSteps(p.steps, u.hand, 0);
      consider(std::move(p));
      continue;
    }
    if (u.where == Where::Cup) {
      // A cup whose finished dish cannot be taken is no use to a plan, even when the assembly
      // itself would work out.
      if (!CupPath(u.part.get(), u.form, d.dish, cup) || !u.take.valid()) continue;
      for (const CupEdge* e : cup) {
        PlanStep s;
        s.kind = StepKind::Cup;
        s.tap = e->tap;
        p.steps.push_back(s);
      }
      PlanStep take;
      take.kind = StepKind::Take;
      take.tap = u.take;
      take.needsFreeHand = true;
      p.steps.push_back(take);
      hand.clear();
      handSteps(p.steps, -1, 0);
      consider(std::move(p));
      continue;
    }
    // On a part: perhaps first changed there (a second portion on the shaper).
    std::vector<R> forms = {u.form};
    // The dish is tried as it stands and in each form that one tap on its own part would give.
    // Each form becomes a candidate of its own, and the shorter plan wins.
    std::vector<const CupEdge*> prefix;
    for (const CupEdge& e : view_.cupEdges)
      if (e.part.get() == u.part.get() && e.from == u.form) forms.push_back(e.to);
    for (R form : forms) {
      Plan q = p;
      if (form != u.form) {
        if (!CupPath(u.part.get(), u.form, form, cup)) continue;
        for (const CupEdge* e : cup) {
          PlanStep s;
          s.kind = StepKind::Cup;
          s.tap = e->tap;
          q.steps.push_back(s);
        }
      }
      if (KitchenView::FeedsPacker(form)) {
        // Into the packer's storage, then filled there.
        bool reaches = false;
        // Only whether some cup can turn this form into the dish matters here; the path itself is
        // not used.
        for (const KitchenView::CupPart& c : view_.cups)
          reaches = reaches || CupPath(c.part.get(), form, d.dish, cup);
        if (!reaches) continue;
      } else if (!HandPath(form, d.dish, hand)) {
        continue;
      }
      const float extra = form != u.form ? 2.0f : 0.0f;  // the shaping starts again
      // Steps that must come before the taking, in their order. Each keeps its own conditions,
      // because it may become the step that is pressed.
      for (const Step& b : u.before) {
        PlanStep s;
        s.kind = StepKind::Before;
        s.tap = b.tap;
        s.needsFreeHand = b.needsFreeHand;
        s.possible = b.possible;
        s.readyIn = u.readyIn + extra;
        q.steps.push_back(s);
      }
      // The taking waits for the cooking, the delay after the last earlier step and any reshaping.
      // The toppings that follow inherit that time as their earliest.
      if (u.take.valid() && !KitchenView::FeedsPacker(form)) {
        PlanStep take;
        take.kind = StepKind::Take;
        take.tap = u.take;
        take.needsFreeHand = true;
        take.readyIn = u.readyIn + u.waitAfter + extra;
        q.steps.push_back(take);
        handSteps(q.steps, -1, take.readyIn);
      } else {
        // It goes on elsewhere first; what follows is planned from there.
        PlanStep later;
        later.kind = StepKind::Take;
        // The steps not yet known are estimated as three visits, 1.05 s in all: a dish ready in 4
        // s with no further wait counts as ready at 5.05 s.
        later.readyIn = u.readyIn + u.waitAfter + extra + 3 * kVisit;
        later.tap = u.before.empty() ? u.take : u.before.back().tap;
        q.steps.push_back(later);
        PlanStep deliver;
        deliver.kind = StepKind::Deliver;
        deliver.tap.customer = dw::Ref<Customer>(d.customer);
        q.steps.push_back(deliver);
      }
      consider(std::move(q));
    }
  }

  // Empty cups: assembled from nothing.
  for (const KitchenView::CupPart& c : view_.cups) {
    // An empty cup is a start from no dish at all, so the path must lead from NONE to the wanted
    // one.
    if (!c.empty || !CupPath(c.part.get(), R::NONE, d.dish, cup)) continue;
    bool used = false;
    // Cups have no entry in the lists of used dishes and sources, so the plans already accepted
    // are searched for a step on the same cup. Two orders would otherwise be built into one.
    for (const Plan& other : plans_)
      for (const PlanStep& s : other.steps)
        used = used || (s.kind == StepKind::Cup && s.tap.part.get() == c.part.get());
    if (used) continue;
    Plan p;
    for (const CupEdge* e : cup) {
      PlanStep s;
      s.kind = StepKind::Cup;
      s.tap = e->tap;
      p.steps.push_back(s);
    }
    PlanStep take;
    take.kind = StepKind::Take;
    take.tap = c.take;
    take.needsFreeHand = true;
    p.steps.push_back(take);
    hand.clear();
    handSteps(p.steps, -1, 0);
    consider(std::move(p));
  }

  for (size_t j = 0; j < view_.sources.size(); ++j) {
    // Capacity is counted down as plans take from the source, so a source with two free places can
    // serve two demands in one round.
    if (sourceLeft[j] <= 0) continue;
    const Source& src = view_.sources[j];
    Plan p;
    p.source = static_cast<int>(j);
    PlanStep start;
    start.kind = StepKind::Source;
    start.tap = src.tap;
    start.needsFreeHand = src.needsFreeHand;
    // What comes straight into the hand needs no cooking step: the source tap is followed at once
    // by toppings and delivery.
    if (src.where == Where::Hand) {
      if (!HandPath(src.form, d.dish, hand)) continue;
      p.steps.push_back(start);
      handSteps(p.steps, -1, 0);
      consider(std::move(p));
      continue;
    }
    if (KitchenView::FeedsPacker(src.form)) {
      bool reaches = false;
      for (const KitchenView::CupPart& c : view_.cups)
        reaches = reaches || CupPath(c.part.get(), src.form, d.dish, cup);
      if (!reaches) continue;
    } else if (!HandPath(src.form, d.dish, hand)) {
      continue;
    }
    p.steps.push_back(start);
    PlanStep take;
    take.kind = StepKind::Take;
    take.tap = src.part ? Tap{src.part, CLICKED_IDS::NONE, {}} : src.tap;
    // Cooking begins when the chef gets there, so a 5 s dish with a 1 s walk is ready at 6.35 s,
    // the visit included.
    take.readyIn = src.cookTime + Travel(chefAt_, src.tap) + kVisit;
    take.needsFreeHand = true;
    p.steps.push_back(take);
    const size_t extra = hand.size() + (KitchenView::FeedsPacker(src.form) ? 3 : 0);
    // These steps only lengthen the estimate. They stand at the same place as the taking, so each
    // adds one visit and no walk: two toppings add 0.7 s.
    for (size_t k = 0; k < extra; ++k) {
      PlanStep more;
      more.kind = StepKind::Hand;
      more.tap = take.tap;
      p.steps.push_back(more);
    }
    PlanStep deliver;
    deliver.kind = StepKind::Deliver;
    deliver.tap.customer = dw::Ref<Customer>(d.customer);
    p.steps.push_back(deliver);
    consider(std::move(p));
  }

  if (!found) return false;
  // Reserves what the winning plan uses. A caller that turns the plan down has to give it back, as
  // Decide does for a late one.
  if (out.unit >= 0) unitUsed[static_cast<size_t>(out.unit)] = true;
  if (out.source >= 0) --sourceLeft[static_cast<size_t>(out.source)];
  return true;
}

// ------------------------------------------------------------------ deciding

bool AutoPlayer::Executable(const PlanStep& s) const {
  if (!s.tap.valid() || !s.possible) return false;
  // A target that did nothing or was covered rests here until its cool-down has run out, which
  // leaves the choice to the other plans.
  if (auto it = coolDown_.find(s.tap.Key()); it != coolDown_.end() && it->second > 0) return false;
  const Hands& h = view_.hands;
  if (s.needsFreeHand && h.FreeCount() == 0) return false;
  // Arriving before the dish is ready would be a wasted walk.
  if (s.readyIn > 0 && s.readyIn > Travel(chefAt_, s.tap) - 0.08f) return false;
  switch (s.kind) {
    case StepKind::Hand: {
      // A topping for a dish not yet in a hand cannot be pressed; it becomes possible in a later
      // plan, once the dish is held.
      if (s.hand < 0) return false;
      // The game picks which hand a topping goes to, not the player. The tap is refused when it
      // would change the other hand's dish, unless both hold the same one.
      const int changed = view_.PredictedHand(s.edge, h);
      if (changed == s.hand) return true;
      // The other hand holding the same dish comes to the same.
      return changed >= 0 && h.hand[changed].id == h.hand[s.hand].id;
    }
    case StepKind::Source: {
      // A scoop tray tops a first-taken scoop dish instead of handing a new one.
      HandEdge probe;
      probe.tap = s.tap;
      const int changed = view_.PredictedHand(probe, h);
      // Allowed when the tap changes neither hand or would fill an empty one. A held dish that it
      // would alter instead blocks it.
      return changed < 0 || h.Empty(changed);
    }
    case StepKind::Deliver:
      // Asked again at the moment of pressing, as the customer may have been served or started to
      // leave.
      return s.tap.customer && s.tap.customer->IsStandingAtCounter() &&
             s.tap.customer->customerSubState == Customer::WAIT_FOR_ORDER;
    default:
      return true;
  }
}

bool AutoPlayer::Decide(Chef& chef, Choice& out) {
  // The view must be read first: demands, plans and travel times below all depend on it and on the
  // chef's place and speed. The rules then run from the most pressing to the least, and the first
  // that finds a step that can be pressed ends the decision.
  view_.Read(kitchen_, chef, &watch_, static_cast<float>(engine_.time().time));
  chefAt_ = chef.transform().position();
  chefSpeed_ = chef.walkSpeed;
  ReadDemands();
  plans_.clear();

  const bool careless = options_.careless;
  const LevelDesigner& design = *LevelDesigner::Instance();
  const bool dontWaste = design.IsDontWaste();
  const bool dontBurn = design.IsDontBurn();

  // A careless tap at something else.
  if (careless) {
    std::uniform_real_distribution<float> roll(0, 1);
    if (roll(rng_) < options_.wrongTapChance && !view_.parts.empty()) {
      std::uniform_int_distribution<size_t> pick(0, view_.parts.size() - 1);
      Machine* m = view_.parts[pick(rng_)];
      // An unsuitable pick is dropped without another draw, and the decision goes on as usual. The
      // dustbin is ruled out on a level that forbids waste, since a stray tap there could lose the
      // goal.
      if (m && m->gameObject().activeInHierarchy() && m->gameObject().GetComponent<dw::Collider2D>() &&
          !(dontWaste && Tap{dw::Ref<Machine>(m), CLICKED_IDS::NONE, {}} == view_.dustbin)) {
        out.tap = Tap{dw::Ref<Machine>(m), CLICKED_IDS::NONE, {}};
        out.why = "careless";
        ++stats_.wrongTaps;
        return true;
      }
    }
  }

  // Who is served first: the most pressed that can still be served in time;
  // the careless player takes them as they come.
  std::vector<int> order(demands_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (careless) {
    std::shuffle(order.begin(), order.end(), rng_);
  } else {
    // A stable sort keeps demands with equal time in list order, so the dishes of one customer
    // stay in the order they were asked for.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return demands_[static_cast<size_t>(a)].timeLeft < demands_[static_cast<size_t>(b)].timeLeft; });
  }
  std::vector<bool> unitUsed(view_.units.size(), false);
  std::vector<int> sourceLeft;
  // Runs parallel to the view's sources, as the used flags do to its units, so neither list may be
  // reordered while plans are made.
  for (const Source& s : view_.sources) sourceLeft.push_back(s.capacity);
  std::vector<int> hopeless;
  for (int d : order) {
    Plan p;
    if (!BestPlan(d, unitUsed, sourceLeft, p)) continue;
    // One second of grace covers the roughness of the estimate: with 8 s left, a plan of 8.8 s is
    // kept and one of 9.5 s is put off.
    if (!careless && p.eta > demands_[static_cast<size_t>(d)].timeLeft + 1.0f) {
      // Too late for this one: its dish goes back for others first.
      if (p.unit >= 0) unitUsed[static_cast<size_t>(p.unit)] = false;
      if (p.source >= 0) ++sourceLeft[static_cast<size_t>(p.source)];
      hopeless.push_back(d);
      continue;
    }
    plans_.push_back(std::move(p));
  }
  // Late demands get what the others left over. Their plans go to the end of the list, so a rule
  // that takes the first match prefers a customer who can be served in time.
  for (int d : hopeless) {
    Plan p;
    if (BestPlan(d, unitUsed, sourceLeft, p)) plans_.push_back(std::move(p));
  }

  const Hands& h = view_.hands;
  auto demandOf = [&](const Plan& p) -> const Demand& { return demands_[static_cast<size_t>(p.demand)]; };
  auto first = [&](const Plan& p) -> const PlanStep& { return p.steps.front(); };
  auto choose = [&](const Tap& tap, const std::string& why) {
    out.tap = tap;
    out.why = why;
    return true;
  };

  // Dishes in hand that nothing wanted waits for.
  bool handWanted[2] = {false, false};
  // Marks the hands whose dish some plan uses. Rule 7 reads this to keep a promised dish out of
  // the bin.
  for (const Plan& p : plans_)
    if (p.unit >= 0 && view_.units[static_cast<size_t>(p.unit)].where == Where::Hand)
      handWanted[view_.units[static_cast<size_t>(p.unit)].hand] = true;

  // 0. A pressed customer whose dish is in hand.
  for (const Plan& p : plans_)
    if (first(p).kind == StepKind::Deliver && Executable(first(p)) &&
        demandOf(p).timeLeft < Travel(chefAt_, first(p).tap) + 2.5f &&
        demandOf(p).timeLeft > Travel(chefAt_, first(p).tap) + kDeliverMargin)
      return choose(first(p).tap, "urgent");

  // 1. A dish about to burn (on a level that forbids burning, any dish).
  if (!careless) {
    for (const Plan& p : plans_) {
      const PlanStep& s = first(p);
      // Two seconds beyond the walk are kept as margin: 1 s away, a dish is fetched once it has
      // less than 3 s before it burns.
      if ((s.kind == StepKind::Take || s.kind == StepKind::Before) && Executable(s) &&
          p.burnIn < Travel(chefAt_, s.tap) + 2.0f)
        return choose(s.tap, "rescue");
    }
    if (dontBurn && h.FreeCount() > 0) {
      // Looks at all standing dishes, as one that no customer wants would cost the goal just the
      // same when it burns. Those still cooking or unable to burn are passed over.
      for (const Unit& u : view_.units) {
        if (u.where != Where::Part || u.Burned() || u.burnIn >= kNever || u.readyIn > 0) continue;
        const Tap& t = u.before.empty() ? u.take : u.before.front().tap;
        if (!t.valid() || u.burnIn > Travel(chefAt_, t) + 2.0f) continue;
        PlanStep probe;
        probe.tap = t;
        // A free hand is asked for here even when the first tap is a step before the taking, so
        // that the dish can then be lifted off.
        probe.needsFreeHand = true;
        if (Executable(probe)) return choose(t, "save");
      }
    }
  }

  // 2. Both hands full of finished dishes, or the careless player with any finished dish.
  const bool handsFull = h.FreeCount() == 0;
  for (const Plan& p : plans_)
    if (first(p).kind == StepKind::Deliver && Executable(first(p)) && (handsFull || careless))
      return choose(first(p).tap, "deliver");

  // 3. Starts of slow dishes, steps on the parts and assembly taps that need no hand.
  std::vector<const Plan*> byUrgency;
  // Keeps the order in which the plans were made, most pressing first for the good player. These
  // are pointers into the plans, so none may be added from here on.
  for (const Plan& p : plans_) byUrgency.push_back(&p);
  for (const Plan* p : byUrgency) {
    const PlanStep& s = first(*p);
    // These steps leave the hands as they are, so they come before the taking: a dish started now
    // cooks while the chef does something else.
    if ((s.kind == StepKind::Source || s.kind == StepKind::Before || s.kind == StepKind::Cup) && !s.needsFreeHand &&
        Executable(s))
      return choose(s.tap, "start");
  }

  // 4. Toppings on held dishes.
  for (const Plan& p : plans_)
    if (first(p).kind == StepKind::Hand && Executable(first(p))) return choose(first(p).tap, "top");

  // 5. Dishes into a free hand.
  std::uniform_real_distribution<float> roll(0, 1);
  // Drawn once for each decision that gets this far. Looking away skips the taking alone;
  // delivering and clearing below stay possible.
  const bool lookingAway = careless && roll(rng_) < options_.lookAwayChance;
  if (!lookingAway) {
    for (const Plan* p : byUrgency) {
      const PlanStep& s = first(*p);
      if ((s.kind == StepKind::Take || s.needsFreeHand) && s.kind != StepKind::Deliver && Executable(s))
        return choose(s.tap, "take");
    }
  }

  // 6. A finished dish to its customer; with a hand free and another dish
  // about to be ready, the good player waits to carry both.
  bool soon = false;
  if (!careless && h.FreeCount() > 0)
    for (const Plan& p : plans_) {
      const PlanStep& s = first(p);
      if (s.kind != StepKind::Take && s.kind != StepKind::Before) continue;
      // Waiting for a second dish is considered only if it is ready within 4 s and its own
      // customer has at least 6 s to spare beyond the plan.
      if (s.readyIn < 4.0f && demandOf(p).timeLeft > p.eta + 6.0f) soon = true;
    }
  for (const Plan& p : plans_) {
    if (first(p).kind != StepKind::Deliver || !Executable(first(p))) continue;
    // The customer must also be able to afford the wait: with a 1 s walk, one with 12 s left is
    // kept waiting, and one with 8 s left is served now.
    if (soon && demandOf(p).timeLeft > Travel(chefAt_, first(p).tap) + 8.0f) continue;
    return choose(first(p).tap, "deliver");
  }

  // 7. Hands holding what nobody waits for.
  for (int k = 0; k < 2; ++k) {
    if (h.Empty(k) || handWanted[k]) continue;
    const bool burned = h.hand[k].IsBurned();
    // An unwanted but good dish stays in hand while the other hand is free, since a later customer
    // may ask for it. A burned one goes at once.
    if (!burned && !handsFull) continue;
    if (!dontWaste && view_.dustbin.valid()) {
      // The dustbin throws the first-taken dish (or a burned one when both are full).
      const int thrown = (h.FreeCount() == 0) ? (h.hand[0].IsBurned() ? 0 : h.hand[1].IsBurned() ? 1 : h.PriorityHand())
                                              : h.PriorityHand();
      // The bin chooses the hand, so the tap is made only if it takes this dish or another that
      // nobody waits for. With both full and one burned, the burned one goes and the good one
      // stays.
      if (thrown == k || (!handWanted[thrown])) {
        PlanStep probe;
        probe.tap = view_.dustbin;
        if (Executable(probe)) return choose(view_.dustbin, "throw");
      }
    }
    // The shelf is the way out when the level forbids waste, or when the bin would take the wanted
    // dish from the other hand.
    if (!burned && view_.shelf.valid() && !view_.shelfFull) {
      PlanStep probe;
      probe.tap = view_.shelf;
      if (Executable(probe)) return choose(view_.shelf, "shelve");
    }
  }

  // 8. Burned dishes standing on parts, cleared for the next dish.
  if (!dontWaste && view_.dustbin.valid() && h.FreeCount() > 0) {
    // A burned dish blocks its part. Tapping it moves it towards a hand, where rule 7 finds it
    // burned in a later decision and throws it away.
    for (const Unit& u : view_.units) {
      if (u.where != Where::Part || !u.Burned()) continue;
      const Tap& t = u.before.empty() ? u.take : u.before.front().tap;
      PlanStep probe;
      probe.tap = t;
      probe.needsFreeHand = u.before.empty();
      if (Executable(probe)) return choose(t, "clear");
    }
  }
  return false;
}


// ------------------------------------------------------------------ the bonus level

namespace {

// The dishes of `want` that `have` lacks (as multisets); empty when `have`
// holds something `want` does not.
bool Missing(const std::vector<RECEIPE_ID>& want, std::vector<RECEIPE_ID> have, std::vector<RECEIPE_ID>& out) {
  // Takes each wanted dish out of the copy of `have`: wanting A, B, A and holding A leaves B, A
  // and gives true. `out` is filled even when the result is false, so the result must be looked at
  // first.
  out.clear();
  for (RECEIPE_ID dish : want) {
    auto it = std::find(have.begin(), have.end(), dish);
    if (it != have.end())
      have.erase(it);
    else
      out.push_back(dish);
  }
  return have.empty();
}

bool Servable(const BonusCustomer& c) {
  // Stricter than waiting alone, as a customer still moving or already being served cannot take a
  // tray yet.
  return c.IsWaitingForOrder() && c.isArrivedAtStandPostion && !c.move && !c.leaveCustomerEnable && !c.serving;
}

}  // namespace

void BonusPlayer::Note(const std::string& line) {
  std::ostringstream s;
  s.precision(2);
  s << std::fixed << engine_.time().time << " " << line;
  trace_.push_back(s.str());
  if (trace_.size() > 60) trace_.erase(trace_.begin());
}

std::string BonusPlayer::Trace() const {
  std::string out;
  for (const std::string& line : trace_) out += line + "\n";
  return out;
}

bool BonusPlayer::Press(const std::string& path, const std::string& what) {
  return Press(engine_.Find(path, true), what);
}

bool BonusPlayer::Press(dw::GameObject* object, const std::string& what) {
  // A hidden or missing object gives false and no press, so callers can simply try targets in
  // order of importance and stop at the first that works.
  if (!object || !object->activeInHierarchy()) return false;
  auto* rect = object->GetComponent<dw::RectTransform>();
  if (!rect) return false;
  point_ = engine_.Module<dw::UiModule>().ScreenPointOf(*rect);
  engine_.Module<dw::InputModule>().PointerDown(point_);
  // Remembered so that the next frame lets go before anything else is looked at.
  down_ = true;
  ++stats_.taps;
  Note("press " + what);
  return true;
}

// Press and release fall in separate frames, and the gap starts at the release. A turn makes at
// most one press, which is why each press that works ends it.
void BonusPlayer::BeforeFrame(float dt) {
  if (down_) {
    engine_.Module<dw::InputModule>().PointerUp(point_);
    down_ = false;
    wait_ = tapGap_;
    return;
  }
  if ((wait_ -= dt) > 0) return;
  if (BonusHelpGenerator* help = BonusHelpGenerator::Instance()) {
    stats_.helpRunning = help->IsShowingHelp();
    if (help->IsShowingHelp() && (stats_.helps.empty() || stats_.helps.back() != static_cast<int>(help->helpId)))
      stats_.helps.push_back(static_cast<int>(help->helpId));
  }
  const std::string panels = "BonusCanvas/Panels/";
  // Tried in every state, so a start pop-up left open is closed before any dish is pressed.
  if (Press(panels + "StartPopup/Box/Close", "the start pop-up's close")) return;
  // The help's prompt waits for a touch before the run goes on.
  if (BonusHelpGenerator* help = BonusHelpGenerator::Instance();
      help && help->IsShowingHelp() && help->TochToContinueObject && help->TochToContinueObject->activeInHierarchy() &&
      Press(help->TochToContinueObject.get(), "touch to continue"))
    return;
  if (Constant::CurrentState() == Constant::RESULT_SCREEN) {
    // The payout first, then away by the premium face's close and its confirmation.
    if (Press(panels + "ResultClosePopup/Box/Close", "the confirmation's close")) return;
    if (Press(panels + "ResultPanel/Box/Normal/Collect", "collect")) return;
    Press(panels + "ResultPanel/Box/Premium/Close", "the result's close");
    return;
  }
  if (Constant::CurrentState() == Constant::GAMEPLAY) PlayTray();
}

void BonusPlayer::PlayTray() {
  ReciepeUiManager* panel = ReciepeUiManager::Instance();
  BonusCustomerManager* customers = BonusCustomerManager::Instance();
  if (!panel || !panel->tray || !customers) return;
  TrayHandler& tray = *panel->tray;
  // The tray is being handed over, so a dish added now would not belong to the order it was filled
  // for.
  if (tray.WaitServing) return;
  BonusHelpGenerator* help = BonusHelpGenerator::Instance();
  // This help step asks for the trash itself, so it is pressed whatever the tray holds and is not
  // counted as thrown.
  if (help && help->IsShowingHelp() && help->GetStepID() == BONUS_HELP_POSTION_ID::HELP_POS_TRASH) {
    Press("BonusCanvas/Tray/Trash", "the trash, as the help shows");
    return;
  }
  // The buttons showing a dish, by dish.
  std::map<RECEIPE_ID, dw::GameObject*> buttons;
  // If two buttons show the same dish, the first one is kept. Hidden buttons and those without a
  // dish are left out.
  for (const auto& button : panel->RecipeButtons)
    if (button && button->activeInHierarchy())
      if (auto* handler = button->GetComponent<ReceipeButtonHandler>(); handler && handler->RecId != RECEIPE_ID::NONE)
        buttons.emplace(handler->RecId, button.get());

  const std::vector<RECEIPE_ID>& onTray = tray.RecipeList;
  bool someoneCanUse = onTray.empty();
  const BonusCustomer* best = nullptr;
  float bestShare = 2;  // the patience drawn over the best so far
  std::vector<RECEIPE_ID> bestMissing, missing;
  for (const auto& ref : customers->ActiveCustomerList) {
    if (!ref || !ref->IsWaitingForOrder()) continue;
    // A customer fits only if everything on the tray belongs to the order. One dish too many rules
    // this customer out, since dishes cannot be taken off singly here.
    if (!Missing(ref->recipeCheckList, onTray, missing)) continue;
    // Set before the stricter test on purpose: a customer who fits but is still walking up is
    // reason enough to keep the tray.
    someoneCanUse = true;
    if (!Servable(*ref)) continue;
    const bool allShown =
        std::all_of(missing.begin(), missing.end(), [&](RECEIPE_ID d) { return buttons.count(d) != 0; });
    // An order with a dish that no button shows cannot be finished at present, so the tray is not
    // filled towards it.
    if (!allShown) continue;
    const float share = BarShare(ref->progressBar.get());
    // The customer with the least patience left is served first. On a tie the earlier one in the
    // list stays.
    if (!best || share < bestShare) {
      bestShare = share;
      best = ref.get();
      bestMissing = missing;
    }
  }
  // No waiting order can be completed from what lies on the tray, so it is emptied and the next
  // turn starts afresh.
  if (!someoneCanUse) {
    ++stats_.thrown;
    Press("BonusCanvas/Tray/Trash", "the trash");
    return;
  }
  // The tray is a whole order: its serving comes by itself.
  if (!best || bestMissing.empty()) return;
  // The button is sure to be there, as the chosen customer's missing dishes were all found among
  // those shown. One dish is added in each turn, and the best customer is worked out again before
  // the next.
  dw::GameObject* button = buttons[bestMissing.front()];
  if (Press(button, "the recipe " + button->name())) ++stats_.deliveries;
}

}  // namespace autoplay
