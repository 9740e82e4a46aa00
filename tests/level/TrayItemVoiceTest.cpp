/*
 * Checks the voices of ordering customers and the animator values of a tray ingredient. A
 * customer's look picks both the row of sounds and the entry in the frequency list, and a counter
 * per look decides which orders are spoken. Random draws are pushed beforehand, so the exact
 * sounds can be compared. The tray item reads its upgrade level from the save when it is given an
 * ingredient and passes both on to its animator.
 */
#include <gtest/gtest.h>

#include "LevelFixture.hpp"
#include "level/CustomerSoundDesigner.hpp"
#include "level/Ingredient.hpp"

namespace leveltest {
namespace {

using C = CUSTOMER_IDS;
using I = INGREDIENTS_IDS;

class Voices : public LevelFixture {
 protected:
  // The frequencies are indexed by look, not by row. GIRL1 has a second row with the error sound,
  // which would be heard if the lookup went past the first match.
  CustomerSoundDesigner* MakeVoices(std::vector<int> frequencies) {
    auto* v = Place<CustomerSoundDesigner>("Voices");
    v->CustomerSoundList = {{C::GIRL1, {SoundId::GIRL_1, SoundId::GIRL_2}}, {C::MAN, {SoundId::MAN_1}},
                            {C::GIRL1, {SoundId::ERROR_SOUND}}};
    v->CustomerSoundsFrequency = std::move(frequencies);
    return v;
  }
};

TEST_F(Voices, FrequencyThreeSpeaksOnTheFirstFourthAndSeventhOrder) {
  CustomerSoundDesigner* voices = MakeVoices({0, 3, 0, 0, 0, 0});
  // One draw for each spoken order: index 1 is GIRL_2 and index 0 is GIRL_1. Silent orders must
  // not use up a draw, or the sequence below would shift.
  random().PushInt(1);
  random().PushInt(0);
  random().PushInt(1);
  std::vector<size_t> spokeAt;
  // Nine orders are three full rounds of the counter, and the first order of each round speaks.
  for (size_t order = 1; order <= 9; ++order) {
    size_t before = sound->played.size();
    voices->play(C::GIRL1, true);
    if (sound->played.size() > before) spokeAt.push_back(order);
  }
  EXPECT_EQ(spokeAt, (std::vector<size_t>{1, 4, 7}));
  // A sound of the look's first row, drawn from the whole list.
  EXPECT_EQ(sound->played, (std::vector<SoundId>{SoundId::GIRL_2, SoundId::GIRL_1, SoundId::GIRL_2}));
  // The result is a row index: 0 is the first of the two GIRL1 rows, and -1 means the look has no
  // row.
  EXPECT_EQ(voices->GetCustomerSoundDataObject(C::GIRL1), 0);
  EXPECT_EQ(voices->GetCustomerSoundDataObject(C::GIRL2), -1);
}

TEST_F(Voices, FrequencyZeroOrOneSpeaksEveryTimeAndALookWithoutARowNever) {
  // MAN has frequency 1, GIRL1 has 0 and GIRL2 has 2.
  CustomerSoundDesigner* voices = MakeVoices({0, 0, 1, 0, 0, 2});
  for (int i = 0; i < 3; ++i) voices->play(C::MAN, true);
  for (int i = 0; i < 3; ++i) voices->play(C::GIRL1, true);
  EXPECT_EQ(sound->Count(SoundId::MAN_1), 3u);
  EXPECT_EQ(sound->played.size(), 6u);
  // No row: silent, but the counter still goes round.
  voices->play(C::GIRL2, true);
  // With frequency 2 the counter goes from 0 to 1 and back to 0, even though nothing is played.
  EXPECT_EQ(voices->CustomerSoundFrequencyCounter[5], 1);
  voices->play(C::GIRL2, true);
  EXPECT_EQ(voices->CustomerSoundFrequencyCounter[5], 0);
  EXPECT_EQ(sound->played.size(), 6u);
  // Not an occasion at all.
  voices->play(C::GIRL2, false);
  EXPECT_EQ(voices->CustomerSoundFrequencyCounter[5], 0);
  EXPECT_EQ(sound->played.size(), 6u);
}

TEST_F(Voices, TheShippedVoiceTableLoads) {
  dw::GameObject* o = engine().Instantiate("CustomerSoundDesigner");
  ASSERT_NE(o, nullptr);
  auto* voices = o->GetComponent<CustomerSoundDesigner>();
  EXPECT_EQ(voices->CustomerSoundList.size(), 6u);
  EXPECT_EQ(voices->CustomerSoundsFrequency.size(), 6u);
  // Every look from 0 to 5 needs a row, since six rows alone could still hold a duplicate and
  // leave a look silent.
  for (int look = 0; look < 6; ++look) EXPECT_GE(voices->GetCustomerSoundDataObject(static_cast<C>(look)), 0);
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

class TrayItem : public LevelFixture {};

TEST_F(TrayItem, ShowsItsIngredientAtTheCurrentAreasLevelAndReplaysOnATap) {
  game->SetFoodLevel(I::Honey, 0, 2);
  game->SetFoodLevel(I::Fish, 2, 3);
  dw::GameObject* o = engine().CreateGameObject("Item");
  auto* animator = o->AddComponent<dw::Animator>();
  auto* item = o->AddComponent<Ingredient>();
  item->ingrdientAnimator = animator;
  // The first frame runs without an ingredient and shows -1 at level 0.
  Step();
  EXPECT_EQ(animator->GetInteger("IngredientId"), -1);
  EXPECT_EQ(animator->GetInteger("IngUpgradeLevel"), 0);
  // Set after its first frame: shown at once.
  item->Init(I::Honey);
  EXPECT_EQ(item->upgradeLevel, 2);
  EXPECT_EQ(animator->GetInteger("IngredientId"), static_cast<int>(I::Honey));
  EXPECT_EQ(animator->GetInteger("IngUpgradeLevel"), 2);
  // Spoils the shown id, so the check after the tap proves that setClicked writes it again.
  animator->SetInteger("IngredientId", 0);
  item->setClicked();
  EXPECT_EQ(animator->GetInteger("IngredientId"), static_cast<int>(I::Honey));
  EXPECT_TRUE(animator->GetBool("Clicked"));
  // Another area's food has no level in the current area.
  item->Init(I::Fish);
  // The save holds level 3 for Fish, but in area 2. The lookup goes by the current area and finds
  // 0.
  EXPECT_EQ(item->upgradeLevel, 0);
}

}  // namespace
}  // namespace leveltest
