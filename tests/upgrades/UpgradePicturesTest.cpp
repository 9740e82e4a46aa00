/*
 * Tests the rules that show and hide the parts of a machine or food picture by level, number of
 * slots, product level and purchase. The fixture builds a tree with every part shown, a rule is
 * applied to it, and ShownAt reads which children are left. As nothing starts out hidden, a part
 * absent from the result was hidden by the rule, while a part the rule does not name stays in it.
 * The last test turns to MachineShape, which works out from a rule and a set of states the parts a
 * picture needs.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UpgradesFixture.hpp"
#include "progression/UpgradeListBuilder.hpp"
#include "progression/UpgradePictures.hpp"

namespace upgradestest {
namespace {

using upgrade_pictures::MachineState;
using upgrade_pictures::Use;

// The picture rules on a tree of parts four deep, five children each, all shown.
class Pictures : public CoreFixture {
 protected:
  // Gives 5 + 25 + 125 = 155 parts below the root. The caller destroys the tree when its case is
  // done.
  dw::GameObject* Tree() {
    dw::GameObject* root = engine().CreateGameObject("Picture");
    Grow(root->transform(), 3);
    return root;
  }
  // Children are named after their index. The recursion ends at depth 0, so the last layer has no
  // children.
  void Grow(dw::Transform& parent, int depth) {
    if (depth == 0) return;
    for (int i = 0; i < 5; ++i) Grow(engine().CreateGameObject(std::to_string(i), &parent)->transform(), depth - 1);
  }
  // The shown direct children of the part at a path ("" for the picture, "1.0" for child 0 of child 1).
  static std::string ShownAt(dw::GameObject* picture, const std::string& path) {
    // An empty path yields no step, so the picture itself is read. "1.0" goes to child 1 and then
    // to its child 0.
    dw::Transform* t = &picture->transform();
    std::stringstream in(path);
    for (std::string step; std::getline(in, step, '.');) t = t->GetChild(std::stoi(step));
    std::string out;
    // Reads each child's own flag, so children can be listed even where their parent is hidden.
    // The result is their indexes with a space between, such as "1 3 4".
    for (int i = 0; i < t->childCount(); ++i)
      if (t->GetChild(i)->gameObject().activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
  }
  // Puts a state into one short call for the tables. Product level and purchase default to nothing
  // upgraded and nothing bought.
  static MachineState At(int level, int quantity, int product = 0, bool bought = false) {
    MachineState s;
    s.level = level;
    s.quantity = quantity;
    s.productLevel = product;
    s.superBought = bought;
    return s;
  }
};

// One row of the table: a machine in a state, the place its picture is used, and what must be left
// shown at one path.
struct MachineCase {
  const char* what;
  K id;
  MachineState state;
  Use use;
  // Written as ShownAt takes it, with "" for the picture itself.
  const char* path;
  // Indexes as ShownAt returns them; an empty string means that no child is shown.
  const char* shown;
};

TEST_F(Pictures, MachineTilesAndPreviewsShowThePartsOfTheirLevel) {
  // To read a row, take the juicer with two slots at "0.0", which expects "1 3 4". The rule picks
  // glass 1 out of children 0 to 2 and hides the other two; it does not name 3 and 4, so they
  // stay. Seven slots are capped at the third glass and give "2 3 4", and no slot leaves just "3
  // 4". Covers work the other way round: two slots of the deep fryer hide covers 0 and 1 and leave
  // "2 3 4".
  const MachineCase cases[] = {
      {"coconut at level 0", K::COCONUT_MACHINE, At(0, 1), Use::Tile, "", "0"},
      {"coconut at level 1", K::COCONUT_MACHINE, At(1, 2), Use::Tile, "", "1"},
      {"coconut preview at level 3", K::COCONUT_MACHINE, At(3, 2), Use::Preview, "", "1"},
      {"juicer body before level 5", K::R3_JUICER, At(4, 3), Use::Tile, "", "0"},
      {"juicer body from level 5", K::R3_JUICER, At(5, 3), Use::Tile, "", "1"},
      {"juicer glasses follow the slots", K::R3_JUICER, At(1, 2), Use::Preview, "0.0", "1 3 4"},
      {"juicer glasses capped at three", K::R3_JUICER, At(5, 7, 2), Use::Tile, "1.1", "2 3 4"},
      {"juicer without a slot shows no glass", K::R3_JUICER, At(0, 0), Use::Tile, "0.0", "3 4"},
      {"fish fryer, one slot, from the back", K::C5_FISH_FRYER, At(0, 1), Use::Tile, "", "2"},
      {"fish fryer, two slots", K::C5_FISH_FRYER, At(1, 2), Use::Preview, "", "1 2"},
      {"noodle fryer, three slots", K::C5_NOODLE_FRYER, At(2, 3), Use::Tile, "", "0 1 2"},
      {"noodle fryer without a slot", K::C5_NOODLE_FRYER, At(0, 0), Use::Tile, "", ""},
      {"grill, one slot, from the front", K::C5_GRILE_MACHINE, At(0, 1), Use::Tile, "", "0"},
      {"grill, two slots", K::C5_GRILE_MACHINE, At(1, 2), Use::Preview, "", "0 1"},
      {"deep fryer, covers past its slots", K::R3_DEEP_FRYER, At(0, 2), Use::Tile, "0", "2 3 4"},
      {"deep fryer with the super fryer", K::R3_DEEP_FRYER, At(0, 2, 0, true), Use::Tile, "", "1"},
      {"super fryer's covers past its slots", K::R3_DEEP_FRYER, At(0, 2, 0, true), Use::Preview, "1", "3 4"},
      {"oven, slots open up to its quantity", K::Oven, At(1, 3), Use::Tile, "0", "3 4"},
      {"hot chocolate, plain", K::Hot_chocolate_maker, At(1, 2, 0), Use::Tile, "", "0"},
      {"hot chocolate, product upgraded", K::Hot_chocolate_maker, At(1, 2, 2), Use::Tile, "", "1"},
      {"hot chocolate, both", K::Hot_chocolate_maker, At(2, 3, 2), Use::Preview, "", "3"},
      {"hot chocolate level mark", K::Hot_chocolate_maker, At(4, 3, 2), Use::Preview, "3.1", "2"},
      {"melon soda, the dish of its slots", K::C5_MELON_SODA_MACHINE, At(2, 3, 2), Use::Tile, "1.1", "2"},
      {"melon soda without a slot shows no dish", K::C5_MELON_SODA_MACHINE, At(0, 0), Use::Tile, "0.0", ""},
      {"sushi, plates of its slots", K::C5_SUSHI_MACHINE, At(1, 2, 2), Use::Preview, "1.0", "1"},
      {"idli, plates capped at three", K::R3_IDLIMAKER, At(2, 5), Use::Tile, "1.0", "2 3 4"},
      {"doughnut, machine look", K::Doughnut_maker, At(2, 2, 0), Use::Tile, "0", "1 2 3 4"},
      {"doughnut, dough look", K::Doughnut_maker, At(1, 2, 2), Use::Tile, "1.1", "1 2 3 4"},
      {"burger machine", K::C6_BURGER_MACHINE, At(2, 1), Use::Tile, "", "0"},
      {"fried chicken follows its product", K::C6_FRIEDCHICKEN_MACHINE, At(0, 1, 2), Use::Tile, "", "1"},
      {"beer, the glass of its slots", K::C6_BEER_MACHINE, At(1, 2, 0), Use::Tile, "0.0", "1"},
      // The wine maker's tile leaves the rack of its body as it is; the preview hides it.
      {"wine maker tile keeps its rack", K::C8_WINE_MAKER, At(0, 1), Use::Tile, "0", "0 4"},
      {"wine maker preview hides its rack", K::C8_WINE_MAKER, At(0, 1), Use::Preview, "0", "0"},
  };
  // Parts a rule does not name keep their state (here: shown).
  for (const MachineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh tree for each case, because parts hidden by one rule would otherwise stay hidden for
    // the next.
    dw::GameObject* picture = Tree();
    const auto out = upgrade_pictures::ApplyMachine(c.id, picture->transform(), c.state, c.use);
    EXPECT_TRUE(out.known);
    EXPECT_TRUE(out.complete);
    EXPECT_EQ(ShownAt(picture, c.path), c.shown);
    engine().DestroyImmediate(picture);
  }
}

TEST_F(Pictures, FoodPicturesShowThePartOfTheirLevel) {
  // The level at which the look changes differs by food: Coconut changes at level 1, Hot_chocolate
  // only at level 2, and Bread_Ham shows part 1 at level 1 and part 2 at level 4.
  struct Case {
    F id;
    int level;
    const char* shown;
  } cases[] = {{F::Coconut, 0, "0"},       {F::Coconut, 1, "1"},  {F::Berries, 1, "1"}, {F::Hot_chocolate, 1, "0"},
               {F::Hot_chocolate, 2, "1"}, {F::Bread_Ham, 1, "1"}, {F::Bread_Ham, 4, "2"}, {F::C8_Croissant, 2, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(design_ids::Name(c.id)) + " at " + std::to_string(c.level));
    dw::GameObject* picture = Tree();
    EXPECT_TRUE(upgrade_pictures::ApplyFood(c.id, picture->transform(), c.level).complete);
    EXPECT_EQ(ShownAt(picture, ""), c.shown);
    engine().DestroyImmediate(picture);
  }
}

TEST_F(Pictures, AMissingPartIsReportedAndAMachineWithoutARuleShowsNothing) {
  dw::GameObject* bare = engine().CreateGameObject("Bare");
  engine().CreateGameObject("0", &bare->transform());
  // The picture has only child 0, but level 1 calls for child 1. The rule still hides child 0, so
  // nothing is left shown, and complete reports the gap.
  const auto out = upgrade_pictures::ApplyMachine(K::COCONUT_MACHINE, bare->transform(), At(1, 2), Use::Tile);
  EXPECT_TRUE(out.known);
  EXPECT_FALSE(out.complete);
  EXPECT_EQ(ShownAt(bare, ""), "");
  // The dustbin has no rule, which known reports; a caller can tell this from a missing part.
  EXPECT_FALSE(upgrade_pictures::ApplyMachine(K::DUSTBIN, bare->transform(), At(0, 1), Use::Preview).known);
}

TEST_F(Pictures, TheShapeOfAPictureIsEveryPartItsRuleNames) {
  // The fryers fill three slots side by side; the coconut's two looks lie over each other.
  auto fryer = upgrade_pictures::MachineShape(K::C5_FISH_FRYER, Use::Tile, {At(0, 1), At(1, 2), At(2, 3)});
  // The shape is dereferenced below, so an empty result ends the test here.
  ASSERT_TRUE(fryer);
  EXPECT_EQ(fryer->children.size(), 3u);
  EXPECT_TRUE(fryer->together);
  auto coconut = upgrade_pictures::MachineShape(K::COCONUT_MACHINE, Use::Tile, {At(0, 1), At(1, 2), At(5, 2)});
  ASSERT_TRUE(coconut);
  // Levels 1 and 5 share one look, so three states need only two parts.
  EXPECT_EQ(coconut->children.size(), 2u);
  EXPECT_FALSE(coconut->together);
  // A juicer that never reaches level 5 needs no second body.
  auto juicer = upgrade_pictures::MachineShape(K::R3_JUICER, Use::Tile, {At(0, 1), At(4, 3)});
  ASSERT_TRUE(juicer);
  // Without level 5 among the states, child 1 is never called for and is left out.
  EXPECT_EQ(juicer->children.size(), 1u);
  // These are the glasses at path 0.0. There are three although the states hold one and three
  // slots, because the shape also counts the glass that the rule names only to hide.
  EXPECT_EQ(juicer->children[0]->children[0]->children.size(), 3u);
  // A machine without a rule gives an empty result instead of a shape without children.
  EXPECT_FALSE(upgrade_pictures::MachineShape(K::DUSTBIN, Use::Tile, {At(0, 0)}));
}

}  // namespace
}  // namespace upgradestest
