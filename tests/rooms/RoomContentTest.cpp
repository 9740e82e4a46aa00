/*
 * Loads the three shipped rooms as a new game would and checks the content set up in their scenes:
 * items and their order, variations, prices, tap targets, the HUD and the room texts. Load returns
 * the room's DecorManager, and the tests compare what hangs from it with kRooms and with fixed
 * rules. Tests that walk through the rooms go back to scene 1 before they load the next one. The
 * text tests need no room: they read the localisation sheet and compare it with the texts built
 * into the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/CoreFixture.hpp"
#include "core/CsvSheet.hpp"
#include "core/StringConstant.hpp"
#include "core/LocalizationManager.hpp"
#include "data/GameDataConfig.hpp"
#include "engine/input/Collider2D.hpp"
#include "engine/ui/Controls.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorInputControl.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/VariationUnlockManager.hpp"
#include "help/RoomHelpGenerator.hpp"

namespace {

using Id = ROOM_DECOR_ID;

// The shipped rooms, as a fresh game opens them.
class RoomContentTest : public CoreFixture {
 protected:
  // Adds the room classes to the static state that the base fixture clears, so that a current
  // manager or a changed text from one test does not reach the next. A further room class with
  // static state needs its own line here.
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    DecorManager::ResetStatics();
    DecorHudManager::ResetStatics();
    FlyObjectController::ResetStatics();
    DecorUIHandler::ResetStatics();
    VariationUnlockManager::ResetStatics();
    RoomHelpGenerator::ResetStatics();
    DecorConstants::ResetStatics();
  }
  dw::Ref<DecorManager> Load(int room) {
    // The rooms are the scenes with build indexes 7, 8 and 9, so room 2 loads scene 9. The step
    // lets the new scene run a frame before the manager is read. Callers check the returned
    // reference, which is empty if no manager is current.
    engine().LoadSceneNow(7 + room);
    Step();
    return dw::Ref<DecorManager>(DecorManager::Current());
  }
};

// Item ids and the order of items and variations are part of the save: a
// saved room stores no ids, only positions. Never change these lists; new
// items and variations go at the end.
const std::vector<std::pair<Id, int>> kRooms[3] = {
    {{Id::R1_Chair, 3}, {Id::R1_Decor_Plant, 2}, {Id::R1_Wall, 3}, {Id::R1_Windows, 2}, {Id::R1_Curtains, 3},
     {Id::R1_Lamp, 2}, {Id::R1_Ceiling, 2}, {Id::R1_Ceiling_Lamp, 2}, {Id::R1_Plant, 2}, {Id::R1_Floor, 3},
     {Id::R1_Sofa, 3}, {Id::R1_Cabinet, 2}, {Id::R1_Wall_Shelf, 2}, {Id::R1_Shelf, 2}, {Id::R1_Center_Table, 3},
     {Id::R1_Clock, 2}, {Id::R1_Table_Pot, 2}, {Id::R1_Side_Table, 2}, {Id::R1_Foot_Rest, 2}, {Id::R1_Fancy, 2},
     {Id::R1_Cabinet_Fancy, 2}, {Id::R1_Carpet, 3}, {Id::R1_Stool_Chair, 2}},
    {{Id::R2_Bed, 3}, {Id::R2_Floor, 3}, {Id::R2_Wall, 3}, {Id::R2_Pillows, 2}, {Id::R2_Quilt, 3},
     {Id::R2_Window, 2}, {Id::R2_Curtains, 3}, {Id::R2_Side_Table, 2}, {Id::R2_Goggles, 2}, {Id::R2_Mirror, 2},
     {Id::R2_Dressing_Table, 3}, {Id::R2_Chair, 2}, {Id::R2_Decor_Plant, 2}, {Id::R2_Bed_Carpet, 3},
     {Id::R2_Alarm_Clock, 2}, {Id::R2_Chair_Carpet, 2}, {Id::R2_Table_Lamp, 2}, {Id::R2_Lights, 2},
     {Id::R2_Bonsai, 2}, {Id::R2_Wall_Lamp, 2}, {Id::R2_Flower_Pot, 2}, {Id::R2_Painting, 3}, {Id::R2_Cushion, 2},
     {Id::R2_Flip_flops, 2}, {Id::R2_Bed_Bench, 2}, {Id::R2_Book, 2}},
    {{Id::R3_Floor, 3}, {Id::R3_Wall, 3}, {Id::R3_Tiles, 3}, {Id::R3_Window, 2}, {Id::R3_Curtain, 3},
     {Id::R3_Ceiling_Lamp, 2}, {Id::R3_Corner_Table, 3}, {Id::R3_Fruit_Basket, 2}, {Id::R3_Flower_Pot, 2},
     {Id::R3_Oven, 2}, {Id::R3_Refrigerator, 3}, {Id::R3_Side_Table, 2}, {Id::R3_Toaster, 2}, {Id::R3_Juicer, 2},
     {Id::R3_Cubboard1, 2}, {Id::R3_Cubboard2, 2}, {Id::R3_Chimany, 2}, {Id::R3_Cubboard3, 2}, {Id::R3_Plant, 2},
     {Id::R3_Carpet, 3}, {Id::R3_Dinning_Table, 3}, {Id::R3_Lamp, 2}, {Id::R3_TeaPot, 2}, {Id::R3_Stool_Chair, 2}},
};

TEST_F(RoomContentTest, EachRoomHoldsAllItsIdsInOrderWithTheirVariations) {
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE("room " + std::to_string(r));
    dw::Ref<DecorManager> room = Load(r);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->RoomId, r);
    // An assertion that ends the test, because the loop below uses one index for both lists and
    // would run past the shorter one.
    ASSERT_EQ(room->decorations.size(), kRooms[r].size());
    // Entry r is the first id of room r and entry r + 1 the first id of the next, so the table
    // needs one entry more than there are rooms. The differences must be 23, 26 and 24, the
    // lengths of the three lists above.
    EXPECT_EQ(static_cast<int>(kRooms[r].size()), kRoomFirstDecorId[r + 1] - kRoomFirstDecorId[r]);
    for (size_t i = 0; i < kRooms[r].size(); ++i) {
      const Decoration& d = *room->decorations[i];
      EXPECT_EQ(d.decorId, kRooms[r][i].first) << i;
      // Ids run without gaps in list order: the item at position 2 has the room's first id plus 2.
      // This is what lets a saved position stand for an id.
      EXPECT_EQ(static_cast<int>(d.decorId), kRoomFirstDecorId[r] + static_cast<int>(i));
      EXPECT_EQ(d.MaxVariations(), kRooms[r][i].second) << RoomDecorIdName(d.decorId);
      // The picker takes a variation's index from its place among its siblings.
      for (int v = 1; v < d.MaxVariations(); ++v)
        EXPECT_LT(d.variations[static_cast<size_t>(v - 1)]->transform().GetSiblingIndex(),
                  d.variations[static_cast<size_t>(v)]->transform().GetSiblingIndex());
    }
    // Leaves the room before the next pass loads another one. The scene change is carried out with
    // the step that follows.
    engine().LoadScene(1);
    Step();
  }
}

TEST_F(RoomContentTest, ItemsAndVariationsFollowTheRoomRules) {
  // A wall and a floor in each room are the items marked as there by default. Any other item with
  // that flag fails the comparison below.
  const std::set<Id> defaults = {Id::R1_Wall, Id::R1_Floor, Id::R2_Wall, Id::R2_Floor, Id::R3_Wall, Id::R3_Floor};
  // Curtains hang on a window, so each curtain item must name the window item of its own room as
  // the one it depends on.
  const std::map<Id, Id> curtains = {
      {Id::R1_Curtains, Id::R1_Windows}, {Id::R2_Curtains, Id::R2_Window}, {Id::R3_Curtain, Id::R3_Window}};
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE("room " + std::to_string(r));
    dw::Ref<DecorManager> room = Load(r);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->maxUnlockAtTime, 3);
    EXPECT_GT(room->maxGiftPoints, 0) << "the love bar needs a size";
    // Both totals are gathered over the whole room and compared after the loop.
    int offered = 0, points = 0;
    for (const auto& ref : room->decorations) {
      const Decoration& d = *ref;
      SCOPED_TRACE(RoomDecorIdName(d.decorId));
      EXPECT_EQ(RoomOfDecorId(d.decorId), r);
      EXPECT_TRUE(d.isLocked);
      EXPECT_EQ(d.variationSelected, -1);
      // A bool adds 0 or 1, so this counts the items that are open to buy from the start.
      offered += d.isAvailable;
      EXPECT_EQ(d.isByDefault, defaults.count(d.decorId) > 0);
      EXPECT_EQ(d.price.type, UNLOCK_TYPE::TICKETS);
      EXPECT_GE(d.price.Price, 1);
      EXPECT_LE(d.price.Price, 3);
      if (auto c = curtains.find(d.decorId); c != curtains.end()) {
        ASSERT_TRUE(d.dependantDecor);
        EXPECT_EQ(d.dependantDecor->decorId, c->second);
      }
      // Holds for any dependency and not just for curtains: an item of another room is in another
      // scene and could never be bought here.
      if (d.dependantDecor) {
        EXPECT_EQ(RoomOfDecorId(d.dependantDecor->decorId), r);
      }
      ASSERT_GE(d.MaxVariations(), 1);
      for (int v = 0; v < d.MaxVariations(); ++v) {
        const Variation& var = *d.variations[static_cast<size_t>(v)];
        EXPECT_TRUE(var.isLocked) << "no points counted twice";
        EXPECT_GT(var.pointsToAdd, 0);
        points += var.pointsToAdd;
        EXPECT_GE(var.TintColor.size(), 2u);
        // Variation 0 comes with the item and so must cost nothing. The later ones are bought one
        // by one, with coins, gems or a video.
        if (v == 0) {
          EXPECT_EQ(var.price.type, UNLOCK_TYPE::FREE) << "the variation bought with the item";
        } else {
          EXPECT_TRUE(var.price.type == UNLOCK_TYPE::COINS || var.price.type == UNLOCK_TYPE::GEMS ||
                      var.price.type == UNLOCK_TYPE::VIDEO);
          // A video is watched and not paid for, so its price number is not checked.
          if (var.price.type != UNLOCK_TYPE::VIDEO) {
            EXPECT_GT(var.price.Price, 0);
          }
        }
        // Tap targets: every drawn part of a variation.
        ASSERT_FALSE(var.renderer.empty());
        for (const auto& part : var.renderer) {
          ASSERT_TRUE(part);
          EXPECT_NE(part->gameObject().GetComponent<dw::Collider2D>(), nullptr);
          auto* control = part->gameObject().GetComponent<DecorInputControl>();
          ASSERT_NE(control, nullptr);
          // A tap on a drawn part has to lead back to the item that owns it. The address is
          // compared, so a part wired to another item fails even if both look the same.
          EXPECT_EQ(control->parentDecor.get(), &d);
          EXPECT_FALSE(control->IsMarker());
        }
      }
      // The marker.
      ASSERT_TRUE(d.decorInput);
      EXPECT_TRUE(d.decorInput->CompareTag(DecorInputControl::kMarkerTag));
      EXPECT_NE(d.decorInput->GetComponent<dw::Collider2D>(), nullptr);
      // The marker uses the same control class as the drawn parts, and the tag checked above tells
      // them apart.
      auto* marker = d.decorInput->GetComponent<DecorInputControl>();
      ASSERT_NE(marker, nullptr);
      EXPECT_EQ(marker->parentDecor.get(), &d);
      EXPECT_TRUE(d.postionForUI);
      EXPECT_TRUE(d.decorIcon);
    }
    // The love bar must be full exactly when all variations of all items are unlocked. Whoever
    // adds a variation or changes its points must change maxGiftPoints by the same amount, or the
    // bar fills too early or never.
    EXPECT_EQ(points, room->maxGiftPoints);
    EXPECT_EQ(offered, 2);
    EXPECT_TRUE(room->ticketSprite && room->gemsSprite && room->coinsSprite && room->VideoSprite);
    ASSERT_TRUE(room->greyScaleMaterial);
    EXPECT_TRUE(room->greyScaleMaterial->grayscale());
    EXPECT_TRUE(room->mainCamera);
    std::set<DECOR_SOUND> sounds;
    for (const DECOR_Sound& s : room->Sounds) {
      sounds.insert(s.name);
      EXPECT_TRUE(s.source);
    }
    // The set shows that both sounds are present and that there is no third kind. A name listed
    // twice would not be noticed here.
    EXPECT_EQ(sounds, (std::set<DECOR_SOUND>{DECOR_SOUND::Unlock, DECOR_SOUND::Bubble}));
    engine().LoadScene(1);
    Step();
  }
}

TEST_F(RoomContentTest, EveryItemIsOfferedInTurnUntilTheRoomIsFull) {
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE("room " + std::to_string(r));
    dw::Ref<DecorManager> room = Load(r);
    ASSERT_TRUE(room);
    // Buy the first offered item, as a player would, until nothing is left.
    for (size_t bought = 0; bought < room->decorations.size(); ++bought) {
      // The loop runs once per item, and each pass must find something to buy. A null here means
      // that the room has come to a dead end, for example through items that wait for each other.
      Decoration* next = nullptr;
      for (const auto& d : room->decorations)
        if (d->IsOffered()) {
          next = d.get();
          break;
        }
      ASSERT_NE(next, nullptr) << "nothing offered after " << bought << " items";
      // The item is unlocked directly, without a payment, and unlockNextDecor then gets the chance
      // to offer further items.
      next->isLocked = false;
      room->unlockNextDecor();
    }
    // Catches an item that was offered twice: it would use up a pass, and some other item would
    // still be locked at the end.
    for (const auto& d : room->decorations) EXPECT_FALSE(d->isLocked) << RoomDecorIdName(d->decorId);
    engine().LoadScene(1);
    Step();
  }
}

TEST_F(RoomContentTest, ANewWalletAndTheFirstVisitTicketsPayTheRoomTutorial) {
  const GameDataConfig config = GameDataConfig::Load(engine().content());
  const double tickets = config.start.D_GAME_TICKETS + 2;  // the first visit of room 0 gives 2
  dw::Ref<DecorManager> room = Load(0);
  ASSERT_TRUE(room);
  const Decoration& chair = *room->decorations[0];
  const Decoration& plant = *room->decorations[1];
  // The prices and variations below are read by position, so the test first makes sure that
  // positions 0 and 1 are the chair and the plant.
  ASSERT_EQ(chair.decorId, Id::R1_Chair);
  ASSERT_EQ(plant.decorId, Id::R1_Decor_Plant);
  EXPECT_TRUE(chair.IsOffered());
  EXPECT_TRUE(plant.IsOffered());
  EXPECT_EQ(chair.MaxVariations(), 3) << "the tutorial shows three variations";
  // Both items must be paid from the same tickets, so their sum is compared and not each price
  // alone.
  EXPECT_LE(chair.price.Price + plant.price.Price, tickets);
  // One variation within the starting coins or gems is enough. The free one and those for a video
  // are left out, since they show nothing about the wallet.
  bool affordable = false;
  for (const auto& v : chair.variations) {
    if (v->price.type == UNLOCK_TYPE::COINS) affordable = affordable || v->price.Price <= config.start.D_GAME_COINS;
    if (v->price.type == UNLOCK_TYPE::GEMS) affordable = affordable || v->price.Price <= config.start.D_GAME_GEMS;
  }
  EXPECT_TRUE(affordable) << "one priced chair variation is paid from a new wallet";
}

TEST_F(RoomContentTest, TheRoomHudShowsEachCurrencyTheShopButtonsAndTheLoveBar) {
  Load(0);
  DecorHudManager* hud = DecorHudManager::Current();
  ASSERT_NE(hud, nullptr);
  // Kept as a list and not as a set, so the comparison covers the order of the entries and any
  // repeat.
  std::vector<UNLOCK_TYPE> kinds;
  for (const auto& e : hud->hudObjects) {
    ASSERT_TRUE(e);
    kinds.push_back(e->type);
    EXPECT_TRUE(e->icon);
    EXPECT_TRUE(e->currencyText);
  }
  EXPECT_EQ(kinds, (std::vector<UNLOCK_TYPE>{UNLOCK_TYPE::TICKETS, UNLOCK_TYPE::GEMS, UNLOCK_TYPE::COINS}));
  for (const char* shop : {"RoomHud/Canvas/TopBar/Gems/Shop", "RoomHud/Canvas/TopBar/Coins/Shop"}) {
    auto* button = Get<dw::Button>(shop);
    ASSERT_NE(button, nullptr) << shop;
    // Exactly one handler: with none a press would do nothing, and with two it would act twice.
    ASSERT_EQ(button->onClick().calls().size(), 1u);
  }
  EXPECT_TRUE(hud->giftBar && hud->giftBarText && hud->adderEffect && hud->endAnimObject && hud->effectStartPostion);
  // The effect and the end animation exist in the scene from the start but must stay hidden until
  // they are played.
  EXPECT_FALSE(hud->adderEffect->activeSelf());
  EXPECT_FALSE(hud->endAnimObject->activeSelf());
  FlyObjectController* fly = FlyObjectController::Current();
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->flyObject && fly->flyPoint);
  EXPECT_FALSE(fly->isEffectPlaying());
  EXPECT_TRUE(RoomHelpGenerator::Instance);
  EXPECT_NE(DecorUIHandler::Current(), nullptr);
}

TEST_F(RoomContentTest, EveryRoomTextHasItsKeyInTheSheetInTheTenLanguages) {
  LocalizationManager::Read(LocalizationManager::kFolder);
  const auto& table = LocalizationManager::localised();
  // Keys shared with the game's other texts get their translations with them.
  std::set<std::string> shared;
  for (const StringConstant::Entry& e : StringConstant::Entries()) {
    // Either key of an entry may be null, and a std::string must not be built from a null pointer.
    if (e.key) shared.insert(e.key);
    if (e.key2) shared.insert(e.key2);
  }
  const char* const languages[] = {"English", "Hindi", "French", "Germany", "Japanese",
                                   "Korean",  "Portuguese", "Russian", "Spanish", "Bhasha"};
  for (const DecorConstants::Entry& e : DecorConstants::Entries()) {
    SCOPED_TRACE(e.name);
    for (const char* language : languages) {
      // A shared key is checked in English alone, so a missing translation of it does not fail
      // this test.
      if (shared.count(e.key) && std::string(language) != "English") continue;
      auto lang = table.find(language);
      // Ends the test before the iterator is used, because the end of the map must not be
      // dereferenced.
      ASSERT_NE(lang, table.end()) << language;
      auto text = lang->second.find(e.key);
      ASSERT_NE(text, lang->second.end()) << language;
      EXPECT_FALSE(text->second.empty()) << language;
      EXPECT_EQ(text->second.find('"'), std::string::npos);
      // Placeholders as in English.
      auto count = [](const std::string& s, const std::string& what) {
        size_t n = 0;
        // The search moves on by one character, so matches may overlap: "XXX" holds "XX" twice.
        // Both texts are counted in the same way, which keeps the comparison fair.
        for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
        return n;
      };
      // A translation must keep the placeholders of the English text: with one "XX" in English,
      // none or two in another language fails. The digit 3 is treated alike, so it may not be
      // written out as a word.
      EXPECT_EQ(count(text->second, "XX"), count(e.english, "XX")) << language;
      EXPECT_EQ(count(text->second, "3"), count(e.english, "3")) << language;
    }
    // The English text is the program-start text (sheet cells lose their edge spaces).
    EXPECT_EQ(table.at("English").at(e.key), CsvSheet::Trim(e.english));
  }
}

TEST_F(RoomContentTest, ALanguageChangeReloadsTheRoomTexts) {
  LocalizationManager::Read(LocalizationManager::kFolder);
  LocalizationManager::Language("French");
  // The room texts are static strings, and reloadText fills them for the language chosen above. A
  // key missing from the sheet must not make it throw.
  ASSERT_NO_THROW(DecorConstants::reloadText());
  EXPECT_EQ(DecorConstants::getDecorName(ROOM_DECOR_ID::R1_Chair), "Chaise");
  EXPECT_EQ(DecorConstants::NotEnoughTicket, "Pas assez de tickets !");
  EXPECT_EQ(DecorConstants::R3_Corner_Table, "Plan en L");
  // A key the room shares with the game's other texts takes the same sheet row.
  EXPECT_EQ(DecorConstants::Available, LocalizationManager::localised().at("French").at("Available"));
  // Goes back to the built-in English texts without reading the sheet, although French is still
  // the chosen language.
  DecorConstants::ResetStatics();
  EXPECT_EQ(DecorConstants::R1_Chair, "Chair");
  // The space at the end belongs to the built-in text. The sheet cell loses it, which is why the
  // sheet test compares with a trimmed text.
  EXPECT_EQ(DecorConstants::Decor_Unlock_Messege, "Keep decorating to unlock ");
}

}  // namespace
