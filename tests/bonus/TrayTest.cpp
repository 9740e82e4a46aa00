/*
 * Runs a tray of three recipe buttons against customers that the tests create, and checks what
 * happens to the dishes put on it. SetUp builds the tray by hand, and each test then presses
 * dishes in through addtolist and steps time. Results are read from the tray's RecipeList, from
 * the recipe ids its slots show, from the customers' orderReceivedCount and from counts of played
 * sounds. Matching and serving take time, so an assertion made right after a press sees the list
 * before any serving.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BonusFixture.hpp"
#include "bonus/ReceipeButtonHandler.hpp"

namespace bonustest {
namespace {

// D is the odd one out: no customer here orders it, so it serves as the unwanted or surplus dish.
constexpr R A = R::Veg_pizza, B = R::Fish, C = R::Soda, D = R::Custard;

// A tray with its three slots in a run whose customers only the test makes.
class BonusTrayTest : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    StartRun();
    manager->StartSpwaning(false);
    BonusGameLoader::BonusGameplayStarted = true;
    // With the introduction marked as over, an unwanted dish brings up no trash help; the test
    // about that help turns the flag back.
    BonusGameLoader::IsTrashIntroductionOver = true;
    dw::GameObject* root = engine().CreateGameObject("Tray");
    dw::Ref<TrayHandler> t(root->AddComponent<TrayHandler>());
    for (int i = 0; i < 3; ++i) {
      dw::GameObject* slot = engine().CreateGameObject("Slot" + std::to_string(i), &root->transform());
      t->RecipeObjects.push_back(dw::Ref<ReceipeButtonHandler>(slot->AddComponent<ReceipeButtonHandler>()));
    }
    trash = dw::Ref<dw::GameObject>(engine().CreateGameObject("Trash", &root->transform()));
    t->DeleteTrayObject = trash;
    tray = t;
    Step();
  }
  std::vector<RECEIPE_ID> Slots() {
    std::vector<RECEIPE_ID> shown;
    for (const auto& s : tray->RecipeObjects) shown.push_back(s->getRecipeID());
    return shown;
  }
  dw::Ref<TrayHandler> tray;
  dw::Ref<dw::GameObject> trash;
};

TEST_F(BonusTrayTest, TheCustomerWhoCameFirstIsServedWhenTwoWantTheSameTray) {
  dw::Ref<BonusCustomer> x = Arrived({A}, 0);
  dw::Ref<BonusCustomer> y = Arrived({A}, 1);
  tray->addtolist(A);
  StepSeconds(1.5);
  EXPECT_EQ(x->orderReceivedCount, 1);
  EXPECT_EQ(y->orderReceivedCount, 0);
  EXPECT_TRUE(tray->RecipeList.empty());
  EXPECT_EQ(sound->Count(SoundId::ERROR_SOUND), 0u);
}

TEST_F(BonusTrayTest, APartOfAnOrderWaitsWithoutErrorAndTheLastDishServesIt) {
  dw::Ref<BonusCustomer> c = Arrived({A, B, C});
  tray->addtolist(A);
  tray->addtolist(B);
  StepSeconds(1.0);
  EXPECT_EQ(tray->RecipeList, (std::vector<RECEIPE_ID>{A, B}));
  EXPECT_EQ(Slots(), (std::vector<RECEIPE_ID>{A, B, R::NONE}));
  EXPECT_EQ(sound->Count(SoundId::ERROR_SOUND), 0u);
  EXPECT_EQ(sound->Count(SoundId::ReceipeAdd_SOUND), 2u);
  tray->addtolist(C);
  StepSeconds(0.25);
  EXPECT_TRUE(tray->WaitServing);
  // Presses during the serving add nothing.
  tray->addtolist(D);
  EXPECT_EQ(std::count(tray->RecipeList.begin(), tray->RecipeList.end(), D), 0);
  // The slots clear from the last to the first.
  std::vector<size_t> sizes;
  // The size is noted whenever it changes, for at most 90 frames. Slot k must hold a dish exactly
  // while k is below the list size, so at size 2 slots 0 and 1 are filled and slot 2 shows NONE.
  for (int i = 0; i < 90 && !tray->RecipeList.empty(); ++i) {
    Step();
    if (sizes.empty() || sizes.back() != tray->RecipeList.size()) {
      sizes.push_back(tray->RecipeList.size());
      const auto shown = Slots();
      for (size_t k = 0; k < 3; ++k) EXPECT_EQ(shown[k] != R::NONE, k < tray->RecipeList.size()) << k;
    }
  }
  EXPECT_TRUE(tray->RecipeList.empty());
  StepSeconds(1.0);
  EXPECT_EQ(c->orderReceivedCount, 3);
}

TEST_F(BonusTrayTest, ADishNobodyWantsPlaysTheErrorAndTheFirstTimeTheTrashHelp) {
  BonusGameLoader::IsTrashIntroductionOver = false;
  Singleton<GameData>::Instance()->FTUE = true;
  Arrived({A});
  tray->addtolist(D);
  // The two waits bracket the delay: no error after 0.3 s, exactly one by 1.0 s. The unwanted dish
  // stays on the tray afterwards.
  StepSeconds(0.3);
  EXPECT_EQ(sound->Count(SoundId::ERROR_SOUND), 0u);
  StepSeconds(0.7);
  EXPECT_EQ(sound->Count(SoundId::ERROR_SOUND), 1u);
  // The trash help is asked for once, and recorded as shown.
  EXPECT_TRUE(BonusGameLoader::IsTrashIntroductionOver);
  EXPECT_EQ(tray->RecipeList, (std::vector<RECEIPE_ID>{D}));
}

TEST_F(BonusTrayTest, AFourthDishIsDroppedAndTheTrashStopsTheIconShake) {
  tray->addtolist(A);
  tray->addtolist(B);
  tray->addtolist(C);
  tray->addtolist(D);
  EXPECT_EQ(tray->RecipeList, (std::vector<RECEIPE_ID>{A, B, C}));
  // A full tray that matches nobody starts to shake its icons within 4 s. The later 3 s wait shows
  // that an emptied tray does not start again.
  StepSeconds(4.0);
  EXPECT_TRUE(tray->shakeIcon);
  tray->DeleteAll();
  EXPECT_TRUE(tray->RecipeList.empty());
  EXPECT_EQ(Slots(), (std::vector<RECEIPE_ID>(3, R::NONE)));
  EXPECT_FALSE(tray->shakeIcon);
  EXPECT_EQ(sound->Count(SoundId::GARBAGE_SOUND), 1u);
  StepSeconds(3.0);
  EXPECT_FALSE(tray->shakeIcon);
}

TEST_F(BonusTrayTest, AMatchingLatecomerIsServedWithoutAPress) {
  // The dish is on the tray a full second before its customer exists, so the match has to come
  // from the arrival and not from addtolist.
  tray->addtolist(B);
  StepSeconds(1.0);
  dw::Ref<BonusCustomer> c = Arrived({B});
  StepSeconds(1.5);
  EXPECT_EQ(c->orderReceivedCount, 1);
  EXPECT_TRUE(tray->RecipeList.empty());
}

}  // namespace
}  // namespace bonustest
