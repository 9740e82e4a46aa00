/*
 * Runs the outfit shop on the shipped map, from what a card shows to what a purchase leaves in the
 * save. A press goes to the shop, which previews, wears, asks for a video, orders from the store
 * or opens the confirmation menu; a finished purchase marks the card as owned, wears it, saves,
 * and updates the pictures the figures share. The tests read the cards by canvas path and the rest
 * from the save, the journal, the store double and the log. They first win areas, which unlocks
 * items, and then call OpenShop(), which clears the journal and starts the count of saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringConstant.hpp"
#include "economy/AvatarConfirmationMenu.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/CharcterShopManager.hpp"
#include "economy/ObjectiveLadyScript.hpp"
#include "economy/Purchaser.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "HubFixture.hpp"
#include "support/Tap.hpp"

namespace maptest {
namespace {

constexpr const char* kShop = "Canvas/CharcterShopPanel/Content/";

// The analytics hub, writing down the outfit events.
class OutfitEvents : public Events {
 public:
  // Written as one line that the tests look up whole: buying dress 1 gives "bought Outfit 1".
  void AvatarPurchased(const std::string& kind, int id) override {
    journal->push_back("bought " + kind + " " + std::to_string(id));
  }
  void logSinkEvent(const std::string& key, int value, const std::string& item) override {
    journal->push_back("sink " + key + " " + std::to_string(value) + " " + item);
  }
};

// The shipped map with its outfit shop, the real outfit pictures, and the saves counted.
class OutfitShopScreen : public ShippedHub {
 protected:
  size_t savesBefore = 0;
  // Saves are counted by their line in the log, less those already there when OpenShop() finished.
  int saves() { return static_cast<int>(log().Count("Saved Data") - savesBefore); }
  dw::Ref<AvatarDataManager> pictures;

  void ResetStatics() override {
    ShippedHub::ResetStatics();
    CharcterShopManager::ResetStatics();
    AvatarConfirmationMenu::ResetStatics();
    Purchaser::ResetStatics();
  }
  void SetUp() override {
    ShippedHub::SetUp();
    // The fixture's outfit and analytics objects are removed at once, not at the end of the frame,
    // so they are gone before their replacements are made.
    engine().DestroyImmediate(Find("Outfits"));
    engine().DestroyImmediate(Find("Analytics"));
    Keep<OutfitEvents>("OutfitEvents")->journal = &journal;
    pictures = Keep<AvatarDataManager>("AvatarDataManager");
  }

  // Every area won, so every item is unlocked.
  void UnlockAll() {
    // Goes with the number of areas won: 8 here for areas 0 to 7, and 1 in the test that wins only
    // the first.
    game->cards = 8;
    for (int a = 0; a < 8; ++a) {
      game->WinArea(a);
      for (LEVEL_INFO& level : game->gameData.areas.at(static_cast<size_t>(a)).base().levelInfo)
        level.userCurrentSubLevel = 2;
    }
  }
  // The order matters: other popups are closed before the shop opens, and the journal and the save
  // count are reset last, so that nothing from the opening is charged to the test. A failed ASSERT
  // in here ends this helper only, not the test that called it.
  void OpenShop(int tab = 0) {
    OpenMap();
    // A won save's map may greet with a decorative's purchase popup first.
    if (Map()->DecorativePanelOpen) Map()->CloseDecorativePanel();
    if (Map()->DecorativeListPanelOpen) Map()->CloseDecorativeListPanel();
    Run(0.5);
    // Nor are the won save's reward popups under test here.
    GameRewardDesigner::createPopUp = false;
    GameRewardDesigner::PopUpOpened = false;
    Map()->OpenCharcterShopPanel(false);
    Run(0.6);
    ASSERT_TRUE(Map()->CharcterShopPopOpen);
    if (tab) Shop()->SetPanel(tab);
    journal.clear();
    savesBefore = log().Count("Saved Data");
  }
  CharcterShopManager* Shop() { return CharcterShopManager::instance.get(); }
  std::string Card(int tab, int id, const std::string& part) {
    return std::string(kShop) + "Page" + std::to_string(tab) + "/Cards/Card" + std::to_string(id) + "/" + part;
  }
  std::string Status(int tab, int id) { return TextOf(Card(tab, id, "Status/Text")); }
  // The price child shown and its text, or "" when the price group is hidden.
  std::string Price(int tab, int id) {
    if (!Active(Card(tab, id, "Price"))) return "";
    // The first active kind is taken and joined to its text, as in "Gems 30". A group that is
    // shown with no kind active gives "?", which no test expects and so fails plainly.
    for (const char* kind : {"Gems", "Coins", "Video", "Store", "Task"})
      if (Active(Card(tab, id, std::string("Price/") + kind)))
        return std::string(kind) + " " + TextOf(Card(tab, id, std::string("Price/") + kind + "/Text"));
    return "?";
  }
  std::string Label(int tab, int id) {
    // The worn label is looked at first, then the use button, whose text also serves for locked
    // cards. A card that shows neither gives an empty string.
    if (Active(Card(tab, id, "Wearing"))) return TextOf(Card(tab, id, "Wearing"));
    if (Active(Card(tab, id, "Use"))) return TextOf(Card(tab, id, "Use/Text"));
    return "";
  }
  GAME_DATA& Save() { return game->gameData; }
  static HatIdType Hat(int id) { return static_cast<HatIdType>(id); }
  // The button's own click, as its press gives it (a won save's reward popups may lie over the map).
  void Press(const std::string& path) {
    dw::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_NE(o->GetComponent<dw::Button>(), nullptr) << path;
    o->GetComponent<dw::Button>()->Press();
    Step(kDt);
  }
  void Gems(double amount) {
    // Empties the balance first, so the amount is exact whatever the save began with.
    game->SubGems(game->GEM());
    game->AddGems(amount);
  }
  static bool Has(const Journal& j, const std::string& entry) {
    return std::find(j.begin(), j.end(), entry) != j.end();
  }
};

TEST_F(OutfitShopScreen, CardsShowDefaultLockedForSaleAndWornStates) {
  // With a single area won, the same page shows items of an open area beside items of a locked
  // one.
  game->cards = 1;
  game->WinArea(0);  // the first area's items only
  OpenShop();
  // Dress 0: owned from the start, worn, ticked, "Default".
  EXPECT_EQ(Status(0, 0), StringConstant::Default);
  EXPECT_EQ(Label(0, 0), StringConstant::Wearing);
  EXPECT_TRUE(Active(Card(0, 0, "Tick")));
  // Dress 1: the first area's, for 30 gems.
  EXPECT_EQ(Price(0, 1), "Gems 30");
  EXPECT_EQ(Status(0, 1), StringConstant::Unlimited);
  EXPECT_FALSE(Active(Card(0, 1, "Tick")));
  // Dress 2: the second area's, locked under its title, its picture grey.
  EXPECT_EQ(Status(0, 2), StringConstant::getAreaTittle(1));
  EXPECT_EQ(Label(0, 2), StringConstant::Locked);
  EXPECT_EQ(Price(0, 2), "");
  auto* art = Find(Card(0, 2, "Picture/Top"))->GetComponent<dw::Image>();
  EXPECT_TRUE(art->material() && art->material()->grayscale());
  // Its presses change nothing.
  Shop()->SelectDress(2);
  // Both ways in are tried, the preview and the wearing. Neither may move the selection, change
  // the save or write it.
  Shop()->ChangeDress(2);
  EXPECT_EQ(Shop()->SelectedDressId, 0);
  EXPECT_EQ(Save().DressId, DressIdType::DEFAULT);
  EXPECT_EQ(saves(), 0);
  // Hair 0 is owned as well; with no hat on, no hat card is ticked.
  Shop()->SetPanel(1);
  EXPECT_EQ(Label(1, 0), StringConstant::Wearing);
  Shop()->SetPanel(2);
  // With no hat worn, the empty id must not match any card, the one with id 0 included.
  for (int i = 0; i < 19; ++i) EXPECT_FALSE(Active(Card(2, i, "Tick"))) << i;
}

TEST_F(OutfitShopScreen, AFirstTimeItemAsksForAVideoWhateverItsPurchaseKinds) {
  UnlockAll();
  ads->video = true;
  OpenShop();
  // Dress 3 is sold for gems after a first free use earned by video.
  ASSERT_FALSE(Save().avatardata.getCard(DressIdType::Dress_Id3)->FirstTimeUssageCompleted());
  EXPECT_EQ(Price(0, 3), "Video " + StringConstant::Watch);
  EXPECT_EQ(Status(0, 3), StringConstant::One_Time_Use);
  // More than enough gems, so a wrong turn into the gem purchase would open the confirmation or
  // lower the balance, and both are checked below.
  Gems(1000);
  Press(Card(0, 3, "Price/Video"));
  // The last number is the dress id, which the reward needs in order to know what to grant when
  // the video ends.
  EXPECT_TRUE(Has(journal, "reward 6 3 from CharcterShopPanel"));
  EXPECT_TRUE(Has(journal, "video AvatarScreen"));
  EXPECT_FALSE(Map()->AvatarConfirmationPanelOpen);
  EXPECT_EQ(game->GEM(), 1000);
  // Without a video, a toast and nothing else.
  ads->video = false;
  journal.clear();
  Shop()->PurchaseDress(3);
  EXPECT_FALSE(Has(journal, "video AvatarScreen"));
}

TEST_F(OutfitShopScreen, ExactlyThePriceInGemsConfirmsAndBuyingLeavesNothing) {
  UnlockAll();
  OpenShop();
  const int price = Save().avatardata.getCard(DressIdType::Dress_Id1)->PurchasePrice;
  // One gem short of the price: no confirmation may open. With the exact price, further down, it
  // must, so the comparison lets an equal balance through.
  Gems(price - 1);
  Shop()->PurchaseDress(1);
  Run(0.5);
  EXPECT_FALSE(Map()->AvatarConfirmationPanelOpen);
  EXPECT_TRUE(Map()->ShopPopOpen);  // the gem page
  Map()->CloseShopPanel();
  Run(0.5);
  Gems(price);
  Shop()->PurchaseDress(1);
  Run(0.5);
  ASSERT_TRUE(Map()->AvatarConfirmationPanelOpen);
  const std::string confirm = "Canvas/AvatarConfirmationPanel/Content/";
  EXPECT_TRUE(Active(confirm + "Item/Dresses/Item1"));
  EXPECT_EQ(TextOf(confirm + "Price/Gems/Text"), std::to_string(price));
  EXPECT_EQ(TextOf(confirm + "Title"), StringConstant::Atire);
  Press(confirm + "Buy");
  Run(0.5);
  // The price is taken once and to the last gem; a second charge or a wrong amount would show
  // here.
  EXPECT_EQ(game->GEM(), 0);
  EXPECT_TRUE(Save().avatardata.getCard(DressIdType::Dress_Id1)->Purchased());
  EXPECT_EQ(Save().DressId, DressIdType::Dress_Id1);
  EXPECT_GE(saves(), 1);
  EXPECT_TRUE(Has(journal, "bought Outfit 1"));
  EXPECT_TRUE(Has(journal, "sink Gems " + std::to_string(price) + " OutfitScreen"));
  EXPECT_FALSE(Map()->AvatarConfirmationPanelOpen);
  EXPECT_EQ(Label(0, 1), StringConstant::Wearing);
  // The figures' shared pictures wear it.
  EXPECT_EQ(pictures->selectedCharacterSprite.upperBody.name, "Outfit/Dress 1 upperBody");
}

TEST_F(OutfitShopScreen, BuyWithTheBalanceFallenSinceSendsToEarnMoreAndStillCloses) {
  UnlockAll();
  OpenShop();
  const int price = Save().avatardata.getCard(Hat(2))->PurchasePrice;
  Save().avatardata.getCard(Hat(2))->FirstTimeUsedCount = 1;  // past its first free use
  ASSERT_EQ(Save().avatardata.getCard(Hat(2))->purchaseType, AVATAR_PURCHASE_TYPE::COINS);
  game->AddCoins(price);
  Shop()->PurchaseHat(2);
  Run(0.5);
  ASSERT_TRUE(Map()->AvatarConfirmationPanelOpen);
  // Leaves exactly one coin less than the price while the menu is open. With a price of 300 and a
  // balance of 500, 201 are taken and 299 remain.
  game->SubCoins(game->COIN() - (price - 1));
  // The balance is compared again at this press; trusting the check that opened the menu would
  // sell the hat below its price.
  AvatarConfirmationMenu::instance->BuyPressed();
  Run(0.5);
  EXPECT_FALSE(Map()->AvatarConfirmationPanelOpen);
  // The coin page, or the alert that tells how to earn coins while the coin shop is off.
  EXPECT_TRUE(Map()->ShopPopOpen || Map()->AlertPopOpen);
  EXPECT_FALSE(Save().avatardata.getCard(Hat(2))->Purchased());
  // The refused purchase has taken nothing: the balance is what the test left.
  EXPECT_EQ(game->COIN(), price - 1);
  EXPECT_EQ(Save().HatId, HatIdType::NONE);
  // Either of the two may be open at this point, so both are closed before the gem half begins.
  Map()->CloseAlertPanel();
  Map()->CloseShopPanel();
  Run(0.5);
  // Gems: the gem page.
  const int gems = Save().avatardata.getCard(DressIdType::Dress_Id1)->PurchasePrice;
  Gems(gems);
  Shop()->PurchaseDress(1);
  Run(0.5);
  ASSERT_TRUE(Map()->AvatarConfirmationPanelOpen);
  Gems(gems - 1);
  AvatarConfirmationMenu::instance->BuyPressed();
  Run(0.5);
  EXPECT_FALSE(Map()->AvatarConfirmationPanelOpen);
  EXPECT_TRUE(Map()->ShopPopOpen);
  EXPECT_FALSE(Save().avatardata.getCard(DressIdType::Dress_Id1)->Purchased());
  EXPECT_EQ(game->GEM(), gems - 1);
}

TEST_F(OutfitShopScreen, StoreDressesBuyTheirProductsAndTheGrantOwnsAndWears) {
  UnlockAll();
  OpenShop();
  // Dress id and the store product that sells it. The mapping is the shop's own, and the price and
  // the purchase key are then looked up by the product's number.
  const std::pair<int, int> dresses[] = {{2, 7}, {4, 14}, {5, 15}};
  for (auto [dress, product] : dresses) {
    SCOPED_TRACE(dress);
    EXPECT_EQ(CharcterShopManager::getDressPurchaseId(dress), product);
    EXPECT_EQ(Price(0, dress), "Store " + Purchaser::Instance()->getProdcut(product).price);
    const size_t before = platform->store->bought.size();
    Shop()->PurchaseDress(dress);
    // One press places one order. The store double answers within the call, so the grant can be
    // checked straight away without running any frames.
    ASSERT_EQ(platform->store->bought.size(), before + 1);
    EXPECT_EQ(platform->store->bought.back(), Purchaser::Instance()->getProdcut(product).purchaseKey);
    EXPECT_TRUE(Save().avatardata.getCard(static_cast<DressIdType>(dress))->Purchased());
    EXPECT_EQ(static_cast<int>(Save().DressId), dress);
    EXPECT_TRUE(Has(journal, "bought Outfit " + std::to_string(dress)));
  }
  // Any other product changes nothing.
  Shop()->OnCharacterPurchase(3);
  // Product 3 belongs to no dress, so the last dress bought in the loop stays on.
  EXPECT_EQ(Save().DressId, DressIdType::Dress_Id5);
}

TEST_F(OutfitShopScreen, AStoreDressWithNoProductShowsNoPriceAndItsPressOnlyClicks) {
  UnlockAll();
  Save().avatardata.getCard(DressIdType::Dress_Id3)->purchaseType = AVATAR_PURCHASE_TYPE::IAP;
  // The first-use offer is taken off as well, since otherwise the card would ask for a video and
  // never come to the store.
  Save().avatardata.getCard(DressIdType::Dress_Id3)->FirstpurchaseType = AVATAR_PURCHASE_TYPE::NONE;
  OpenShop();
  EXPECT_EQ(CharcterShopManager::getDressPurchaseId(3), -1);
  EXPECT_EQ(Price(0, 3), "");
  sounds->played.clear();
  Shop()->PurchaseDress(3);
  EXPECT_TRUE(platform->store->bought.empty());
  // The button's sound shows that the press arrived; the empty order list shows that it stopped
  // there.
  EXPECT_EQ(sounds->played, std::vector<SoundId>{SoundId::BUTTON_PRESS_SOUND});
}

TEST_F(OutfitShopScreen, AVideoGrantInTheFirstTimePhaseIsWornThenTakenBackAtTheNextLevelStart) {
  UnlockAll();
  OpenShop(2);
  GAME_DATA::HatData* hat = Save().avatardata.getCard(Hat(2));
  ASSERT_FALSE(hat->FirstTimeUssageCompleted());
  Shop()->OnHatVideoWatch(2);
  EXPECT_TRUE(hat->Purchased());
  EXPECT_EQ(Save().HatId, Hat(2));
  // Wearing the hat does not use it up: the count is still 0 after the grant and becomes 1 at the
  // level start below, where the hat is also taken back.
  EXPECT_EQ(hat->FirstTimeUsedCount, 0);
  EXPECT_GE(saves(), 1);
  EXPECT_TRUE(Has(journal, "bought Hat 2"));
  EXPECT_EQ(pictures->selectedCharacterSprite.hatObj.name, "Outfit/Hat 2");
  Map()->GameManager::CheckAvatarConditions();
  EXPECT_FALSE(hat->Purchased());
  EXPECT_EQ(Save().HatId, HatIdType::NONE);
  EXPECT_EQ(hat->FirstTimeUsedCount, 1);
}

TEST_F(OutfitShopScreen, PressingThePreviewOfTheHatOnTheFigureTakesItOffEvenWhenAnotherIsWorn) {
  UnlockAll();
  Save().avatardata.getCard(Hat(1))->Purchased(true);
  Save().avatardata.getCard(Hat(3))->Purchased(true);
  Save().HatId = Hat(1);
  OpenShop(2);
  // Opening the page takes the worn hat as the selected one, so the first press on hat 3 counts as
  // a new choice and not as a repeat.
  EXPECT_EQ(Shop()->currentSelectedHat, 1);
  Shop()->SelectHat(3);  // previewed, not worn
  EXPECT_EQ(Shop()->SelectedHatId, 3);
  EXPECT_EQ(Save().HatId, Hat(1));
  EXPECT_EQ(saves(), 0);
  Shop()->SelectHat(3);  // the same again: off
  EXPECT_EQ(Shop()->SelectedHatId, -1);
  EXPECT_EQ(Save().HatId, HatIdType::NONE);
  // The one save comes from taking the hat off; the preview before it wrote nothing.
  EXPECT_EQ(saves(), 1);
  EXPECT_FALSE(Find(std::string(kShop) + "Preview/Figure/hatObj")->GetComponent<dw::Image>()->enabled());
  EXPECT_EQ(pictures->selectedCharacterSprite.hatObj.name, "");
}

TEST_F(OutfitShopScreen, ThePreviewClapsOnAnOddDrawAndWavesOnAnEvenOne) {
  UnlockAll();
  OpenShop();
  for (int draw : {1, 2, 999, 0}) {
    const bool odd = draw % 2 == 1;
    // Queues the number the shop will draw next, so the choice between the two actions is fixed
    // for each round.
    random().PushInt(draw);
    // Gives dress 1, 0, 1, 0 over the four rounds, so no round selects the dress already on the
    // figure.
    Shop()->SelectDress(draw % 2);
    Step(kDt);
    Step(kDt);
    EXPECT_TRUE(Active(std::string(kShop) + (odd ? "Preview/Figure/ClapBurst" : "Preview/Figure/HiWave"))) << draw;
    Run(1.2);  // the action's end sets "ChefAction" back and the figure idles
    EXPECT_EQ(Shop()->CharacterAnimator->GetInteger("ChefAction"), 0);
    EXPECT_FALSE(Active(std::string(kShop) + "Preview/Figure/ClapBurst"));
    EXPECT_FALSE(Active(std::string(kShop) + "Preview/Figure/HiWave"));
  }
}

TEST_F(OutfitShopScreen, IdsOfOtherContentWearTheDefaultAndAreNeverReadOutOfRange) {
  UnlockAll();
  OpenShop();
  // Far beyond the nine dresses; the selection falls back to dress 0.
  Shop()->ChangeDress(40, true);
  EXPECT_EQ(Shop()->SelectedDressId, 0);
  Shop()->ChangeHat(99, true);
  EXPECT_EQ(Shop()->SelectedHatId, -1);
  // Each id lies outside its list: 12 of 9 dresses, a negative hair, 30 of 19 hats, and 7 of 7
  // goggles, the first past the end since they run from 0 to 6. Dress and hair fall back to item
  // 0, while hat and goggles are left empty.
  pictures->ChangeDress(static_cast<DressIdType>(12), static_cast<HairIdType>(-3), static_cast<HatIdType>(30),
                        static_cast<GoggleIdType>(7));
  const SelectedCharacterSprite& s = pictures->selectedCharacterSprite;
  EXPECT_EQ(s.upperBody.name, "Outfit/Dress 0 upperBody");
  EXPECT_EQ(s.frontHair.name, "Outfit/Hair 0 front");
  EXPECT_EQ(s.hatObj.name, "");
  EXPECT_EQ(s.googlesObj.name, "");
}

}  // namespace
}  // namespace maptest
