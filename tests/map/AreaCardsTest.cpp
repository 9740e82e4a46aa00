/*
 * Checks the area cards of the selection strip and the stepping that brings a list item into view.
 * The first fixture prepares a save, calls EnterList and ShowCards, and then reads which face a
 * card shows: locked, next to open, or unlocked with a progress bar or a completed mark. The save
 * has to be ready first, because showing the cards is what starts a pending unlock. The second
 * fixture works without a map: it builds a view, its content and one item, and measures how far
 * LevelManager and AreaSelectionScreen shift the content.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ListFixture.hpp"
#include "core/HorizontalProgressBar.hpp"
#include "core/LocalizationManager.hpp"

namespace maptest {
namespace {

class AreaCards : public ListFixture {
 protected:
  // Every area reached has shown its card's unlock already.
  void UnlockShown(int cards) {
    // Without these flags the newest area's card could start its unlock in ShowCards, stay locked
    // for about a second and move the map to its area.
    for (int a = 0; a < cards; ++a) game->setAreaUnlockEffectShown(a);
  }
  AreaCardManager* CardOf(int index) { return Card(index)->GetComponent<AreaCardManager>(); }
  bool Face(int index, const std::string& face) { return Active(CardPath(index, face)); }
};

TEST_F(AreaCards, TheNextCardToOpenShowsThePreviousAreasMissingMittens) {
  Stand(0, 4);  // three levels won: three mittens of 24
  EnterList();
  ShowCards();
  EXPECT_TRUE(Face(0, "UnLocked"));
  EXPECT_TRUE(Face(1, "Locked"));
  EXPECT_TRUE(Face(1, "Locked/Next"));
  EXPECT_FALSE(Face(1, "Locked/LockedText"));
  // 24 less the three won is 21: the card counts what is missing in the area before it, not in its
  // own.
  EXPECT_EQ(TextOf(CardPath(1, "Locked/Next/Message")), "Need more 21 mittens to unlock");
  for (int card : {2, 5, 8}) {
    SCOPED_TRACE(card);
    EXPECT_TRUE(Face(card, "Locked/LockedText"));
    EXPECT_FALSE(Face(card, "Locked/Next"));
    EXPECT_EQ(TextOf(CardPath(card, "Locked/LockedText")), StringConstant::Locked);
  }
}

TEST_F(AreaCards, ACardPlaysItsUnlockOncePerSaveAndSelectsTheArea) {
  game->UnlockAreas(2);
  LevelDesigner::Instance()->loadArea(0);
  EnterList();
  journal.clear();
  sounds->played.clear();
  const std::filesystem::path save = GameData::dataPath;
  // With the old file gone, a save found after ShowCards must have been written by it.
  std::filesystem::remove(save);
  ShowCards();
  // The flag is stored and saved at once, and the map has moved to the area.
  EXPECT_TRUE(game->IsAreaUnlockEffectShown(1));
  EXPECT_TRUE(std::filesystem::exists(save));
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 1);
  EXPECT_TRUE(Noted("list 1"));
  EXPECT_TRUE(Face(1, "Locked"));
  // The card turns over between 0.85 s and 0.85 + 0.2 = 1.05 s after it is shown, and the unlock
  // sound must not come ahead of it.
  Run(0.85);
  EXPECT_TRUE(Face(1, "Locked"));
  EXPECT_EQ(sounds->Count(SoundId::UNLOCK_SOUND), 0);
  Run(0.2);
  EXPECT_TRUE(Face(1, "UnLocked"));
  EXPECT_FALSE(Face(1, "Locked"));
  EXPECT_EQ(TextOf(CardPath(1, "UnLocked/Id")), "Location 2");
  EXPECT_EQ(TextOf(CardPath(1, "UnLocked/Title")), StringConstant::getAreaTittle(1));
  EXPECT_TRUE(CardOf(1)->UnlockEffect->IsInState("Play"));
  // Other sounds may play as well. Keeping just these two checks their order and that each came
  // once.
  std::vector<SoundId> effectSounds;
  for (SoundId s : sounds->played)
    if (s == SoundId::UNLOCK_SOUND || s == SoundId::CHEER_UP_SOUND) effectSounds.push_back(s);
  EXPECT_EQ(effectSounds, (std::vector<SoundId>{SoundId::UNLOCK_SOUND, SoundId::CHEER_UP_SOUND}));
  // Shown again, it opens unlocked and plays nothing.
  map->CardPanel->SetActive(false);
  // Emptied again, so that notes and sounds of the first unlock cannot be taken for a second one.
  journal.clear();
  sounds->played.clear();
  ShowCards();
  Run(1.5);
  EXPECT_TRUE(Face(1, "UnLocked"));
  EXPECT_EQ(sounds->Count(SoundId::UNLOCK_SOUND), 0);
  EXPECT_FALSE(Noted("list 1"));
}

TEST_F(AreaCards, TheFirstAreasNeverPlayTheirUnlock) {
  // With two areas open, card 1 plays its unlock, as the test above shows. A third area makes it
  // open at once, and its own flag stays unset.
  game->UnlockAreas(3);
  LevelDesigner::Instance()->loadArea(0);
  EnterList();
  ShowCards();
  EXPECT_TRUE(Face(0, "UnLocked"));
  EXPECT_TRUE(Face(1, "UnLocked"));  // once a third area has opened
  EXPECT_TRUE(Face(2, "Locked"));    // its own unlock is still to come
  EXPECT_FALSE(game->IsAreaUnlockEffectShown(1));
  // The flag is stored when the unlock starts, so it is already set while the card still shows its
  // locked face.
  EXPECT_TRUE(game->IsAreaUnlockEffectShown(2));
}

TEST_F(AreaCards, StarsShowABarUntilTheAreaIsCompleteThenTheMark) {
  game->UnlockAreas(2);
  UnlockShown(2);
  Stand(1, 4, 2);  // three levels of area 1 won: 9 stars of 72
  EnterList();
  ShowCards();
  EXPECT_TRUE(Face(0, "UnLocked/Completed"));
  EXPECT_FALSE(Face(0, "UnLocked/Progress"));
  EXPECT_TRUE(Face(1, "UnLocked/Progress"));
  EXPECT_FALSE(Face(1, "UnLocked/Completed"));
  EXPECT_EQ(TextOf(CardPath(1, "UnLocked/Progress/Stars/Count")), "9/72");
  EXPECT_EQ(TextOf(CardPath(1, "UnLocked/Progress/Label")), StringConstant::Progress);
  EXPECT_EQ(TextOf(CardPath(1, "UnLocked/Keys/Count")), "3/29");
  // The fill is a share of the full width of 190: 9 of 72 stars is an eighth, so 23.75.
  EXPECT_NEAR(Get<dw::RectTransform>(CardPath(1, "UnLocked/Progress/Bar/Fill"))->rect().width, 190.0f * 9 / 72, 0.01f);
}

TEST_F(AreaCards, TheLastTwoAreasAreTitledInTheEnglishFont) {
  LocalizationManager::Language("Hindi");
  // If the two fonts were the same, the comparison below would hold for every card and prove
  // nothing.
  ASSERT_NE(StringConstant::getFont(), StringConstant::getEnglishFont());
  game->UnlockAreas(8);
  UnlockShown(8);
  LevelDesigner::Instance()->loadArea(0);
  EnterList();
  ShowCards();
  for (int card = 0; card < 8; ++card) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(Face(card, "UnLocked"));
    EXPECT_EQ(FontOf(CardPath(card, "UnLocked/Title")),
              card >= 6 ? StringConstant::getEnglishFont() : StringConstant::getFont());
  }
}

TEST_F(AreaCards, APressOpensTheAreaOrSaysWhyItIsClosed) {
  const std::string closed = "avatar alert " + StringConstant::Location + " | " +
                             StringConstant::Please_earn_all_glowes_in_previous_location_to_unlock_this_location + " | ";
  const std::string soon = "alert " + StringConstant::Location + " | " + StringConstant::Coming_Soon;
  // With three areas open (cards 0 to 2), card 0 opens its area, card 3 as the next one explains
  // what is missing, and cards 6 and 8 stay silent. With eight open, card 8 answers with the
  // coming-soon alert.
  const struct {
    int cards, card;
    Journal notes;
  } rows[] = {{3, 0, {"list 0", "CloseCardPanel"}},
              {3, 3, {closed}},
              {3, 6, {}},
              {3, 8, {}},
              {8, 8, {soon}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.cards << " areas, card " << r.card);
    // GoogleTest sets the fixture up once per test, so each row rebuilds it; otherwise the
    // unlocked areas and shown flags of one row would carry into the next. SetUp comes last, which
    // leaves a live fixture for the framework's own TearDown.
    TearDown();
    SetUp();
    game->UnlockAreas(r.cards);
    UnlockShown(r.cards);
    LevelDesigner::Instance()->loadArea(r.cards - 1);
    EnterList();
    ShowCards();
    journal.clear();
    // Called directly rather than by a tap, so no card has to be scrolled into view first.
    CardOf(r.card)->OpenPressed();
    Run(0.3);
    EXPECT_EQ(Actions(), r.notes);
  }
}

TEST_F(AreaCards, TheCardAfterTheLastAreaNeverAsksForMittens) {
  game->UnlockAreas(8);
  UnlockShown(8);
  LevelDesigner::Instance()->loadArea(7);
  EnterList();
  ShowCards();
  // Card 8 directly follows the newest area, the place where a card otherwise shows the Next face
  // with its count of missing mittens.
  EXPECT_TRUE(Face(8, "Locked/LockedText"));
  EXPECT_FALSE(Face(8, "Locked/Next"));
  EXPECT_TRUE(Face(8, "Soon"));
}

TEST_F(AreaCards, AnUnlockedCardTappedOpensItsArea) {
  game->UnlockAreas(2);
  UnlockShown(2);
  LevelDesigner::Instance()->loadArea(1);
  EnterList();
  ShowCards();
  journal.clear();
  ASSERT_NE(dwtest::Tap(engine(), Card(0), Stepper()), nullptr);
  Run(0.5);
  EXPECT_EQ(LevelDesigner::Instance()->AreaIndex(), 0);
  EXPECT_TRUE(Noted("list 0"));
}

TEST_F(AreaCards, TheStripBringsTheNewestAreasCardIntoView) {
  game->UnlockAreas(6);
  UnlockShown(6);
  LevelDesigner::Instance()->loadArea(5);
  bundles->available = true;
  EnterList();
  ShowCards();
  AreaSelectionScreen* strip = AreaSelectionScreen::Instance.get();
  ASSERT_NE(strip, nullptr);
  // Gives the x of a card's origin in the view's own coordinates, so it changes as the strip moves
  // under the view. Values from -half to half count as in view.
  auto inView = [&](int card) {
    dw::RectTransform* view = strip->ScrollRectList->gameObject().GetComponent<dw::RectTransform>();
    return view->transform().InverseTransformPoint(Card(card)->transform().position()).x;
  };
  const float half = strip->ScrollRectList->gameObject().GetComponent<dw::RectTransform>()->rect().width / 2;
  // The card has to start beyond the right edge, or the checks after SelectArea could hold without
  // any movement.
  ASSERT_GT(inView(5), half);
  strip->SelectArea();
  EXPECT_LE(inView(5), half);
  EXPECT_GE(inView(5), -half);
}

TEST_F(AreaCards, AStripWithFewerCardsThanAreasMovesNothing) {
  game->UnlockAreas(6);
  UnlockShown(6);
  LevelDesigner::Instance()->loadArea(5);
  bundles->available = true;
  EnterList();
  ShowCards();
  // Cards 0 to 2 remain while the loaded area is 5, so SelectArea finds no card to bring into
  // view.
  for (int card = 3; card <= 8; ++card) engine().DestroyImmediate(Card(card));
  AreaSelectionScreen* strip = AreaSelectionScreen::Instance.get();
  const dw::Vector3 before = strip->RectTransformList->transform().localPosition();
  strip->SelectArea();
  EXPECT_EQ(strip->RectTransformList->transform().localPosition(), before);
}

// ------------------------------------------------------------------ scrolling into view, in steps

// A view of 600 by 400 with its content, and one item of 150 by 100 in it;
// the list steps by the item's height plus 50, the strip by its width plus 20.
class ScrollIntoView : public MapFixtureBase {
 protected:
  void SetUp() override {
    StartEngine();
    StartModules();
  }
  void ResetStatics() override {
    MapFixtureBase::ResetStatics();
    // The strip is reached through a static Instance, which must not point into an engine that a
    // table row has already taken down.
    AreaSelectionScreen::ResetStatics();
  }
  dw::RectTransform* Rect(dw::GameObject* o, dw::Vector2 size, dw::Vector2 at = {0, 0}) {
    auto* r = o->AddComponent<dw::RectTransform>();
    r->sizeDelta(size);
    r->anchoredPosition(at);
    return r;
  }
  // The item hangs under the content and the content under the view, so a shift of the content
  // carries the item along. That shift is what Moved reads.
  void Build(dw::Vector2 itemAt, dw::Vector2 itemSize) {
    dw::GameObject* canvas = engine().CreateGameObject("Canvas");
    canvas->AddComponent<dw::Canvas>()->referenceResolution_ = {1280, 720};
    view = engine().CreateGameObject("View", &canvas->transform());
    Rect(view, {600, 400});
    scroll = view->AddComponent<dw::ScrollRect>();
    scroll->enabled(false);  // only the stepping is under test
    content = engine().CreateGameObject("Content", &view->transform());
    Rect(content, {3000, 3000});
    item = Rect(engine().CreateGameObject("Item", &content->transform()), itemSize, itemAt);
  }
  dw::Vector3 Moved() { return content->transform().localPosition(); }
  dw::GameObject* view = nullptr;
  dw::GameObject* content = nullptr;
  dw::ScrollRect* scroll = nullptr;
  dw::RectTransform* item = nullptr;
};

TEST_F(ScrollIntoView, TheListStepsByTheButtonsHeightPlusFifty) {
  // A step is 100 + 50 = 150. An item at 700 takes four steps, 600 in all, and ends at 100, while
  // one at 90 is left alone. The content moves against the sign of y, by the same amount on both
  // sides.
  const struct {
    float y, moved;
  } rows[] = {{0, 0},       {90, 0},       {150, -150},  {200, -150}, {-150, 150},
              {-200, 150},  {700, -600},   {-700, 600},  {201, -150}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.y);
    TearDown();
    SetUp();
    Build({0, r.y}, {150, 100});
    auto* list = engine().CreateGameObject("List")->AddComponent<LevelManager>();
    list->ScrollRectList = {scroll};
    list->RectTransformList = {content};
    const float before = Moved().y;
    list->setItemTobeVisibleInPanel(*item, 0);
    EXPECT_FLOAT_EQ(Moved().y - before, r.moved);
    EXPECT_FLOAT_EQ(Moved().z, 0);
  }
}

TEST_F(ScrollIntoView, TheStripStepsByTheCardsWidthPlusTwenty) {
  // The view is 600 wide: h = 300; a card is 150 wide, a step 170.
  const struct {
    // A card at 1000 takes five steps, 5 * 170 = 850, and ends at 150, where it is left alone; one
    // at 200 still gets a step.
    float x, moved;
  } rows[] = {{0, 0}, {100, 0}, {300, -170}, {200, -170}, {-200, 170}, {-300, 170}, {1000, -850}, {-1000, 850}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.x);
    TearDown();
    SetUp();
    Build({r.x, 0}, {150, 100});
    dw::GameObject* o = engine().CreateGameObject("Strip");
    // Kept inactive until both references are set, so the component becomes active with them in
    // place.
    o->SetActive(false);
    auto* strip = o->AddComponent<AreaSelectionScreen>();
    strip->ScrollRectList = scroll;
    strip->RectTransformList = content->GetComponent<dw::RectTransform>();
    o->SetActive(true);
    const float before = Moved().x;
    strip->setItemTobeVisibleInPanel(*item);
    EXPECT_FLOAT_EQ(Moved().x - before, r.moved);
    EXPECT_FLOAT_EQ(Moved().z, 0);
  }
}

}  // namespace
}  // namespace maptest
