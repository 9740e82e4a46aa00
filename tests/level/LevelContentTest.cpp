#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "engine/anim/Animator.hpp"
#include "level/Dustbin.hpp"
#include "level/StorageHandler.hpp"

namespace leveltest {
namespace {

using R = RECEIPE_ID;

// The shipped content alone (no test tables in front).
class LevelContent : public LevelFixture {
 protected:
  std::string SpriteOf(const std::string& path) {
    dw::GameObject* o = Find(path);
    if (!o) return "<no " + path + ">";
    auto* r = o->GetComponent<dw::SpriteRenderer>();
    return r ? r->sprite().name : "<no sprite>";
  }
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
    EXPECT_NO_THROW(dw::Animators::Get().Load(name)) << name;
    ++controllers;
  }
  EXPECT_GE(controllers, 46u);
  size_t templates = 0;
  for (const std::string& file : engine().content().ListFiles("templates", ".json")) {
    std::string name = std::filesystem::path(file).stem().string();
    log().Clear();
    dw::GameObject* o = engine().Instantiate(name);
    EXPECT_NE(o, nullptr) << name << "\n" << log().Dump();
    Step();
    EXPECT_EQ(log().Errors(), 0u) << name << "\n" << log().Dump();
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
  ASSERT_EQ(chef->leftHandRecipeHandler.size(), 1u);
  ASSERT_TRUE(chef->leftHandRecipeHandler[0]);
  EXPECT_EQ(SpriteOf("Chef/Front"), "Chef");
  EXPECT_FALSE(Active("Chef/Front/LeftHand"));
  EXPECT_FALSE(Active("Chef/Front/RightHand"));

  chef->SetLeftHandValues(R::POTATO_CHIPS_RED_SAUCE, 100);
  chef->SetRightHandValues(R::Veg_pizza, 0);
  StepFrames(3);
  EXPECT_TRUE(Active("Chef/Front/LeftHand"));
  EXPECT_TRUE(Active("Chef/Front/LeftHand/Dish/PotatoChips"));
  EXPECT_FALSE(Active("Chef/Front/LeftHand/Dish/vegPizza"));
  EXPECT_EQ(SpriteOf("Chef/Front/LeftHand/Dish/PotatoChips"), "POTATO CHIPS RED SAUCE");
  EXPECT_TRUE(Active("Chef/Front/RightHand/Dish/vegPizza"));
  EXPECT_EQ(SpriteOf("Chef/Front/RightHand/Dish/vegPizza"), "Veg pizza (burned)");

  // Walking shows the walk pose; the hand emptied on the way hides its dish.
  VisitedMachine* m = MakeMachine("Part", MACHINE_IDS::Oven, {-4, 0, 0});
  chef->AddTarget(*m, CLICKED_IDS::NONE);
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

TEST_F(LevelContent, TheOutfitDressesTheBodyParts) {
  auto* avatars = Place<AvatarDataManager>("Avatars");
  avatars->selectedCharacterSprite.upperBody = dw::Sprite("Dress 2 body");
  avatars->selectedCharacterSprite.hatObj = dw::Sprite();
  dw::GameObject* o = engine().Instantiate("Chef");
  ASSERT_NE(o, nullptr);
  auto* hat = Find("Chef/Front/Body/hatObj")->GetComponent<dw::SpriteRenderer>();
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
  StepFrames(3);
  EXPECT_EQ(SpriteOf("StorageHandler"), "Storage shelf");
  EXPECT_TRUE(Active("StorageHandler/Dish/Lobster"));
  EXPECT_EQ(SpriteOf("StorageHandler/Dish/Lobster"), "Lobster with pineapple");
  shelf->StartWorking(*chef);
  StepFrames(2);
  EXPECT_EQ(SpriteOf("StorageHandler"), "Storage shelf (empty)");
  EXPECT_FALSE(Active("StorageHandler/Dish"));

  dw::GameObject* bin = engine().Instantiate("Dustbin");
  ASSERT_NE(bin, nullptr);
  EXPECT_EQ(bin->GetComponent<Dustbin>()->ValueObjectPosition.size(), 8u);
  for (const auto& p : bin->GetComponent<Dustbin>()->ValueObjectPosition) EXPECT_LT(p.y, -0.8f);
}

}  // namespace
}  // namespace leveltest
