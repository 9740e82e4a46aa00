/*
 * Shows one avatar item with its price and sells it for coins or gems. setItemId must come first:
 * it stores the kind and id that BuyPressed later uses. The kind, 0 to 3 for dress, hair, hat and
 * goggles, picks the gallery, the save record, the shop call and the analytics names, so these
 * must keep one order. Purchase makes its checks before it charges, then marks the item owned,
 * tells the shop, saves and reports.
 */
#include "economy/AvatarConfirmationMenu.hpp"

#include <functional>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "economy/CharcterShopManager.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// Both arrays are indexed by kind. Purchase gets that far only with a record found, which RecordOf
// gives for kinds 0 to 3 alone.
const char* const kEventName[4] = {"Outfit", "Hair", "Hat", "Goggle"};
const char* const kScreen[4] = {"OutfitScreen", "HairScreen", "HatScreen", "GoggleScreen"};

void Write(const dw::Ref<dw::Text>& text, const std::string& value) {
  if (!text) return;
  text->text(value);
  text->font(dw::Font(StringConstant::getFont()));
}

// What a purchase needs of a record of any kind.
struct Record {
  AVATAR_PURCHASE_TYPE purchaseType = AVATAR_PURCHASE_TYPE::NONE;
  int price = 0;
  bool found = false;
  bool owned = false;
  // Marks the item as purchased in the save. It is empty when found is false, so test found before
  // calling it.
  std::function<void()> own;
};

// Reduces the four card types to one shape, so that Purchase needs no code per type. A null card
// leaves found false.
template <class Card>
Record From(Card* card) {
  Record r;
  if (!card) return r;
  r.found = true;
  r.purchaseType = card->purchaseType;
  r.price = card->PurchasePrice;
  r.owned = card->Purchased();
  // Holds the plain card pointer, so the record is for use at once and not for keeping.
  r.own = [card] { card->Purchased(true); };
  return r;
}

Record RecordOf(int kind, int id) {
  GAME_DATA::AvatarData& cards = GameData::Instance()->gameData.avatardata;
  switch (kind) {
    case 0: return From(cards.getCard(static_cast<DressIdType>(id)));
    case 1: return From(cards.getCard(static_cast<HairIdType>(id)));
    case 2: return From(cards.getCard(static_cast<HatIdType>(id)));
    case 3: return From(cards.getCard(static_cast<GoggleIdType>(id)));
    default: return {};
  }
}

void SetShown(dw::Transform* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

}  // namespace

void AvatarConfirmationMenu::Start() {
  if (!instance) instance = this;
}

// The type serves both as the popup type and as the kind for RecordOf, so the two numberings must
// agree.
void AvatarConfirmationMenu::setItemId(int type, int id) {
  currentId = id;
  popUpType = static_cast<ConfirmationPopUpType>(type);
  for (auto& g : galleries)
    if (g) g->SetActive(false);
  if (type >= 0 && static_cast<size_t>(type) < galleries.size() && galleries[static_cast<size_t>(type)]) {
    dw::GameObject& gallery = *galleries[static_cast<size_t>(type)];
    gallery.SetActive(true);
    // Shows the child whose position equals the id, so a gallery's children must stand in id
    // order: id 2 shows the third child and hides the rest.
    for (int i = 0; i < gallery.transform().childCount(); ++i) SetShown(gallery.transform().GetChild(i), i == id);
  }
  Write(Tittle, StringConstant::getAvatarTittle(popUpType));
  const Record r = RecordOf(type, id);
  if (upgradePrice) {
    dw::Transform& group = upgradePrice->transform();
    // The purchase type is used as a child position in the price group. An item that was not found
    // gives -1, which matches no child, so no price is shown.
    const int shown = r.found ? static_cast<int>(r.purchaseType) : -1;
    for (int i = 0; i < group.childCount(); ++i) {
      dw::Transform* child = group.GetChild(i);
      SetShown(child, i == shown);
      if (i == shown)
        if (dw::Text* t = child->gameObject().GetComponentInChildren<dw::Text>(true)) t->text(std::to_string(r.price));
    }
  }
  Write(BuyText, StringConstant::Buy);
  Write(InfoText, StringConstant::Do_you_want_Buy);
}

