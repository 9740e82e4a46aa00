/*
 * Exercises items, their markers and their variations in the room that OpenRoom(0) loads. A press
 * on a marker runs a short pop and then selects the item, which opens a panel, shows a message or
 * does nothing, depending on ownership and check mode. Each item keeps the variation now shown
 * apart from the last owned one, and that is how a preview can be cancelled. Own and
 * EnterCheckMode set such states directly, without paying or adding points.
 */
#include <gtest/gtest.h>

#include "RoomsFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "progression/Variation.hpp"

namespace roomtest {
namespace {

using Id = ROOM_DECOR_ID;

// Items, their markers and their variations in the shipped living room.
class ItemsTest : public RoomsFixture {
 protected:
  // Two forms, because the case table below holds plain pointers while the tests hold Refs. Both
  // need an item whose decorInput is set and carries a DecorInputControl.
  DecorInputControl& Marker(const Decoration& d) { return *d.decorInput->GetComponent<DecorInputControl>(); }
  DecorInputControl& Marker(const dw::Ref<Decoration>& d) { return *d->decorInput->GetComponent<DecorInputControl>(); }
  // Owns the first `owned` variations of an item, showing the last of them.
  void Own(const dw::Ref<Decoration>& d, int owned) {
    d->isLocked = false;
    d->isAvailable = true;
    // With 2 owned of 3 the locks read false, false, true and variation 1 is shown. At least 1
    // must be passed, since 0 would set the selection to -1.
    for (int v = 0; v < d->MaxVariations(); ++v) d->variations[static_cast<size_t>(v)]->isLocked = v >= owned;
    d->variationSelected = owned - 1;
    d->prevVaration = owned - 1;
  }
  void EnterCheckMode() {
    DecorManager::checkMode = true;
    room->handleDecorInput();
    // Gives the markers time to finish appearing before their sprites are read.
    StepSeconds(0.5);
  }
};

TEST_F(ItemsTest, AMarkerSelectsItsItemAfterItsPopAndNotWhenTheFingerMoved) {
  OpenRoom(0);
  Wallet(1, 0, 0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  dw::Ref<DecorInputControl> marker(&Marker(chair));
  marker->CustomOnMouseDown();
  marker->CustomOnMouseUp(true);
  // Waits longer than the 0.4 seconds a selection takes, so a late one would be caught as well.
  StepSeconds(0.6);
  EXPECT_FALSE(DecorUIHandler::IsUIActive()) << "a moved finger selects nothing";
  EXPECT_FALSE(marker->isSelected);

  marker->CustomOnMouseDown();
  marker->CustomOnMouseUp(false);
  StepSeconds(0.3);
  EXPECT_FALSE(DecorUIHandler::IsUIActive()) << "still popping";
  StepSeconds(0.2);
  EXPECT_TRUE(DecorUIHandler::IsUIActive()) << "selected about 0.4 s after the tap";
  EXPECT_TRUE(UnlockPanel(chair)->gameObject().activeSelf());
}

TEST_F(ItemsTest, CheckModeMarkersCountOwnedVariationsAndGreyTheItemsNotOffered) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));   // three variations
  dw::Ref<Decoration> wall(&Item(Id::R1_Wall));     // three variations
  dw::Ref<Decoration> sofa(&Item(Id::R1_Sofa));     // not offered yet
  dw::Ref<Decoration> plant(&Item(Id::R1_Decor_Plant));  // offered
  Own(chair, 2);
  Own(wall, 3);
  EnterCheckMode();
  ASSERT_TRUE(sofa->decorInput->activeSelf()) << "check mode shows every marker";
  struct Case {
    Decoration* item;
    const dw::Sprite DecorManager::*bg;
    const char* counter;  // nullptr: hidden
  };
  // Green means that all variations are owned and orange that something is left to get. The plant
  // is orange too, but it is not owned and so has no counter; grey marks the sofa, which is not
  // offered.
  for (Case c : {Case{chair.get(), &DecorManager::OrangeBg, "2/3"}, Case{wall.get(), &DecorManager::greenBg, "3/3"},
                 Case{sofa.get(), &DecorManager::GreyBg, nullptr}, Case{plant.get(), &DecorManager::OrangeBg, nullptr}}) {
    SCOPED_TRACE(RoomDecorIdName(c.item->decorId));
    DecorInputControl& m = Marker(*c.item);
    EXPECT_EQ(m.backGround->sprite(), (*room).*c.bg);
    if (c.counter) {
      ASSERT_TRUE(m.numberCanvasUi && m.numberCanvasUi->activeSelf());
      EXPECT_EQ(m.numberText->text(), c.counter);
      EXPECT_EQ(m.spriteToHightlight->sprite(), room->remaikeImage);
    } else {
      // The counter may be missing altogether or just switched off; both count as hidden.
      EXPECT_FALSE(m.numberCanvasUi && m.numberCanvasUi->activeSelf());
      EXPECT_EQ(m.spriteToHightlight->sprite(), room->lockedImage);
    }
  }
}

