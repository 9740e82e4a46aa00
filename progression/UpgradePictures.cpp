/*
 * Decides which parts of a picture are visible for a given state by walking its tree of parts by
 * child index. The rules are templates over a node type: with ObjectNode they switch scene objects
 * on and off, with ShapeNode they run over a tree that grows the parts they name. ApplyMachine and
 * ApplyFood do the first and report what happened. MachineShape and FoodShape do the second,
 * running a rule for state after state over one tree so that it gathers the parts of them all. An
 * edit to a rule therefore changes both the scene and the derived shape.
 */
#include "progression/UpgradePictures.hpp"

#include <algorithm>

#include "engine/Object.hpp"

namespace upgrade_pictures {

namespace {

using K = MACHINE_IDS;
using F = INGREDIENTS_IDS;

// A part of a picture in the scene; empty when the picture lacks it.
struct ObjectNode {
  dw::Transform* t = nullptr;
  explicit operator bool() const { return t != nullptr; }
  int Count() const { return t ? t->childCount() : 0; }
  // An index out of range gives an empty node, which Steps::Get turns into complete = false.
  ObjectNode Child(int i) const { return t && i >= 0 && i < t->childCount() ? ObjectNode{t->GetChild(i)} : ObjectNode{}; }
  void Show(bool on) const {
    if (t) t->gameObject().SetActive(on);
  }
};

// A part of a shape being found out: a part the rule names is made then.
struct ShapeNode {
  Shape* s = nullptr;
  explicit operator bool() const { return s != nullptr; }
  int Count() const { return s ? static_cast<int>(s->children.size()) : 0; }
  // Asking a childless part for child 2 makes children 0, 1 and 2, since rules address parts by
  // position. The children are held by unique_ptr, so pointers to them stay valid when the vector
  // grows.
  ShapeNode Child(int i) const {
    if (!s || i < 0) return {};
    while (static_cast<int>(s->children.size()) <= i) s->children.push_back(std::make_unique<Shape>());
    return {s->children[static_cast<size_t>(i)].get()};
  }
  void Show(bool on) const {
    if (s) s->shown = on;
  }
};

// The steps the rules are made of, over either kind of part. A part the
// rule names and the picture lacks marks the outcome incomplete and is
// skipped; a child index below 0 (a slot count of 0) names no part.
template <class N>
class Steps {
 public:
  // Steps can only turn this false, so one Steps must serve a single run of a rule.
  bool complete = true;