// The popup closes after any attempt, also when the purchase was refused for lack of coins or
// gems.
void AvatarConfirmationMenu::BuyPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  switch (popUpType) {
    case ConfirmationPopUpType::DRESS: PurchaseDress(currentId); break;
    case ConfirmationPopUpType::HAIR: PurchaseHair(currentId); break;
    case ConfirmationPopUpType::HAT: PurchaseHat(currentId); break;
    case ConfirmationPopUpType::GOGGLE: PurchaseGoggle(currentId); break;
    default: break;
  }
  closePressed();
}

void AvatarConfirmationMenu::closePressed() {
  if (GameManager* map = GameManager::Instance.get()) map->CloseAvatarConfirmationPanel();
}

void AvatarConfirmationMenu::PurchaseDress(int id) { Purchase(0, id); }
void AvatarConfirmationMenu::PurchaseHair(int id) { Purchase(1, id); }
void AvatarConfirmationMenu::PurchaseHat(int id) { Purchase(2, id); }
void AvatarConfirmationMenu::PurchaseGoggle(int id) { Purchase(3, id); }

void AvatarConfirmationMenu::Purchase(int kind, int id) {
  const Record r = RecordOf(kind, id);
  if (!r.found) {
    dw::Log::Warning("The outfit confirmation has no item " + std::to_string(id) + " of kind " + std::to_string(kind));
    return;
  }
  // An item already owned is not charged again; this ends quietly, with no log line.
  if (r.owned) return;
  GameData* game = GameData::Instance();
  const bool coins = r.purchaseType == AVATAR_PURCHASE_TYPE::COINS;
  if (!coins && r.purchaseType != AVATAR_PURCHASE_TYPE::GEMS) {
    // Only gem and coin items are confirmed here; anything else is never charged.
    dw::Log::Warning("The outfit confirmation was asked to sell an item that is not sold for gems or coins");
    return;
  }
  if (coins) {
    // The exact price is enough: with a price of 500, 499 coins are refused and 500 are accepted.
    // A refusal returns before anything is taken or marked.
    if (game->COIN() < r.price) {
      game->NotEnoughCoins();
      return;
    }
    game->SubCoins(r.price);
  } else {
    if (game->GEM() < r.price) {
      game->NotEnoughGems();
      return;
    }
    game->SubGems(r.price);
  }
  // Ownership is recorded whether or not a shop is present, so the item does not depend on the
  // shop call below.
  r.own();
  if (CharcterShopManager* shop = CharcterShopManager::instance.get()) {
    switch (kind) {
      case 0: shop->ChangeDress(id, true); break;
      case 1: shop->ChangeHair(id, true); break;
      case 2: shop->ChangeHat(id, true); break;
      // Only kind 3 can arrive here, since other numbers found no record.
      default: shop->ChangeGoggles(id, true); break;
    }
  }
  // Paid for: kept, whatever the shop did with it.
  game->saveData();
  // Reported after the save, so refused purchases, which returned earlier, send no event.
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->AvatarPurchased(kEventName[kind], id);
  analytics->logSinkEvent(coins ? CustomAnalytics::Coins_Key : CustomAnalytics::Gems_Key, r.price, kScreen[kind]);
}

DISHWOLD_COMPONENT(AvatarConfirmationMenu)
    .field("galleries", &AvatarConfirmationMenu::galleries)
    .field("upgradePrice", &AvatarConfirmationMenu::upgradePrice)
    .field("Tittle", &AvatarConfirmationMenu::Tittle)
    .field("InfoText", &AvatarConfirmationMenu::InfoText)
    .field("BuyText", &AvatarConfirmationMenu::BuyText)
    .method("BuyPressed", &AvatarConfirmationMenu::BuyPressed)
    .method("closePressed", &AvatarConfirmationMenu::closePressed);