TEST_F(ItemsTest, AMarkerIconBlinksOnceASecondOutsideCheckMode) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  EXPECT_EQ(Marker(chair).spriteToHightlight->sprite(), chair->decorIcon);
  EXPECT_EQ(Marker(chair).backGround->sprite(), room->normalBg);
  StepSeconds(0.4);  // the appearance
  // The two start at the opposite ends, so the first sample already replaces both.
  float lowest = 1, highest = 0;
  // Sixty samples a sixtieth of a second apart cover one whole blink, so both ends of the fade,
  // alpha 0.5 and 1, are met wherever it starts.
  for (int i = 0; i < 60; ++i) {
    StepSeconds(1.0 / 60);
    lowest = std::min(lowest, Marker(chair).spriteToHightlight->color().a);
    highest = std::max(highest, Marker(chair).spriteToHightlight->color().a);
  }
  EXPECT_NEAR(lowest, 0.5f, 0.05f);
  EXPECT_NEAR(highest, 1.0f, 0.05f);
}

TEST_F(ItemsTest, ABlockedItemInCheckModeSaysWhyWithTheTextsTwoSpaces) {
  OpenRoom(0);
  dw::Ref<Decoration> sofa(&Item(Id::R1_Sofa));
  // Points the sofa at an item known to be locked, so that it is blocked whatever dependency the
  // room gave it.
  sofa->dependantDecor = &Item(Id::R1_Chair);  // still locked
  sofa->SelectDecor();
  EXPECT_FALSE(DecorUIHandler::IsUIActive()) << "outside check mode nothing happens";
  DecorManager::checkMode = true;
  sofa->SelectDecor();
  EXPECT_EQ(DecorUIHandler::Current()->currentPage, DECOR_UI::MessegePopup);
  // The text is compared exactly, so both spaces before the name must stay.
  EXPECT_EQ(MessegePopup::messege, "Keep decorating to unlock  Sofa");
}

TEST_F(ItemsTest, PreviewsNeverBecomeTheOwnedSelectionAndCancelGoesBackToIt) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  Own(chair, 1);
  // Just variation 0 is owned. Going from 0 to 2 records 0 as the way back; going on from 2 to 1
  // records nothing, since 2 is locked.
  chair->selectThisVariation(2);  // a locked preview
  EXPECT_EQ(chair->variationSelected, 2);
  EXPECT_EQ(chair->prevVaration, 0);
  chair->selectThisVariation(1);
  EXPECT_EQ(chair->prevVaration, 0) << "the shown variation was only a preview";
  // Now that variation 1 is owned, leaving it for 2 does record it, and revertSelected returns to
  // 1 instead of 0.
  chair->variations[1]->isLocked = false;
  chair->selectThisVariation(1);
  chair->selectThisVariation(2);
  EXPECT_EQ(chair->prevVaration, 1);
  chair->revertSelected();
  EXPECT_EQ(chair->variationSelected, 1);
  EXPECT_TRUE(chair->variations[1]->gameObject().activeSelf());
  EXPECT_FALSE(chair->variations[2]->gameObject().activeSelf());
}

TEST_F(ItemsTest, BuyingOwnsTheFirstFreeVariationElseTheFirstAndAddsItsPoints) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  dw::Ref<Decoration> plant(&Item(Id::R1_Decor_Plant));
  for (const auto& v : chair->variations) v->price = {UNLOCK_TYPE::COINS, 10};
  // The free variation stands last, so taking it shows that the price decides before the position.
  // Its 7 points set it apart from the others.
  chair->variations[2]->price = {UNLOCK_TYPE::FREE, 0};
  chair->variations[2]->pointsToAdd = 7;
  for (const auto& v : plant->variations) v->price = {UNLOCK_TYPE::GEMS, 5};
  // Read first because the room may open with points already in it; the checks compare just what
  // is added.
  const int before = room->totalGiftPoints;
  chair->unlockThisDecor();
  EXPECT_FALSE(chair->isLocked);
  EXPECT_EQ(chair->variationSelected, 2);
  EXPECT_FALSE(chair->variations[2]->isLocked);
  EXPECT_TRUE(chair->variations[0]->isLocked);
  EXPECT_EQ(room->totalGiftPoints, before + 7);
  // None of the plant's variations is free, so the purchase falls back to variation 0 and adds the
  // points of that one.
  plant->unlockThisDecor();
  EXPECT_EQ(plant->variationSelected, 0);
  EXPECT_FALSE(plant->variations[0]->isLocked);
  EXPECT_EQ(room->totalGiftPoints, before + 7 + plant->variations[0]->pointsToAdd);
}

TEST_F(ItemsTest, AnOwnedOfferedItemSortsByItsFirstVariation) {
  OpenRoom(0);
  dw::Ref<Decoration> chair(&Item(Id::R1_Chair));
  Own(chair, 3);
  chair->showDecor();
  const int first = chair->variations[0]->renderer[0]->sortingOrder();
  // Variation 2 is the one shown, and its order is raised by 50. The result still equals the order
  // of variation 0, so for such an item the highest order is not what is returned.
  chair->variations[2]->renderer[0]->sortingOrder(first + 50);
  EXPECT_EQ(chair->getMaxDecorSortingIndex(), first);
}

}  // namespace
}  // namespace roomtest