  // An empty parent gives an empty node without touching complete: the missing part was already
  // noted where it was looked up, and the steps below it simply do nothing.
  N Get(N n, int i) {
    if (!n || i < 0) return N{};
    N c = n.Child(i);
    if (!c) complete = false;
    return c;
  }
  void Show(N n, bool on = true) {
    if (n) n.Show(on);
  }
  void Hide(N n) { Show(n, false); }
  // Every direct child hidden.
  void Clear(N n) {
    for (int i = 0; i < n.Count(); ++i) n.Child(i).Show(false);
  }
  // Shown, with every direct child hidden.
  N ShowCleared(N n) {
    Show(n);
    Clear(n);
    return n;
  }
  // Only child k of n shown (none when k is below 0).
  N ShowOnly(N n, int k) {
    // When child k is absent the others stay hidden all the same, and the empty node returned
    // turns later steps on it into no-ops.
    Clear(n);
    if (k < 0) return N{};
    N c = Get(n, k);
    Show(c);
    return c;
  }
};

// Gives 0 or 1 as an int so that the result can serve as a child index or as a term of one.
int AtLeast(int value, int bound) { return value >= bound ? 1 : 0; }

// Returns false only for ids without a case, before touching the picture; missing parts are
// reported through st.complete instead. A picture keeps what an earlier state showed, so a case
// must hide the alternatives of whatever it shows.
template <class N>
bool MachineRule(Steps<N>& st, K id, N p, const MachineState& s, Use use) {
  const int L = s.level, Q = s.quantity;
  // Level 1 gives t1 = 1, t2 = 0, t3 = 1; level 5 gives 1, 1, 2. product likewise steps to 1 when
  // the food reaches level 2.
  const int t1 = AtLeast(L, 1), t2 = AtLeast(L, 2), t3 = std::clamp(L, 0, 2);
  const int product = AtLeast(s.productLevel, 2);
  switch (id) {
    case K::COCONUT_MACHINE:
    case K::WAFFLE_FRYER:
      st.Show(p);
      st.ShowOnly(p, t1);
      return true;
    case K::POTATO_CHIP_FRYER:
    case K::Grill_Machine:
    case K::R3_UNFRIED_SAMOSA_INGREDIENT_MACHINE:
    case K::R3_UNFRIED_WADA_INGREDIENT_MACHINE:
      st.Show(p);
      return true;
    case K::Hot_chocolate_maker:
    case K::Soda_Freezer:
    case K::Custard_Bowl: {
      st.Show(p);
      // The index joins two choices: level 3 with product level 1 picks child 2 * 1 + 0 = 2, and
      // level 1 with product level 2 picks child 0 + 1 = 1. Child 1 of the pick then shows one of
      // its own children by t3.
      N v = st.ShowOnly(p, 2 * t2 + product);
      st.ShowOnly(st.Get(v, 1), t3);
      return true;
    }
    case K::Oven: {
      st.Show(p);
      N body = st.Get(p, 0);
      st.Show(body);
      // All parts come on before the first Q go off, so parts return when Q drops. With five
      // children and Q = 2, children 0 and 1 are hidden and 2 to 4 show.
      for (int i = 0; i < body.Count(); ++i) st.Show(body.Child(i));
      for (int i = 0; i < Q; ++i) st.Hide(st.Get(body, i));
      return true;
    }
    case K::Doughnut_maker: {
      st.Show(p);
      N machine = st.Get(p, 0), dough = st.Get(p, 1);
      st.Show(machine);
      st.Show(dough);
      // Children 0 and 1 of both parts are hidden before one of each is picked, the machine's by
      // t2 and the dough's by product. Level 1 with product level 2 shows machine child 0 and
      // dough child 1, and inside the latter child 1.
      for (N part : {machine, dough}) {
        st.Hide(st.Get(part, 0));
        st.Hide(st.Get(part, 1));
      }
      st.Show(st.Get(machine, t2));
      N d = st.Get(dough, product);
      st.Show(d);
      st.Hide(st.Get(d, 0));
      st.Hide(st.Get(d, 1));
      st.Show(st.Get(d, t1));
      return true;
    }
    case K::Clamp_Soup_Bowl:
    case K::Ham_Maker:
    case K::R3_PAV_BHAJI_MACHINE:
    case K::C8_Oven:
      st.Show(p);
      st.ShowOnly(p, t2);
      return true;
    case K::R3_JUICER: {
      st.ShowCleared(p);
      // This body changes at level 5, not 2. Q is capped at 3 below: Q = 2 shows juice child 1, Q
      // = 7 shows child 2, and Q = 0 shows none of the three.
      N body = st.Get(p, AtLeast(L, 5));
      st.ShowCleared(body);
      N juice = st.Get(body, product);
      st.Show(juice);
      for (int i = 0; i < 3; ++i) st.Hide(st.Get(juice, i));
      if (Q >= 1) st.Show(st.Get(juice, std::min(Q, 3) - 1));
      return true;
    }
    case K::R3_DEEP_FRYER: {
      st.ShowCleared(p);
      // The slots start at child 1 in the bought fryer, whose child 0 is hidden, and at child 0 in
      // the ordinary one. Slot n shows while n >= Q, so Q = 1 hides the first of the four and Q =
      // 4 hides them all.
      if (s.superBought) {
        N fryer = st.Get(p, 1);
        st.Show(fryer);
        st.Hide(st.Get(fryer, 0));
        for (int n = 0; n < 4; ++n) st.Show(st.Get(fryer, n + 1), n >= Q);
      } else {
        N fryer = st.Get(p, 0);
        st.Show(fryer);
        for (int n = 0; n < 4; ++n) st.Show(st.Get(fryer, n), n >= Q);
      }
      return true;
    }
    case K::R3_IDLIMAKER: {
      st.ShowCleared(p);
      N body = st.ShowCleared(st.Get(p, t2));
      N plates = st.Get(body, 0);
      st.Show(plates);
      st.Show(st.Get(body, 1));
      for (int i = 0; i < 3; ++i) st.Hide(st.Get(plates, i));
      if (Q >= 1) st.Show(st.Get(plates, std::min(Q, 3) - 1));
      return true;
    }
    case K::C5_MELON_SODA_MACHINE:
    case K::C5_OVEN_MACHINE:
    case K::C5_REFRIGERATOR: {
      st.ShowCleared(p);
      // The path is level, product, slots: level 2, product level 1 and Q = 3 show child 1, its
      // child 0 and that one's child 2. Q is not capped, so a Q beyond the dish's children marks
      // the picture incomplete and leaves the dish empty.
      N body = st.ShowCleared(st.Get(p, t2));
      N dish = st.ShowCleared(st.Get(body, product));
      if (Q >= 1) st.Show(st.Get(dish, Q - 1));
      return true;
    }
    case K::C5_SUSHI_MACHINE: {
      st.ShowCleared(p);
      // The machine's own level plays no part here; the food's level picks the body and Q picks
      // among the children of its child 0.
      N body = st.Get(p, product);
      st.Show(body);
      N plates = st.ShowCleared(st.Get(body, 0));
      if (Q >= 1) st.Show(st.Get(plates, Q - 1));
      return true;
    }
    case K::C5_FISH_FRYER:
    case K::C5_NOODLE_FRYER:
      // The slots fill from the last one backwards.
      st.ShowCleared(p);
      // Needed because child 2 is shown below without a test of Q. Q = 2 shows children 1 and 2.
      if (Q < 1) return true;
      st.Show(st.Get(p, 0), Q >= 3);
      st.Show(st.Get(p, 1), Q >= 2);
      st.Show(st.Get(p, 2));
      return true;
    case K::C5_GRILE_MACHINE:
      // The slots fill from the first one onwards.
      st.ShowCleared(p);
      // Mirrors the case above: Q = 2 shows children 0 and 1.
      if (Q < 1) return true;
      st.Show(st.Get(p, 0));
      st.Show(st.Get(p, 1), Q >= 2);
      st.Show(st.Get(p, 2), Q >= 3);
      return true;
    case K::C6_BEER_MACHINE:
    case K::C7_COCKTAIL_MACHINE:
    case K::C8_WINE_MAKER: {
      st.ShowCleared(p);
      N body = st.Get(p, 0);
      st.Show(body);
      // The Get on child 2 is called for its side effect: it makes the part in a shape run and
      // marks a scene picture without it incomplete.
      if (id == K::C8_WINE_MAKER) {
        // The wine maker's body has a third part, its rack, which the tile leaves as it is.
        st.Get(body, 2);
        // The loop stops one short of the last child, so of three parts 0 and 1 are hidden and 2
        // keeps its state; the preview hides all three before the drink is shown.
        if (use == Use::Tile) {
          for (int i = 0; i + 1 < body.Count(); ++i) st.Hide(body.Child(i));
        } else {
          st.Clear(body);
        }
      } else {
        st.Clear(body);
      }
      N drink = st.ShowCleared(st.Get(body, product));
      if (Q >= 1) st.Show(st.Get(drink, Q - 1));
      return true;
    }
    case K::C6_BURGER_MACHINE:
    case K::C6_HOTDOG_MACHINE:
    case K::C7_TACO_MACHINE:
    case K::C7_CHUROS_MACHINE:
    case K::C8_DUCK_FRYER:
      st.ShowCleared(p);
      st.Show(st.Get(p, 0));
      return true;
    case K::C6_FRIEDCHICKEN_MACHINE:
      st.ShowCleared(p);
      st.Show(st.Get(p, product));
      return true;
    default:
      return false;
  }
}

// The test against Berries relies on the order of the enum values: foods up to it change their
// look at level 1, Bread_Ham has looks for levels 0, 1 and 2 upwards, and the rest change at level
// 2. Moving an id across Berries changes its rule.
template <class N>
bool FoodRule(Steps<N>& st, F id, N p, int L) {
  const int food = static_cast<int>(id);
  if (!design_ids::IsIngredient(id)) return false;
  st.Show(p);
  if (food <= static_cast<int>(F::Berries))
    st.ShowOnly(p, AtLeast(L, 1));
  else if (id == F::Bread_Ham)
    st.ShowOnly(p, std::clamp(L, 0, 2));
  else
    st.ShowOnly(p, AtLeast(L, 2));
  return true;
}

// Marks every part whose children some state shows at once.
void NoteTogether(Shape& s) {
  // together is set but not cleared here, so over many states it keeps that one of them had two or
  // more children shown. That is why this must run after each state, before the next one
  // overwrites the shown flags.
  int shown = 0;
  for (const auto& c : s.children) {
    shown += c->shown ? 1 : 0;
    NoteTogether(*c);
  }
  if (shown > 1) s.together = true;
}

}  // namespace

// For an id without a rule known is false while complete stays true, so complete means something
// only when known is set.
Outcome ApplyMachine(MACHINE_IDS id, dw::Transform& picture, const MachineState& state, Use use) {
  Steps<ObjectNode> st;
  Outcome out;
  out.known = MachineRule(st, id, ObjectNode{&picture}, state, use);
  out.complete = st.complete;
  return out;
}

Outcome ApplyFood(INGREDIENTS_IDS id, dw::Transform& picture, int level) {
  Steps<ObjectNode> st;
  Outcome out;
  out.known = FoodRule(st, id, ObjectNode{&picture}, level);
  out.complete = st.complete;
  return out;
}

// These cases match the machines whose rule reads product; a rule that starts or stops reading it
// needs the same change here.
INGREDIENTS_IDS ProductOf(MACHINE_IDS id) {
  switch (id) {
    case K::Hot_chocolate_maker: return F::Hot_chocolate;
    case K::Soda_Freezer: return F::Soda;
    case K::Custard_Bowl: return F::Custard;
    case K::Doughnut_maker: return F::Doughnut;
    case K::R3_JUICER: return F::R3_Juice;
    case K::C5_MELON_SODA_MACHINE: return F::C5_MelonSoda;
    case K::C5_OVEN_MACHINE: return F::C5_Spongecake;
    case K::C5_REFRIGERATOR: return F::C5_CoffeeJelly;
    case K::C5_SUSHI_MACHINE: return F::C5_Sushi;
    case K::C6_BEER_MACHINE: return F::C6_Beer;
    case K::C7_COCKTAIL_MACHINE: return F::C7_Coctail;
    case K::C8_WINE_MAKER: return F::C8_Sherry;
    case K::C6_FRIEDCHICKEN_MACHINE: return F::C6_FriedChicken;
    default: return F::None;
  }
}

// Lists the rules that use Q - 1 uncapped. The juicer and the idli maker also show a part by Q -
// 1, but cap Q at 3 and are not listed.
bool PicksPartBySlots(MACHINE_IDS id) {
  switch (id) {
    case K::C5_MELON_SODA_MACHINE:
    case K::C5_OVEN_MACHINE:
    case K::C5_REFRIGERATOR:
    case K::C5_SUSHI_MACHINE:
    case K::C6_BEER_MACHINE:
    case K::C7_COCKTAIL_MACHINE:
    case K::C8_WINE_MAKER:
      return true;
    default:
      return false;
  }
}

// All states run over one root, so parts add up, while Steps is new for each. An id without a rule
// gives null at the first state; an empty list of states gives a root without children whatever
// the id.
std::unique_ptr<Shape> MachineShape(MACHINE_IDS id, Use use, const std::vector<MachineState>& states) {
  auto root = std::make_unique<Shape>();
  for (const MachineState& s : states) {
    Steps<ShapeNode> st;
    if (!MachineRule(st, id, ShapeNode{root.get()}, s, use)) return nullptr;
    NoteTogether(*root);
  }
  return root;
}

std::unique_ptr<Shape> FoodShape(INGREDIENTS_IDS id, int maxLevel) {
  auto root = std::make_unique<Shape>();
  // Level 0 runs even for a negative maxLevel; a maxLevel of 2 runs levels 0, 1 and 2.
  for (int level = 0; level <= std::max(maxLevel, 0); ++level) {
    Steps<ShapeNode> st;
    if (!FoodRule(st, id, ShapeNode{root.get()}, level)) return nullptr;
    NoteTogether(*root);
  }
  return root;
}

}  // namespace upgrade_pictures
