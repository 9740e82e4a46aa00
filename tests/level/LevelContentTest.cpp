/*
 * Checks that the shipped controllers and templates load, and that the chef, shelf and dustbin
 * built from them look right. Tests create a template, change the game state, step a few frames so
 * the animators follow, then read sprites and active flags by hierarchy path. The last test
 * renders the pieces into a picture as well. Paths and sprite names are spelled out here, so
 * renaming either in the content means changing these tests.
 */
#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/RenderModule.hpp"
#include "level/Dustbin.hpp"
#include "level/StorageHandler.hpp"

namespace leveltest {
namespace {

using R = RECEIPE_ID;

// The shipped content alone (no test tables in front).
class LevelContent : public LevelFixture {
 protected:
  // A missing object or renderer comes back as a text in angle brackets, so a failed comparison
  // prints what was absent instead of crashing.
  std::string SpriteOf(const std::string& path) {
    dw::GameObject* o = Find(path);
    if (!o) return "<no " + path + ">";
    auto* r = o->GetComponent<dw::SpriteRenderer>();
    return r ? r->sprite().name : "<no sprite>";
  }
  // Counts hidden parents too. A path that does not exist also gives false, the same as a hidden
  // object.
  bool Active(const std::string& path) {
    dw::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(LevelContent, EveryControllerAndTemplateLoads) {
  size_t controllers = 0;
  for (const std::string& file : engine().content().ListFiles("anim", ".json")) {
    std::string name = std::filesystem::path(file).stem().string();
    if (engine().content().Locate("anim/" + name + ".json") != engine().content().root() / "anim" / (name + ".json"))
      continue;  // a test controller in front
    // A controller that fails is reported by name and the loop goes on, so one run lists all the
    // broken ones.
    EXPECT_NO_THROW(dw::Animators::Get().Load(name)) << name;
    ++controllers;
  }
  // The minimum counts keep the test from passing when the listing comes back empty or short.
  EXPECT_GE(controllers, 46u);
  size_t templates = 0;
  for (const std::string& file : engine().content().ListFiles("templates", ".json")) {
    std::string name = std::filesystem::path(file).stem().string();
    // Cleared for each template, so that logged errors belong to the one named in the message.
    log().Clear();
    dw::GameObject* o = engine().Instantiate(name);
    EXPECT_NE(o, nullptr) << name << "\n" << log().Dump();
    Step();
    EXPECT_EQ(log().Errors(), 0u) << name << "\n" << log().Dump();
    // Removed before the next one is created, so templates are not tested in each other's company.
    if (o) engine().DestroyImmediate(o);
    ++templates;
  }
  EXPECT_GE(templates, 7u);
}

TEST_F(LevelContent, TheChefShowsItsPoseAndTheDishesItHolds) {
  dw::GameObject* o = engine().Instantiate("Chef");
  ASSERT_NE(o, nullptr);
  Chef* chef = o->GetComponent<Chef>();
  Step();
  // The first Step has started the chef; the list is checked before index 0 is read.
  ASSERT_EQ(chef->leftHandRecipeHandler.size(), 1u);
  ASSERT_TRUE(chef->leftHandRecipeHandler[0]);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef");
  EXPECT_FALSE(Active("Chef/Front/LeftHand"));
  EXPECT_FALSE(Active("Chef/Front/RightHand"));

  // A fresh dish on the left and a burnt one on the right: each hand may show only its own dish,
  // and the Burnt overlay may appear only on the right.
  chef->SetLeftHandValues(R::POTATO_CHIPS_RED_SAUCE, 100);
  chef->SetRightHandValues(R::Veg_pizza, 0);
  StepFrames(3);
  EXPECT_TRUE(Active("Chef/Front/LeftHand"));
  EXPECT_TRUE(Active("Chef/Front/LeftHand/Dish/PotatoChips"));
  EXPECT_FALSE(Active("Chef/Front/LeftHand/Dish/vegPizza"));
  EXPECT_EQ(SpriteOf("Chef/Front/LeftHand/Dish/PotatoChips"), "POTATO CHIPS RED SAUCE");
  EXPECT_FALSE(Active("Chef/Front/LeftHand/Dish/PotatoChips/Burnt"));
  EXPECT_TRUE(Active("Chef/Front/RightHand/Dish/vegPizza"));
  EXPECT_EQ(SpriteOf("Chef/Front/RightHand/Dish/vegPizza"), "Veg pizza");
  EXPECT_TRUE(Active("Chef/Front/RightHand/Dish/vegPizza/Burnt"));

  // Walking shows the walk pose; the hand emptied on the way hides its dish.
  VisitedMachine* m = MakeMachine("Part", MACHINE_IDS::Oven, {-4, 0, 0});
  chef->AddTarget(*m, CLICKED_IDS::NONE);
  // Emptied after the target is set, so the hand view must update while the chef is walking.
  chef->ResetRightHandValues();
  StepFrames(2);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef walking");
  EXPECT_FALSE(Active("Chef/Front/RightHand"));
  EXPECT_TRUE(Active("Chef/Front/LeftHand"));
  ASSERT_TRUE(StepUntil([&] { return !chef->IsWalking(); }));
  StepFrames(2);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef");

  // The win pose plays once and returns to idle.
  chef->SetWinAnim();
  StepFrames(2);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef happy");
  // The end poses empty the dish views without a redraw of the hands.
  EXPECT_FALSE(Active("Chef/Front/LeftHand/Dish/PotatoChips"));
  StepSeconds(1.7);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef");
  EXPECT_EQ(chef->chefFrontAnimator[0]->GetInteger("ChefState"), Chef::IDOL);
}

TEST_F(LevelContent, EveryDishHasAReadableName) {
  // A placeholder shows 22 characters; each dish's name fits (but the longest two).
  size_t cut = 0;
  for (int f = 0; f < dish_families::kFamilyCount; ++f) {
    std::string family = dish_families::FamilyName(f);
    // The controller is called Dish_ plus the family name without its last eight characters, so
    // every family name must have at least eight.
    auto controller = dw::Animators::Get().Load("Dish_" + family.substr(0, family.size() - 8));
    for (const auto& state : controller->states()) {
      ASSERT_TRUE(state.sprite.has_value()) << state.name;
      // Adds 1 for a name of 23 characters or more; one of exactly 22 still fits.
      cut += state.sprite->size() > 22;
    }
  }
  EXPECT_LE(cut, 4u);  // two dishes, fresh and burnt
}

TEST_F(LevelContent, TheOutfitDressesTheBodyParts) {
  // The outfit must be in place before the Step below, in which the chef puts it on.
  auto* avatars = Place<AvatarDataManager>("Avatars");
  avatars->selectedCharacterSprite.upperBody = dw::Sprite("Dress 2 body");
  avatars->selectedCharacterSprite.hatObj = dw::Sprite();
  dw::GameObject* o = engine().Instantiate("Chef");
  ASSERT_NE(o, nullptr);
  auto* hat = Find("Chef/Front/Body/hatObj")->GetComponent<dw::SpriteRenderer>();
  // Starting from a visible hat proves that an empty outfit entry clears the sprite and is not
  // just skipped.
  hat->sprite(dw::Sprite("old hat"));
  Step();
  EXPECT_EQ(SpriteOf("Chef/Front/Body/upperBody"), "Dress 2 body");
  EXPECT_EQ(hat->sprite().name, "");  // no hat in the outfit: none drawn
}

TEST_F(LevelContent, TheShelfShowsItsDishAndTheDustbinHasAPlaceInEveryArea) {
  dw::GameObject* shelfObject = engine().Instantiate("StorageHandler");
  ASSERT_NE(shelfObject, nullptr);
  auto* shelf = shelfObject->GetComponent<StorageHandler>();
  shelf->Init(false, 0);
  Chef* chef = MakeChef();
  chef->SetLeftHandValues(R::Lobster_with_pineapple, 100);
  Step();
  shelf->StartWorking(*chef);
  // Storing finishes at the end of the first frame; the others let the shelf and dish animators
  // catch up.
  StepFrames(3);
  EXPECT_EQ(SpriteOf("StorageHandler"), "Storage shelf");
  EXPECT_TRUE(Active("StorageHandler/Dish/Lobster"));
  EXPECT_EQ(SpriteOf("StorageHandler/Dish/Lobster"), "Lobster + pineapple");
  // The left hand was emptied by storing, so this second visit gives the dish back and leaves the
  // shelf empty.
  shelf->StartWorking(*chef);
  StepFrames(2);
  EXPECT_EQ(SpriteOf("StorageHandler"), "Storage shelf (empty)");
  EXPECT_FALSE(Active("StorageHandler/Dish"));

  dw::GameObject* bin = engine().Instantiate("Dustbin");
  ASSERT_NE(bin, nullptr);
  // One place for each of the eight areas, indexed by area. All must lie below -0.8, the height
  // the floating value rises to, or it would not move upwards.
  EXPECT_EQ(bin->GetComponent<Dustbin>()->ValueObjectPosition.size(), 8u);
  for (const auto& p : bin->GetComponent<Dustbin>()->ValueObjectPosition) EXPECT_LT(p.y, -0.8f);
}

}  // namespace
}  // namespace leveltest

namespace leveltest {
namespace {

// Draws the chef with two dishes (one burnt), a filled shelf and a dustbin
// that just took coins, through the software renderer, into a picture kept
// beside the tests for people to look at.
TEST_F(LevelContent, ThePiecesDrawReadably) {
  // The camera's half height is 5, so at 1280 by 720 the view reaches about 8.9 units to each side
  // and everything placed below falls inside it.
  engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
  dw::GameObject* chefObject = engine().Instantiate("Chef");
  dw::GameObject* shelfObject = engine().Instantiate("StorageHandler");
  dw::GameObject* binObject = engine().Instantiate("Dustbin");
  ASSERT_TRUE(chefObject && shelfObject && binObject);
  chefObject->transform().position({-1, -1, 0});
  chefObject->transform().localScale({1.5f, 1.5f, 1.5f});
  shelfObject->transform().position({3, -1, 0});
  binObject->transform().position({-6, -3, 0});
  Chef* chef = chefObject->GetComponent<Chef>();
  auto* shelf = shelfObject->GetComponent<StorageHandler>();
  auto* bin = binObject->GetComponent<Dustbin>();
  shelf->Init(false, 0);
  bin->Init(false, 0);
  // Slot 0 serves area 0; it is moved to just above the bin so the value is drawn beside it.
  bin->ValueObjectPosition[0] = {-6, -2, 0};
  Step();
  // Kept equal to the transform's scale set above.
  chef->CheflocalScale = 1.5f;
  chef->SetLeftHandValues(R::C6_Burger_Fries_Coke, 100);
  Step();
  shelf->StartWorking(*chef);
  // The stored dish leaves the left hand at the end of the frame. Filling that hand earlier would
  // let this late emptying take the new dish.
  StepFrames(2);
  chef->SetLeftHandValues(R::POTATO_CHIPS_RED_SAUCE, 100);
  chef->SetRightHandValues(R::Fish_with_Green_Mayo, 0);
  // Called directly rather than through a visit, so the chef keeps both dishes for the picture.
  bin->DeductCoin(2);
  // Well within the value's life of about 1.9 seconds, so it is still floating when the picture is
  // taken.
  StepSeconds(0.4);
  auto file = dataDir() / "level_pieces.png";
  ASSERT_TRUE(engine().Module<dw::RenderModule>().SaveScreenshot(file)) << log().Dump();
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  // The copy goes to a folder under the working directory. Errors land in ec, which is not
  // checked, so a folder that cannot be written does not fail the test.
  std::error_code ec;
  std::filesystem::create_directories("screenshots", ec);
  std::filesystem::copy_file(file, "screenshots/level_pieces.png", std::filesystem::copy_options::overwrite_existing,
                             ec);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace leveltest
