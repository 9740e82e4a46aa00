/*
 * Checks the outfit pictures from the shipped table to the figures that wear them. The manager
 * turns four item ids into a shared set of part sprites, either on a direct call or from the save
 * once that has loaded, and the objective figure copies this set into its own images. The later
 * tests need no engine: they read the built content directly and check that the pictures exist,
 * that a misshapen table is refused, that the chef's clips end with their event, and that the
 * items can be obtained.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/CoreFixture.hpp"
#include "data/GameData.hpp"
#include "data/GameDataConfig.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/ObjectiveLadyScript.hpp"
#include "engine/BuildPaths.hpp"
#include "engine/Content.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

// The save facade of a new game that reads no file.
class Unread : public GameData {
 public:
  // Left empty so that placing the facade loads nothing; a test fills the save by hand and raises
  // the loaded flag when it chooses.
  void Start() override {}
};

class OutfitPictures : public CoreFixture {
 protected:
  // These classes keep static state that outlives a test in the same process, so it is cleared
  // after the base fixture's own.
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    AvatarDataManager::ResetStatics();
    CharcterShopManager::ResetStatics();
    GameData::ResetStatics();
  }
  void SetUp() override { StartEngine(); }
  // The manager with the shipped pictures.
  AvatarDataManager* Pictures() { return Place<AvatarDataManager>("AvatarDataManager"); }
};

TEST_F(OutfitPictures, ASkirtAndABackPartAreWornOnlyWithTheirItems) {
  AvatarDataManager* m = Pictures();
  ASSERT_EQ(m->changeDressVariable.size(), 9u);
  int skirted = -1, plain = -1, backed = -1, short_ = -1;
  // The conditional picks which variable is assigned, so after the loops each one holds the last
  // index of its kind, or -1 if there was none. No dress or hair number is then fixed here, and
  // the table may be reordered.
  for (int i = 0; i < 9; ++i) (m->changeDressVariable[static_cast<size_t>(i)].isSkirtsTrue ? skirted : plain) = i;
  for (int i = 0; i < 15; ++i) (m->changeHairVariables[static_cast<size_t>(i)].isbackHairTrue ? backed : short_) = i;
  ASSERT_TRUE(skirted >= 0 && plain >= 0 && backed >= 0 && short_ >= 0);
  // A reference, so the checks after each change read the manager's present pictures and not a
  // copy.
  const SelectedCharacterSprite& s = m->selectedCharacterSprite;
  m->ChangeDress(static_cast<DressIdType>(skirted), static_cast<HairIdType>(backed), static_cast<HatIdType>(3),
                 static_cast<GoggleIdType>(2));
  EXPECT_FALSE(s.skirts.name.empty());
  EXPECT_FALSE(s.backHair.name.empty());
  EXPECT_EQ(s.hatObj.name, "Outfit/Hat 3");
  EXPECT_EQ(s.googlesObj.name, "Outfit/Goggles 2");
  // Comes after an outfit that filled all four optional parts, so the empty names show that old
  // pictures are cleared and not merely left unset.
  m->ChangeDress(static_cast<DressIdType>(plain), static_cast<HairIdType>(short_), HatIdType::NONE, GoggleIdType::NONE);
  EXPECT_EQ(s.skirts.name, "");
  EXPECT_EQ(s.backHair.name, "");
  EXPECT_EQ(s.hatObj.name, "");
  EXPECT_EQ(s.googlesObj.name, "");
  EXPECT_EQ(s.upperBody.name, "Outfit/Dress " + std::to_string(plain) + " upperBody");
  // The default outfit: dress 0 and hair 0 only.
  m->ChangeDress(DressIdType::DEFAULT, HairIdType::DEFAULT, HatIdType::NONE, GoggleIdType::NONE);
  EXPECT_EQ(s.leftLegFeet2.name, "Outfit/Dress 0 leftLegFeet2");
  EXPECT_EQ(s.frontHair.name, "Outfit/Hair 0 front");
}

TEST_F(OutfitPictures, TheManagerWearsTheSavedOutfitOnceTheSaveHasLoaded) {
  GameData* game = Place<Unread>("GameData");
  game->gameData.DressId = DressIdType::Dress_Id4;
  game->gameData.HatId = static_cast<HatIdType>(7);
  AvatarDataManager* m = Pictures();
  // Two frames pass with the outfit already in the save but the loaded flag still down; the
  // manager has to keep waiting and not wear what it finds.
  Step(0.05);
  Step(0.05);
  EXPECT_EQ(m->selectedCharacterSprite.upperBody.name, "");  // the save not read yet
  GameData::loadedGameData = true;
  Step(0.05);
  Step(0.05);
  EXPECT_EQ(m->selectedCharacterSprite.upperBody.name, "Outfit/Dress 4 upperBody");
  EXPECT_EQ(m->selectedCharacterSprite.hatObj.name, "Outfit/Hat 7");
}

TEST_F(OutfitPictures, TheObjectiveFigureCopiesTheWornOutfitAndEmptiesWhatIsNotWorn) {
  AvatarDataManager* m = Pictures();
  m->ChangeDress(DressIdType::Dress_Id2, HairIdType::Hair_Id1, static_cast<HatIdType>(5), GoggleIdType::NONE);
  dw::GameObject* figure = engine().CreateGameObject("Figure");
  // Inactive while it is being built, so the script first shows with all 18 images in place.
  figure->SetActive(false);
  ObjectiveLadyScript* lady = figure->AddComponent<ObjectiveLadyScript>();
  // The order is a contract: index p must mean the same part here, in kChefPartNames and in
  // PartOf(), or the comparison below would set one part against another.
  dw::Ref<dw::Image>* parts[18] = {&lady->upperBody,     &lady->lowerBody,     &lady->leftHandUpper,
                                   &lady->leftHandLower, &lady->rightHandUpper, &lady->rightHandLower,
                                   &lady->rightLegUpper, &lady->rightLegLower, &lady->rightLegFeet,
                                   &lady->leftLegUpper,  &lady->leftLegLower,  &lady->leftLegFeet,
                                   &lady->leftLegFeet2,  &lady->skirts,        &lady->frontHair,
                                   &lady->backHair,      &lady->hatObj,        &lady->googlesObj};
  for (int p = 0; p < 18; ++p) {
    dw::GameObject* o = engine().CreateGameObject(kChefPartNames[p]);
    o->transform().SetParent(&figure->transform());
    dw::Image* image = o->AddComponent<dw::Image>();
    // A leftover picture on every part, so a part that is not worn passes only if the copy really
    // empties it.
    image->SetSprite("stale");
    *parts[p] = image;
  }
  figure->SetActive(true);  // the panel shows
  Step(0.05);
  for (int p = 0; p < 18; ++p) {
    SCOPED_TRACE(kChefPartNames[p]);
    const dw::Sprite& worn = PartOf(m->selectedCharacterSprite, p);
    EXPECT_EQ(parts[p]->get()->sprite().name, worn.name);
    // An image without a picture is switched off as well as emptied; the goggles, not worn here,
    // are the sure example.
    EXPECT_EQ(parts[p]->get()->enabled(), !worn.name.empty());
  }
  EXPECT_EQ(lady->hatObj->sprite().name, "Outfit/Hat 5");
  EXPECT_FALSE(lady->googlesObj->enabled());
}

TEST(OutfitContent, EveryPictureHasAFileAndTheTableChecksItsShape) {
  dw::Content content(dw::BuiltContentDir());
  AvatarDataManager m;
  ASSERT_NO_THROW(AvatarDataManager::Parse(*content.ReadJson(AvatarDataManager::kTable), m));
  // A set, so a picture used by several items is looked up once.
  std::set<std::string> names;
  for (const auto& d : m.changeDressVariable) {
    // All 14 parts of a dress. Empty names are passed over, as a dress without a skirt has no
    // picture for it.
    for (const dw::Sprite* p : {&d.upperBody, &d.lowerBody, &d.leftHandUpper, &d.leftHandLower, &d.rightHandUpper,
                                &d.rightHandLower, &d.rightLegUpper, &d.rightLegLower, &d.rightLegFeet,
                                &d.leftLegUpper, &d.leftLegLower, &d.leftLegFeet, &d.leftLegFeet2, &d.skirts})
      if (!p->name.empty()) names.insert(p->name);
  }
  for (const auto& h : m.changeHairVariables) {
    names.insert(h.frontHair.name);
    if (h.isbackHairTrue) names.insert(h.backHair.name);
  }
  for (const auto& s : m.changeHatVariables) names.insert(s.name);
  for (const auto& s : m.changeGogglesVariable) names.insert(s.name);
  for (const std::string& n : names) EXPECT_TRUE(content.Exists("sprites/" + n + ".svg")) << n;
  // A table of other shape is refused with the entry named.
  dw::Json bad = *content.ReadJson(AvatarDataManager::kTable);
  // One hat fewer makes the list too short. The error must name the list, so that whoever edits
  // the table knows where to look.
  bad["changeHatVariables"].erase(0);
  try {
    AvatarDataManager::Parse(bad, m);
    ADD_FAILURE() << "a short hat list was taken";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("changeHatVariables"), std::string::npos) << e.what();
  }
  // A fresh copy, so the missing flag of the third dress is the only thing wrong and must cause
  // the refusal by itself.
  bad = *content.ReadJson(AvatarDataManager::kTable);
  bad["changeDressVariable"][2].erase("isSkirtsTrue");
  EXPECT_THROW(AvatarDataManager::Parse(bad, m), std::exception);
}

TEST(OutfitContent, TheShopChefClapsWavesAndEndsItsActionWithTheEvent) {
  dw::Content content(dw::BuiltContentDir());
  const dw::Json& anim = *content.ReadJson("anim/OutfitChef.json");
  EXPECT_EQ(anim["parameters"]["Clap"], "trigger");
  EXPECT_EQ(anim["parameters"]["Hi"], "trigger");
  EXPECT_EQ(anim["parameters"]["ChefAction"], "int");
  for (const char* state : {"Clap", "Hi"}) {
    SCOPED_TRACE(state);
    const dw::Json& s = anim["states"][state];
    ASSERT_TRUE(s.contains("events"));
    EXPECT_EQ(s["events"].back()["method"], "OnActionAnimOver");
    // The closing event is the last one and sits exactly at the clip's length, so the action is
    // reported over when the whole movement has played and not before.
    EXPECT_DOUBLE_EQ(s["events"].back()["time"].get<double>(), s["length"].get<double>());
  }
}

// Every item can be obtained: the defaults are owned, the store sells only
// dresses 2, 4 and 5 (the ones with products), and nothing waits for a task.
TEST(OutfitContent, EveryItemCanBeObtained) {
  dw::Content content(dw::BuiltContentDir());
  const dw::Json& config = *content.ReadJson("tables/GameDataConfig.json");
  const dw::Json& avatar = config["gameData"]["avatardata"];
  // The expected lengths also guard the loop: an empty list would otherwise pass without one item
  // being checked.
  const std::pair<const char*, size_t> lists[] = {{"DressList", 9}, {"HairList", 15}, {"HatList", 19}, {"GoggleList", 7}};
  for (auto [list, count] : lists) {
    ASSERT_EQ(avatar[list].size(), count) << list;
    for (const dw::Json& item : avatar[list]) {
      const int id = item["id"].get<int>();
      SCOPED_TRACE(std::string(list) + " " + std::to_string(id));
      // A missing entry reads as -1, the same as none, so an item that leaves its purchase kind
      // out fails below unless it is a default.
      const int buy = item.value("purchaseType", -1);
      const int first = item.value("FirstpurchaseType", -1);
      // Only dress 0 and hair 0 are defaults; hat 0 and goggles 0 are ordinary items and must be
      // for sale.
      const bool isDefault = id == 0 && (std::string(list) == "DressList" || std::string(list) == "HairList");
      if (isDefault) {
        EXPECT_EQ(buy, -1);
        continue;
      }
      EXPECT_TRUE(buy >= 0 && buy <= 3) << "bought " << buy;
      EXPECT_NE(first, 4);
      const bool store = std::string(list) == "DressList" && (id == 2 || id == 4 || id == 5);
      // Checked both ways: the three store dresses must have kind 3, and no other item may have
      // it.
      EXPECT_EQ(buy == 3, store);
      if (store) EXPECT_NE(CharcterShopManager::getDressPurchaseId(id), -1);
      // Kinds 0 and 1 are paid from a balance, so a price of zero or a missing one would give the
      // item away.
      if (buy == 0 || buy == 1) EXPECT_GT(item.value("PurchasePrice", 0), 0);
      if (first != -1) {
        EXPECT_EQ(first, 2);
        // A first-use offer needs at least one use, or it would be over before it began.
        EXPECT_GE(item.value("FirstTimeMaxUsageCount", 0), 1);
      }
    }
  }
}

}  // namespace
