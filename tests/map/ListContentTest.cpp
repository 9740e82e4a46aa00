/*
 * Loads the shipped map scene into a headless engine and checks that its objects are wired as the
 * map code expects. The fixture starts the engine and its modules before the scene, and the tests
 * then reach the level list, the controller and the card strip through their static instances. No
 * frame is stepped here: objects are switched on by hand, and canvases are laid out on demand
 * before positions or widths are read. ASSERT guards pointers and sizes that later lines rely on,
 * while EXPECT lets a test go on and report further mismatches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

#include "MapFixture.hpp"
#include "core/HorizontalProgressBar.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "map/AreaCardManager.hpp"
#include "map/AreaSelectionScreen.hpp"
#include "map/NextLocData.hpp"
#include "map/SubLevelData.hpp"

namespace maptest {
namespace {

// The shipped map scene: the level list and the card strip as content.
class ShippedList : public MapFixtureBase {
 protected:
  void SetUp() override {
    StartEngine();
    StartModules();
    engine().LoadSceneNow(1);
  }
  // The base resets the list's statics but not the strip's, so without this a strip instance from
  // one test could still be set in the next.
  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    AreaSelectionScreen::ResetStatics();
  }
};

TEST_F(ShippedList, TheListHasItsCounterArrowsButtonsAndOneScrollingPagePerArea) {
  LevelManager* list = LevelManager::instance.get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->ScrollRectList.size(), 8u);
  ASSERT_EQ(list->RectTransformList.size(), 8u);
  // The index is also the area number: entry a of each list must belong to the same page, so a
  // swapped reference fails here under its own trace.
  for (size_t a = 0; a < 8; ++a) {
    SCOPED_TRACE(a);
    ASSERT_TRUE(list->ScrollRectList[a]);
    EXPECT_EQ(&list->ScrollRectList[a]->gameObject(), list->levelsPanel[a].get());
    EXPECT_EQ(list->ScrollRectList[a]->content(), list->RectTransformList[a]->GetComponent<dw::RectTransform>());
    EXPECT_TRUE(list->ScrollRectList[a]->vertical_);
  }
  for (const auto* arrow : {&list->LeftArrow, &list->RightArrow}) {
    ASSERT_TRUE(*arrow);
    EXPECT_GE((*arrow)->transform().childCount(), 1);  // the part that bounces
  }
  EXPECT_TRUE(list->KeyText && list->upgradesText && list->outfitText && list->Tittle && list->Site);
  EXPECT_TRUE(list->AvatarEffectObject && list->LockObject);
  ASSERT_TRUE(list->KeyTransform);
  EXPECT_FALSE(list->KeyTransform->gameObject().activeSelf());
  // The landing effect lasts more than a second: the wait after the landing.
  ASSERT_TRUE(list->KeyEffect);
  list->KeyEffect->gameObject().SetActive(true);
  EXPECT_GT(list->KeyEffect->GetClipLength("Play"), 1);
  // At rest the flying mitten sits on the counter's own mitten.
  GameManager::Instance->PanelAt(GameManager::LEVEL_LIST)->SetActive(true);
  // Offsets under Content shrink with its scale, so a popup left small could let a misplaced
  // mitten pass the distance check.
  Find("Canvas/LevelList/Content")->transform().localScale({1, 1, 1});
  list->KeyTransform->gameObject().SetActive(true);
  // Lays the canvas out at once, so the positions read next are current without a frame going by.
  dw::Canvas::ForceUpdateCanvases();
  const dw::Vector3 key = list->KeyTransform->transform().position();
  const dw::Vector3 icon = Find("Canvas/LevelList/Content/Bottom/Keys/Icon")->transform().position();
  EXPECT_LT(std::hypot(key.x - icon.x, key.y - icon.y), 0.01f);
  ASSERT_NE(Find("Canvas/LevelList/Content/Bottom/Next"), nullptr);
  EXPECT_NE(Find("Canvas/LevelList/Content/Bottom/Next")->GetComponent<NextLocData>(), nullptr);
  // The buttons reach operations the controller offers.
  const dw::ComponentClass* cls = dw::ComponentRegistry::Get().Find(std::type_index(typeid(GameManager)));
  // Methods are looked up by their exact text, so the spelling has to match the controller's,
  // "Charcter" included.
  for (const char* method : {"OpenCharcterShopPanel", "CloseCardPanel", "OpenTargetLevelPanel", "CloseLevelPanel"})
    EXPECT_NE(cls->FindMethod(method), nullptr) << method;
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(ShippedList, EveryLevelButtonHasItsMarksMittensMarkersAndLooks) {
  LevelManager* list = LevelManager::instance.get();
  size_t buttons = 0;
  for (const SubLevels& page : list->subLevels)
    for (const auto& ref : page.subLevel) {
      SubLevelData* b = ref.get();
      // The lines below dereference the button, so a missing one ends the test here.
      ASSERT_NE(b, nullptr);
      ++buttons;
      // One entry per sub-level; the four sprite lists checked below have the same length.
      ASSERT_EQ(b->Sublevels.size(), 3u);
      ASSERT_EQ(b->Keys.size(), 3u);
      for (const auto* sprites : {&b->LockSublevels, &b->UnLockSublevels, &b->WinSublevels, &b->PinkWinSublevels})
        EXPECT_EQ(sprites->size(), 3u);
      EXPECT_TRUE(b->PinkselBg && b->PinkUnSelBg);
      EXPECT_TRUE(b->Shine && b->selBg && b->UnSelBg && b->SelEffect && b->levelLockObject && b->SublevelObject);
      ASSERT_TRUE(b->levelText);
      ASSERT_GE(b->levelText->transform().childCount(), 1);
      EXPECT_EQ(b->levelText->transform().GetChild(0)->childCount(), 3);
      ASSERT_TRUE(b->levelAnimator);
    }
  // The first area has 20 levels and the other seven 24 each, 188 buttons in all.
  EXPECT_EQ(buttons, 20u + 7 * 24u);
  SubLevelData* first = list->subLevels[0].subLevel[0].get();
  // The button's own flag has no effect while its page is off, so both are switched on before its
  // animator is asked.
  first->gameObject().SetActive(true);
  Find("Canvas/LevelList/Content/Page0")->SetActive(true);
  EXPECT_TRUE(first->levelAnimator->HasParameter("IsSelected"));
}

TEST_F(ShippedList, TheCardStripHoldsNineCardsSideBySideWithAGapOfTwenty) {
  // A new game's areas, as the splash would have loaded them.
  const int levels[8] = {20, 24, 24, 24, 24, 24, 24, 24};
  // The areas go in before the panel is switched on, so that the cards have records to draw from.
  for (int a = 0; a < 8; ++a) GameData::Instance()->AddArea(a, levels[a], 1, 1);
  GameManager* map = GameManager::Instance.get();
  map->CardPanel->SetActive(true);
  // The popup has two switches, the panel and its first child; the strip is looked up only once
  // both are on.
  map->CardPanel->transform().GetChild(0)->gameObject().SetActive(true);
  AreaSelectionScreen* strip = AreaSelectionScreen::Instance.get();
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(strip->ScrollRectList && strip->RectTransformList);
  EXPECT_TRUE(strip->ScrollRectList->horizontal_);
  EXPECT_EQ(strip->ScrollRectList->content(), strip->RectTransformList.get());
  auto* row = strip->RectTransformList->gameObject().GetComponent<dw::HorizontalLayoutGroup>();
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->spacing_, 20);
  const auto& cards = strip->RectTransformList->transform().children();
  ASSERT_EQ(cards.size(), 9u);
  // Brings widths and positions up to date for the checks below. Nine cards of 260 and eight gaps
  // of 20 need a row of at least 2500.
  dw::Canvas::ForceUpdateCanvases();
  // The row is as wide as its cards, so the view scrolls (and is scrolled) to the last one.
  EXPECT_GE(strip->RectTransformList->rect().width, 9 * 260 + 8 * 20);
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    AreaCardManager* card = cards[i]->gameObject().GetComponent<AreaCardManager>();
    ASSERT_NE(card, nullptr);
    // Card order must follow area order. The indices run from 0 to 8, so the ninth card has no
    // record among the eight areas added above.
    EXPECT_EQ(card->areaIndex, static_cast<int>(i));
    EXPECT_TRUE(card->cardId && card->cardTittle && card->progressText && card->lockedText && card->keyText &&
                card->starText && card->ImmidiateDescText);
    EXPECT_TRUE(card->UnLockedObject && card->LockedObject && card->ProressObject && card->ProressCompletedObject &&
                card->LockedTextObject && card->ImmidiateObject);
    ASSERT_TRUE(card->bar && card->bar->greenProgressBar);
    // Full, as drawn; the first card's shows its stars (none yet).
    EXPECT_FLOAT_EQ(card->bar->greenProgressBar->sizeDelta().x, i == 0 ? 0 : 190);
    ASSERT_TRUE(card->UnlockEffect);
    EXPECT_GT(card->UnlockEffect->GetClipLength("Play"), 0);
    // The first card has no left neighbour to measure from.
    if (i > 0) {
      auto* prev = cards[i - 1]->gameObject().GetComponent<dw::RectTransform>();
      auto* self = cards[i]->gameObject().GetComponent<dw::RectTransform>();
      // Dividing by the scale turns the world distance between two cards into layout units, and
      // taking off half of each width leaves the space between their edges. With cards 260 wide
      // and 280 apart, 280 - (260 + 260) / 2 gives 20.
      const float gap = (cards[i]->position().x - cards[i - 1]->position().x) /
                            cards[i]->lossyScale().x - (prev->rect().width + self->rect().width) / 2;
      EXPECT_NEAR(gap, 20, 0.01f);
    }
  }
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

}  // namespace
}  // namespace maptest
