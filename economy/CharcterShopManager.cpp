/*
 * Runs the outfit shop: four tabs of cards for dresses, hair, hats and goggles, a large figure
 * that previews the pressed item, and the ways to buy one. A press goes through a Change method,
 * which checks the id, redraws the figure, and writes the worn id to the save only if the item is
 * owned and is to be set. Buy sends a purchase to the confirmation panel, the store or a rewarded
 * video, and the video and store grants come back through the OnVideoWatch methods and
 * OnCharacterPurchase. The Selected ids hold the preview, while the ids in the save hold what is
 * worn, and the two may differ. The save must be loaded before the shop is used.
 */
#include "economy/CharcterShopManager.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/PanelParts.hpp"
#include "map/Toaster.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// The values are also the tab numbers, the positions in the name and reward lists below, and the
// kind passed to the confirmation panel, so they cannot be reordered alone.
enum Kind : int { DRESS = 0, HAIR = 1, HAT = 2, GOGGLE = 3 };
const char* const kEventName[4] = {"Outfit", "Hair", "Hat", "Goggle"};
const char* const kKindName[4] = {"dress", "hair style", "hat", "goggles"};

// What the shop reads of one item record, whatever its kind.
struct Item {
  // ItemOf sets at most one of these four pointers together with its counterpart below, and both
  // point to the same record. The first group gives Read the fields the kinds have in common; the
  // second group is used for ownership.
  GAME_DATA::AvatarItem<DressIdType>* dress = nullptr;
  GAME_DATA::AvatarItem<HairIdType>* hair = nullptr;
  GAME_DATA::AvatarItem<HatIdType>* hat = nullptr;
  GAME_DATA::AvatarItem<GoggleIdType>* goggle = nullptr;
  GAME_DATA::DressData* dressData = nullptr;
  GAME_DATA::HairData* hairData = nullptr;
  GAME_DATA::HatData* hatData = nullptr;
  GAME_DATA::GoggleData* goggleData = nullptr;

  // False when the save has no record for the id. Test it before Unlocked, FirstPhase or any other
  // method built on Read.
  explicit operator bool() const { return dress || hair || hat || goggle; }
  template <class F>
  auto Read(F f) const {
    // Falls through to the goggles without a test, so an empty Item would dereference a null
    // pointer here. The function passed in must return the same type for all four kinds of record.
    if (dress) return f(*dress);
    if (hair) return f(*hair);
    if (hat) return f(*hat);
    return f(*goggle);
  }
  // The default dress and hair are the player's from the start: never shown locked.
  bool Unlocked() const {
    if (dress && dress->id == DressIdType::DEFAULT) return true;
    if (hair && hair->id == HairIdType::DEFAULT) return true;
    return Read([](const auto& r) { return r.IsUnlocked(); });
  }
  // True until the first use is completed. During this phase the card offers a video, whatever the
  // regular purchase type says.
  bool FirstPhase() const {
    return Read([](const auto& r) { return !r.FirstTimeUssageCompleted(); });
  }
  AVATAR_PURCHASE_TYPE purchaseType() const {
    return Read([](const auto& r) { return r.purchaseType; });
  }
  AVATAR_PURCHASE_TYPE FirstpurchaseType() const {
    return Read([](const auto& r) { return r.FirstpurchaseType; });
  }
  AVATAR_USAGE_TYPE usageType() const {
    return Read([](const auto& r) { return r.usageType; });
  }
  int Price() const {
    return Read([](const auto& r) { return r.PurchasePrice; });
  }
  std::string UnlockedTittle() const {
    return Read([](const auto& r) { return r.UnlockedTittle(); });
  }
  // Dress 0 and hair 0 are always owned.
  bool Owned() const {
    // Unlike the methods built on Read, this one accepts an empty Item and answers false.
    if (dressData) return dressData->Purchased();
    if (hairData) return hairData->Purchased();
    if (hatData) return hatData->Purchased();
    return goggleData && goggleData->Purchased();
  }
  // Marks the record only. The callers still have to put the item on the figure and save.
  void Own() const {
    if (dressData) dressData->Purchased(true);
    if (hairData) hairData->Purchased(true);
    if (hatData) hatData->Purchased(true);
    if (goggleData) goggleData->Purchased(true);
  }
};

// Returns a reference, so what Wear and Own change is the live game data; writing it out is the
// separate saveData call.
GAME_DATA& Save() { return GameData::Instance()->gameData; }

// The cast to the kind's id type picks the matching getCard. A null result is kept as null in both
// pointers, which makes the Item test false.
Item ItemOf(int kind, int id) {
  Item it;
  GAME_DATA::AvatarData& cards = Save().avatardata;
  switch (kind) {
    case DRESS:
      it.dressData = cards.getCard(static_cast<DressIdType>(id));
      it.dress = it.dressData;
      break;
    case HAIR:
      it.hairData = cards.getCard(static_cast<HairIdType>(id));
      it.hair = it.hairData;
      break;
    case HAT:
      it.hatData = cards.getCard(static_cast<HatIdType>(id));
      it.hat = it.hatData;
      break;
    default:
      it.goggleData = cards.getCard(static_cast<GoggleIdType>(id));
      it.goggle = it.goggleData;
      break;
  }
  return it;
}

// Hats and goggles can give -1, which means that none is worn.
int WornId(int kind) {
  const GAME_DATA& g = Save();
  switch (kind) {
    case DRESS: return static_cast<int>(g.DressId);
    case HAIR: return static_cast<int>(g.HairId);
    case HAT: return static_cast<int>(g.HatId);
    default: return static_cast<int>(g.GoggleId);
  }
}
// Changes only the id in memory. Callers follow it with ApplyWorn, which reads that id back, and
// then with saveData.
void Wear(int kind, int id) {
  GAME_DATA& g = Save();
  switch (kind) {
    case DRESS: g.DressId = static_cast<DressIdType>(id); break;
    case HAIR: g.HairId = static_cast<HairIdType>(id); break;
    case HAT: g.HatId = static_cast<HatIdType>(id); break;
    default: g.GoggleId = static_cast<GoggleIdType>(id); break;
  }
}

// An id with no record or no pictures (a save of other content): the kind's default.
int Checked(int kind, int id) {
  // Only hats and goggles can be left off, so -1 is a valid choice for them, while for a dress or
  // hair style it ends at the default, 0.
  const bool none = kind == HAT || kind == GOGGLE;
  if (none && id == -1) return -1;
  AvatarDataManager* pictures = AvatarDataManager::Instance.get();
  // Without the outfit manager there are no pictures to judge by, so the record alone decides.
  bool drawn = true;
  if (pictures) {
    drawn = kind == DRESS  ? pictures->Dress(id) != nullptr
            : kind == HAIR ? pictures->Hair(id) != nullptr
            : kind == HAT  ? pictures->Hat(id) != nullptr
                           : pictures->Goggles(id) != nullptr;
  }
  // Both a record and a picture are needed. With 19 hat pictures, hat 25 becomes -1; with 9 dress
  // pictures, dress 12 becomes 0.
  if (ItemOf(kind, id) && drawn) return id;
  const int fallback = none ? -1 : 0;
  dw::Log::Once(dw::LogLevel::Warning, std::string("shop-id:") + kKindName[kind] + ":" + std::to_string(id),
                std::string("The outfit shop has no ") + kKindName[kind] + " " + std::to_string(id) + "; " +
                    (none ? "none is worn" : "the default is worn"));
  return fallback;
}

void Click() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

using panel_parts::SetShown;
using panel_parts::Child;
// The font is set along with each text, so a label written again after a language change also gets
// the font getFont then returns.
void Write(dw::Text* text, const std::string& value) {
  if (!text) return;
  text->text(value);
  text->font(dw::Font(StringConstant::getFont()));
}
dw::Text* TextIn(dw::GameObject* o) { return o ? o->GetComponentInChildren<dw::Text>(true) : nullptr; }

template <class T>
T* At(const std::vector<dw::Ref<T>>& list, size_t i) {
  // Gives nullptr both past the end and for an empty reference, so lists of different lengths need
  // no further checks. A negative number cast to size_t turns into a huge one and also lands past
  // the end.
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void CharcterShopManager::Awake() { instance = this; }

// The preview starts out equal to what the save says is worn.
void CharcterShopManager::Start() {
  started_ = true;
  SelectedDressId = WornId(DRESS);
  SelectedHairId = WornId(HAIR);
  SelectedHatId = WornId(HAT);
  SelectedGoggleId = WornId(GOGGLE);
}

void CharcterShopManager::OnEnable() {
  SetShown(PurchaseAllButton, false);
  // The remainder of 3 picks one of the animations 0, 1 and 2; a roll of 50 gives 2.
  if (SporserAdAnimator) SporserAdAnimator->SetInteger("AnimId", dw::Random::Range(0, 100) % 3);
}

void CharcterShopManager::Update() {
  if (TrigerAdIcon) TrigerAdIcon->SetActive(AdMobSdkManager::Instance()->IsTrigerAdLoaded());
}

// Drops the previews of items that were not bought by going back to the worn ids, on the figure as
// well as in the Selected fields.
void CharcterShopManager::ResetPopUp() {
  SelectedDressId = WornId(DRESS);
  SelectedHairId = WornId(HAIR);
  SelectedHatId = WornId(HAT);
  SelectedGoggleId = WornId(GOGGLE);
  ChangeDress(SelectedDressId, true);
  ChangeHair(SelectedHairId, true);
  // The true matters here: with false, a worn hat that is already the current one would count as a
  // second press and be taken off. The same holds for the goggles below.
  ChangeHat(SelectedHatId, true);
  ChangeGoggles(SelectedGoggleId, true);
}

void CharcterShopManager::OpenCharcterPanelWithoutSound() { StartCoroutine(OpenRoutine()); }

// Goes to SetPanel directly, since ActivePanel would play the click. The tab shown is the one last
// selected.
dw::Routine CharcterShopManager::OpenRoutine() {
  SetShown(EnergyHudButton, false);
  SetPanel(SelectedPanelNo);
  co_await dw::NextFrame();
}

void CharcterShopManager::ActivePanel(int tab) {
  Click();
  SetPanel(tab);
}

void CharcterShopManager::SetPanel(int tab) {
  // A tab number outside 0 to 3 opens the dress tab.
  if (tab < 0 || tab > 3) tab = 0;
  // Has to be set before SetCharacterInfo below, because RefreshCards skips each kind that is not
  // the selected tab.
  SelectedPanelNo = tab;
  for (auto& p : containPanel) SetShown(p, false);
  for (auto& b : containButton)
    if (b) b->interactable(true);
  if (dw::GameObject* page = At(containPanel, static_cast<size_t>(tab))) page->SetActive(true);
  // The open tab's button is switched off so that it cannot be pressed again; the loop above has
  // just switched the others on.
  if (dw::Button* b = At(containButton, static_cast<size_t>(tab))) b->interactable(false);
  SetCharacterInfo();
  StartCoroutine(ScrollToTop(tab));
}

dw::Routine CharcterShopManager::ScrollToTop(int tab) {
  // Held as a reference object and not as a plain pointer, so that the loop can test it again
  // after each frame of waiting.
  dw::Ref<dw::RectTransform> content(At(RectTransformList, static_cast<size_t>(tab)));
  if (!content) co_return;
  content->anchoredPosition({0, 0});
  co_await dw::NextFrame();
  while (content && content->anchoredPosition().y > 0) co_await dw::NextFrame();
}

// Asks for all four kinds, but only the one on the open tab does any work; the others are
// refreshed when SetPanel opens them.
void CharcterShopManager::SetCharacterInfo() {
  SetDressText();
  SetHairText();
  SetHatText();
  SetGoggleText();
}
void CharcterShopManager::SetDressText() { RefreshCards(DRESS); }
void CharcterShopManager::SetHairText() { RefreshCards(HAIR); }
void CharcterShopManager::SetHatText() { RefreshCards(HAT); }
void CharcterShopManager::SetGoggleText() { RefreshCards(GOGGLE); }

// Lets RefreshCards treat the four kinds with one body. The values are matched by position, so
// they must stay in the order in which Cards declares its members.
CharcterShopManager::Cards CharcterShopManager::CardsOf(int kind) const {
  switch (kind) {
    case DRESS:
      return {dressImage, dressTickObject, dressPriceText, dressStatus, dressUseText, dressWearingText};
    case HAIR:
      return {hairImage, hairTickObject, hairPriceText, hairStatus, hairUseText, hairWearingText};
    case HAT:
      return {hatImage, hatTickObject, hatPriceText, hatStatus, hatUseText, hatWearingText};
    default:
      return {googlesImage, googlesTickObject, googlesPriceText, googlesStatus, googlesUseText, googlesWearingText};
  }
}

// Brings each card of the open tab into one of five states: locked, worn, owned, for sale, or not
// for sale. It starts from a common reset, so a card keeps nothing from its previous state.
void CharcterShopManager::RefreshCards(int kind) {
  if (SelectedPanelNo != kind) return;
  const Cards c = CardsOf(kind);
  const int preview = kind == DRESS  ? SelectedDressId
                      : kind == HAIR ? SelectedHairId
                      : kind == HAT  ? SelectedHatId
                                     : SelectedGoggleId;
  const int worn = WornId(kind);
  // The tick list sets the number of cards, and the position of a card is its item id. The other
  // lists may be shorter, since At then gives nullptr and that piece is skipped.
  for (size_t i = 0; i < c.tick.size(); ++i) {
    const int id = static_cast<int>(i);
    const Item item = ItemOf(kind, id);
    if (!item) continue;
    const bool unlocked = item.Unlocked();
    if (dw::GameObject* picture = At(c.image, i)) {
      // An empty material takes the gray away again once the item is unlocked.
      const dw::MaterialRef material = unlocked ? dw::MaterialRef() : GrayMaterial;
      for (dw::Image* image : picture->GetComponentsInChildren<dw::Image>(true)) image->material(material);
    }
    dw::GameObject* tick = At(c.tick, i);
    dw::Text* wearing = At(c.wearing, i);
    dw::Text* use = At(c.use, i);
    // The use button has no list of its own; it is found as the parent of its text.
    dw::GameObject* button = use && use->transform().parent() ? &use->transform().parent()->gameObject() : nullptr;
    dw::Image* buttonImage = button ? button->GetComponent<dw::Image>() : nullptr;
    dw::GameObject* price = At(c.price, i);
    dw::GameObject* status = At(c.status, i);
    if (tick) tick->SetActive(false);
    if (wearing) wearing->gameObject().SetActive(false);
    // Child 0 carries the status text written at the end of the loop, so it is always switched on;
    // the other two are hidden.
    if (dw::GameObject* s = Child(status, 0)) s->SetActive(true);
    if (dw::GameObject* s = Child(status, 1)) s->SetActive(false);
    if (dw::GameObject* s = Child(status, 2)) s->SetActive(false);

    // An item in its first phase is labelled as one-time use even if its usage type is unlimited,
    // because this phase is tested first.
    const bool firstPhase = item.FirstPhase();
    std::string statusText = StringConstant::Default;
    if (firstPhase || item.usageType() == AVATAR_USAGE_TYPE::ONE_TIME)
      statusText = StringConstant::One_Time_Use;
    else if (item.usageType() == AVATAR_USAGE_TYPE::UNLIMITED)
      statusText = StringConstant::Unlimited;
    // The tick follows the preview, not the worn item. With dress 0 worn and dress 3 previewed,
    // card 3 has the tick while card 0 still says it is worn.
    if (tick && id == preview) tick->SetActive(true);

    // With imageOn false the button object stays active but its image is off and its text empty,
    // so nothing of it is drawn.
    auto showButton = [&](bool imageOn, const std::string& text) {
      if (button) button->SetActive(true);
      if (buttonImage) buttonImage->enabled(imageOn);
      Write(use, text);
    };
    // Tested before ownership: a dress bought in the store can be owned while still locked, and
    // its card then shows the lock and the unlock text.
    if (!unlocked) {
      statusText = item.UnlockedTittle();
      if (price) price->SetActive(false);
      showButton(false, "");
      if (wearing) {
        wearing->gameObject().SetActive(true);
        Write(wearing, StringConstant::Locked);
      }
    } else if (item.Owned()) {
      if (price) price->SetActive(false);
      // An owned item offers its use button unless it is the one worn, which shows the wearing
      // label in the same card.
      if (id == worn) {
        showButton(false, "");
        if (wearing) {
          wearing->gameObject().SetActive(true);
          Write(wearing, StringConstant::Wearing);
        }
      } else {
        showButton(true, StringConstant::Use);
      }
    } else if (item.purchaseType() != AVATAR_PURCHASE_TYPE::NONE) {
      // For sale: the buy button of its kind takes the place of the use button.
      if (button) button->SetActive(false);
      // The value of the purchase type is also the number of the child in the price group that
      // displays it. In the first phase the child comes from FirstpurchaseType, but the text is
      // still the one for watching a video.
      const AVATAR_PURCHASE_TYPE shown = firstPhase ? item.FirstpurchaseType() : item.purchaseType();
      const int child = static_cast<int>(shown);
      std::string text;
      bool priced = true;
      if (firstPhase) {
        text = StringConstant::Watch;
      } else if (shown == AVATAR_PURCHASE_TYPE::IAP) {
        if (kind == DRESS) {
          const int product = getDressPurchaseId(id);
          // Only dresses 2, 4 and 5 have a store product. Any other dress marked for the store
          // gets -1, and its price group is hidden below.
          priced = product != -1;
          if (priced) text = Purchaser::Instance()->getProdcut(product).price;
        } else {
          text = "$0.99";
        }
      } else if (shown == AVATAR_PURCHASE_TYPE::WATCH_VIDEO) {
        text = StringConstant::Watch;
      } else {
        text = std::to_string(item.Price());
      }
      if (price) {
        price->SetActive(priced);
        // Exactly the child of the chosen type is left on, since the previous refresh may have
        // shown a different one, for instance before the first phase ended.
        for (int k = 0; k < price->transform().childCount(); ++k) Child(price, k)->SetActive(k == child);
        Write(TextIn(Child(price, child)), text);
      }
    } else {
      // Neither owned nor for sale: the card keeps only its picture and status.
      if (price) price->SetActive(false);
      showButton(false, "");
    }
    // Written last because the locked branch replaces the status text with the unlock text.
    if (dw::GameObject* s = Child(status, 0)) Write(TextIn(s), statusText);
  }
}

// ---------------------------------------------------------------- presses

void CharcterShopManager::SelectDress(int id) {
  // The false makes this a preview: the figure and the tick change, but the worn dress and the
  // save do not.
  Click();
  ChangeDress(id, false);
}
void CharcterShopManager::SelectHair(int id) {
  Click();
  ChangeHair(id, false);
}
void CharcterShopManager::SelectHat(int id) {
  Click();
  ChangeHat(id, false);
}
void CharcterShopManager::SelectGoggles(int id) {
  Click();
  ChangeGoggles(id, false);
}

namespace {
// Shared by the one-argument Change methods, which put an item on for good. The two-argument
// versions are silent, so grants and resets can use them without these sounds.
void UseSounds() {
  Click();
  SoundManager::Instance()->PlaySound(SoundId::COIN_ADD_SOUND);
}
}  // namespace

void CharcterShopManager::ChangeDress(int id) {
  UseSounds();
  ChangeDress(id, true);
}
void CharcterShopManager::ChangeHair(int id) {
  UseSounds();
  ChangeHair(id, true);
}
void CharcterShopManager::ChangeHat(int id) {
  UseSounds();
  ChangeHat(id, true);
}
void CharcterShopManager::ChangeGoggles(int id) {
  UseSounds();
  ChangeGoggles(id, true);
}

namespace {
// An empty picture or on set to false both clears the image and disables it, so the old picture
// goes and no blank box is drawn. A slot missing from the figure is skipped.
void Show(const std::vector<dw::Ref<dw::Image>>& parts, int part, const dw::Sprite& sprite, bool on = true) {
  dw::Image* image = At(parts, static_cast<size_t>(part));
  if (!image) return;
  image->sprite(on ? sprite : dw::Sprite());
  image->enabled(on && static_cast<bool>(sprite));
}
// Positions in kChefPartNames. kSkirt is also the end of the loop over the plain dress parts, 0 to
// 12.
constexpr int kSkirt = 13, kFrontHair = 14, kBackHair = 15, kHat = 16, kGoggles = 17;
}  // namespace

// Handles both previewing and wearing. The figure changes in either case; the save changes only
// when set is true and the dress is owned, so an unowned dress remains a preview.
void CharcterShopManager::ChangeDress(int id, bool set) {
  id = Checked(DRESS, id);
  const Item item = ItemOf(DRESS, id);
  // Leaves before anything is touched, so a locked dress changes neither the figure nor the
  // preview, even when set is true.
  if (item && !item.Unlocked()) return;
  if (AvatarDataManager* pictures = AvatarDataManager::Instance.get()) {
    if (const ChangeDressVariable* d = pictures->Dress(id)) {
      // A temporary set, so that the loop below can reach the parts by number through PartOf. The
      // skirt is shown separately because its flag can switch it off.
      SelectedCharacterSprite look;
      look.upperBody = d->upperBody;
      look.lowerBody = d->lowerBody;
      look.leftHandUpper = d->leftHandUpper;
      look.leftHandLower = d->leftHandLower;
      look.rightHandUpper = d->rightHandUpper;
      look.rightHandLower = d->rightHandLower;
      look.rightLegUpper = d->rightLegUpper;
      look.rightLegLower = d->rightLegLower;
      look.rightLegFeet = d->rightLegFeet;
      look.leftLegUpper = d->leftLegUpper;
      look.leftLegLower = d->leftLegLower;
      look.leftLegFeet = d->leftLegFeet;
      look.leftLegFeet2 = d->leftLegFeet2;
      for (int p = 0; p < kSkirt; ++p) Show(mainCharacter, p, PartOf(look, p));
      Show(mainCharacter, kSkirt, d->skirts, d->isSkirtsTrue);
    }
  }
  SelectedDressId = id;
  if (item && item.Owned() && set) {
    // The order counts: ApplyWorn reads the worn ids from the game data, so the new id has to be
    // there first.
    Wear(DRESS, id);
    ApplyWorn();
    GameData::Instance()->saveData();
  }
  AfterChange();
}

// Follows the same steps as ChangeDress, with two pictures, of which the back one is drawn only if
// the style's flag is set.
void CharcterShopManager::ChangeHair(int id, bool set) {
  id = Checked(HAIR, id);
  const Item item = ItemOf(HAIR, id);
  if (item && !item.Unlocked()) return;
  if (AvatarDataManager* pictures = AvatarDataManager::Instance.get()) {
    if (const ChangeHairVariable* h = pictures->Hair(id)) {
      Show(mainCharacter, kFrontHair, h->frontHair);
      Show(mainCharacter, kBackHair, h->backHair, h->isbackHairTrue);
    }
  }
  SelectedHairId = id;
  if (item && item.Owned() && set) {
    Wear(HAIR, id);
    ApplyWorn();
    GameData::Instance()->saveData();
  }
  AfterChange();
}

// For -1 the lookup gives no picture, and the empty one passed on switches the hat image off.
void CharcterShopManager::ShowHat(int id) {
  AvatarDataManager* pictures = AvatarDataManager::Instance.get();
  const dw::Sprite* sprite = pictures ? pictures->Hat(id) : nullptr;
  Show(mainCharacter, kHat, sprite ? *sprite : dw::Sprite());
}
void CharcterShopManager::ShowGoggles(int id) {
  AvatarDataManager* pictures = AvatarDataManager::Instance.get();
  const dw::Sprite* sprite = pictures ? pictures->Goggles(id) : nullptr;
  Show(mainCharacter, kGoggles, sprite ? *sprite : dw::Sprite());
}

// Unlike dresses and hair, a hat can be taken off by pressing it again. Pressing hat 4 with false
// shows it and makes it current; pressing it once more finds it current and goes to the other
// branch. With set true the first branch always runs, so using a hat cannot remove it.
void CharcterShopManager::ChangeHat(int id, bool set) {
  id = Checked(HAT, id);
  const Item item = ItemOf(HAT, id);
  // The lock test is skipped for -1, which stands for no hat and not for an item.
  if (id != -1 && item && !item.Unlocked()) return;
  if (id != currentSelectedHat || set) {
    currentSelectedHat = id;
    ShowHat(id);
    SelectedHatId = id;
    // For -1 the figure and preview change but nothing is written. ResetPopUp passes -1 only when
    // the save already has no hat.
    if (id != -1 && item.Owned() && set) {
      Wear(HAT, currentSelectedHat);
      ApplyWorn();
      GameData::Instance()->saveData();
    }
  } else {
    // The preview of the hat already on the figure, pressed again: it comes off.
    currentSelectedHat = -1;
    ShowHat(-1);
    // Taking the hat off writes -1 to the save as well, so the figure in the shop and the outfit
    // used elsewhere both lose it.
    Wear(HAT, -1);
    ApplyWorn();
    GameData::Instance()->saveData();
    SelectedHatId = -1;
  }
  AfterChange();
}

// The same toggle as ChangeHat, with its own current id, so a press on a hat has no effect on the
// goggles.
void CharcterShopManager::ChangeGoggles(int id, bool set) {
  id = Checked(GOGGLE, id);
  const Item item = ItemOf(GOGGLE, id);
  if (id != -1 && item && !item.Unlocked()) return;
  if (id != currentSelectedGoggles || set) {
    currentSelectedGoggles = id;
    ShowGoggles(id);
    SelectedGoggleId = id;
    if (id != -1 && item.Owned() && set) {
      Wear(GOGGLE, currentSelectedGoggles);
      ApplyWorn();
      GameData::Instance()->saveData();
    }
  } else {
    // The current id is reset too, so that the next press on the same goggles puts them back on
    // instead of counting as another removal.
    currentSelectedGoggles = -1;
    ShowGoggles(-1);
    Wear(GOGGLE, -1);
    ApplyWorn();
    GameData::Instance()->saveData();
    SelectedGoggleId = -1;
  }
  AfterChange();
}

// Reached only when the worn outfit is written, so a mere preview neither changes the shared
// picture set nor plays the effect.
void CharcterShopManager::ApplyWorn() {
  AssignSelectedCharacterSprite();
  if (ChefEffect) ChefEffect->Play();
}

// Passes all four worn ids even if one has changed, since the manager rebuilds the whole set. It
// reads the save, not the previews.
void CharcterShopManager::AssignSelectedCharacterSprite() {
  const GAME_DATA& g = Save();
  if (AvatarDataManager* pictures = AvatarDataManager::Instance.get())
    pictures->ChangeDress(g.DressId, g.HairId, g.HatId, g.GoggleId);
}

// Refreshes the cards before the animator test, so they are brought up to date even when there is
// no animator. An odd roll such as 7 triggers Clap, an even one such as 8 triggers Hi.
void CharcterShopManager::AfterChange() {
  SetCharacterInfo();
  if (!CharacterAnimator) return;
  CharacterAnimator->SetTrigger(dw::Random::Range(0, 1000) % 2 == 1 ? "Clap" : "Hi");
}

// ---------------------------------------------------------------- buying

void CharcterShopManager::PurchaseDress(int id) { Buy(DRESS, id); }
void CharcterShopManager::PurchaseHair(int id) { Buy(HAIR, id); }
void CharcterShopManager::PurchaseHat(int id) { Buy(HAT, id); }
void CharcterShopManager::PurchaseGoggle(int id) { Buy(GOGGLE, id); }

// Decides only which way the purchase goes; no balance is charged here. Gems and coins lead to the
// confirmation panel, the store type to the Purchaser, and a first-phase or video item to a
// rewarded ad.
void CharcterShopManager::Buy(int kind, int id) {
  Click();
  const Item item = ItemOf(kind, id);
  if (!item) {
    dw::Log::Once(dw::LogLevel::Warning, std::string("shop-buy:") + kKindName[kind] + ":" + std::to_string(id),
                  std::string("The outfit shop sells no ") + kKindName[kind] + " " + std::to_string(id));
    return;
  }
  // An owned or locked item gives just the click, so it cannot be bought twice or ahead of its
  // unlocking.
  if (item.Owned() || !item.Unlocked()) return;
  // The first phase overrides the regular type: an item priced in gems is still offered for a
  // video until its first use is completed.
  if (!item.FirstPhase() && item.purchaseType() != AVATAR_PURCHASE_TYPE::WATCH_VIDEO) {
    GameData* game = GameData::Instance();
    switch (item.purchaseType()) {
      case AVATAR_PURCHASE_TYPE::GEMS:
        // A balance equal to the price is enough: 50 gems buy an item for 50, while 49 lead to the
        // message about missing gems.
        if (item.Price() <= game->GEM()) {
          if (GameManager* map = GameManager::Instance.get()) map->OpenAvatarConfirmationPanel(kind, id);
        } else {
          game->NotEnoughGems();
        }
        break;
      case AVATAR_PURCHASE_TYPE::COINS:
        if (game->COIN() >= item.Price()) {
          if (GameManager* map = GameManager::Instance.get()) map->OpenAvatarConfirmationPanel(kind, id);
        } else {
          game->NotEnoughCoins();
        }
        break;
      case AVATAR_PURCHASE_TYPE::IAP:
        if (kind == DRESS) {
          const int product = getDressPurchaseId(id);
          if (product == -1) {
            // No store product to buy: the card shows no price, the press only clicks.
            dw::Log::Once(dw::LogLevel::Warning, "shop-iap:" + std::to_string(id),
                          "Dress " + std::to_string(id) + " is sold in the store but has no product");
            return;
          }
          // The same product id is what OnCharacterPurchase turns back into the dress number when
          // the purchase is granted.
          Purchaser::Instance()->purchase(product);
        }
        break;
      default:
        break;
    }
    // Keeps the priced items from running on into the video request below.
    return;
  }
  if (kind == GOGGLE) Click();
  AskForVideo(kind, id);
}

void CharcterShopManager::AskForVideo(int kind, int id) {
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // Checked before the reward is set, so without an ad the player gets a message and no reward is
  // left waiting.
  if (!ads->IsRewardedAdAvailable()) {
    Toaster::Instance()->ShowToastMessage(StringConstant::NoVideoMsg);
    return;
  }
  // Indexed by kind, so the order must stay dress, hair, hat, goggles.
  static const RewardType kRewards[4] = {RewardType::REWARD_DRESS, RewardType::REWARD_HAIR, RewardType::REWARD_HAT,
                                         RewardType::REWARD_GOGGLE};
  // The reward has to be set before the ad is shown, as it carries the kind and the id the video
  // is watched for.
  ads->setReward(kRewards[kind], id, &transform());
  ads->ShowRewardedAd("AvatarScreen");
  // With this switch on, the item is granted right here without waiting for an answer from the ad.
  if (GameData::EnableWatchVideo) {
    switch (kind) {
      case DRESS: OnDressVideoWatch(id); break;
      case HAIR: OnHairVideoWatch(id); break;
      case HAT: OnHatVideoWatch(id); break;
      default: OnGoggleVideoWatch(id); break;
    }
  }
}

namespace {
// A video grant: owned and worn; the first-time count is left for the next level start.
template <class Change>
void Grant(int kind, int id, Change change) {
  // The shared part of the four grants. The change argument is the kind's own Change call with set
  // true, which also wears and saves the item.
  const Item item = ItemOf(kind, id);
  if (!item) {
    dw::Log::Warning(std::string("A video was watched for ") + kKindName[kind] + " " + std::to_string(id) +
                     ", which the shop does not sell: nothing granted");
    return;
  }
  // Must come before change(), because the Change methods wear and save only what is already
  // owned.
  item.Own();
  change();
  CustomAnalytics::Instance()->AvatarPurchased(kEventName[kind], id);
}
}  // namespace

// Called from AskForVideo and also registered by name at the end, so the id may not come from a
// card; Grant checks that it has a record.
void CharcterShopManager::OnDressVideoWatch(int id) {
  Grant(DRESS, id, [&] { ChangeDress(id, true); });
}
void CharcterShopManager::OnHairVideoWatch(int id) {
  Grant(HAIR, id, [&] { ChangeHair(id, true); });
}
void CharcterShopManager::OnHatVideoWatch(int id) {
  Grant(HAT, id, [&] { ChangeHat(id, true); });
}
void CharcterShopManager::OnGoggleVideoWatch(int id) {
  Grant(GOGGLE, id, [&] { ChangeGoggles(id, true); });
}

// Turns a store product back into its dress and grants it. A product id that belongs to no dress
// leaves dressId at -1, and the call ends without a message.
void CharcterShopManager::OnCharacterPurchase(int productId) {
  int dressId = -1;
  // The reverse of getDressPurchaseId. A new store dress has to be added in both places, or it
  // could be paid for without being granted.
  if (productId == static_cast<int>(PURCHASE_ID::OUTFIT_ID_2)) dressId = 2;
  if (productId == static_cast<int>(PURCHASE_ID::OUTFIT_ID_4)) dressId = 4;
  if (productId == static_cast<int>(PURCHASE_ID::OUTFIT_ID_5)) dressId = 5;
  if (dressId == -1) return;
  const Item item = ItemOf(DRESS, dressId);
  if (!item) return;
  item.Own();
  // Does nothing for a locked dress, because ChangeDress returns early; for an unlocked one it
  // also puts the dress on.
  ChangeDress(dressId, true);
  GameData::Instance()->saveData();  // owned even while the dress is still locked
  CustomAnalytics::Instance()->AvatarPurchased(kEventName[DRESS], dressId);
}

// The answer -1 means that there is no store product: RefreshCards then hides the price and Buy
// stops with a warning.
int CharcterShopManager::getDressPurchaseId(int dress) {
  switch (dress) {
    case 2: return static_cast<int>(PURCHASE_ID::OUTFIT_ID_2);
    case 4: return static_cast<int>(PURCHASE_ID::OUTFIT_ID_4);
    case 5: return static_cast<int>(PURCHASE_ID::OUTFIT_ID_5);
    default: return -1;
  }
}

void CharcterShopManager::HomePressed() {
  if (GameManager* map = GameManager::Instance.get()) map->CloseCharcterShopPanel();
}

void CharcterShopManager::SponsorAdPressed() {
  // Tested before the click, so a press that the map help does not accept makes no sound and opens
  // no ad.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  Click();
  AdMobSdkManager::Instance()->ShowTrigerAd("AvatarScreenTrigered");
}

using CSM = CharcterShopManager;
using OneId = void (CSM::*)(int);
// The four Change methods at the end need the cast because each name has two overloads; it picks
// the one-argument version, which plays the sounds and sets the item. The version with the set
// flag is not registered.
DISHWOLD_COMPONENT(CharcterShopManager)
    .field("dressImage", &CSM::dressImage)
    .field("dressTickObject", &CSM::dressTickObject)
    .field("dressPriceText", &CSM::dressPriceText)
    .field("dressUseText", &CSM::dressUseText)
    .field("dressWearingText", &CSM::dressWearingText)
    .field("dressStatus", &CSM::dressStatus)
    .field("hairImage", &CSM::hairImage)
    .field("hairTickObject", &CSM::hairTickObject)
    .field("hairPriceText", &CSM::hairPriceText)
    .field("hairUseText", &CSM::hairUseText)
    .field("hairWearingText", &CSM::hairWearingText)
    .field("hairStatus", &CSM::hairStatus)
    .field("hatImage", &CSM::hatImage)
    .field("hatTickObject", &CSM::hatTickObject)
    .field("hatPriceText", &CSM::hatPriceText)
    .field("hatUseText", &CSM::hatUseText)
    .field("hatWearingText", &CSM::hatWearingText)
    .field("hatStatus", &CSM::hatStatus)
    .field("googlesImage", &CSM::googlesImage)
    .field("googlesTickObject", &CSM::googlesTickObject)
    .field("googlesPriceText", &CSM::googlesPriceText)
    .field("googlesUseText", &CSM::googlesUseText)
    .field("googlesWearingText", &CSM::googlesWearingText)
    .field("googlesStatus", &CSM::googlesStatus)
    .field("GrayMaterial", &CSM::GrayMaterial)
    .field("containPanel", &CSM::containPanel)
    .field("containButton", &CSM::containButton)
    .field("RectTransformList", &CSM::RectTransformList)
    .field("mainCharacter", &CSM::mainCharacter)
    .field("CharacterAnimator", &CSM::CharacterAnimator)
    .field("SporserAdAnimator", &CSM::SporserAdAnimator)
    .field("TrigerAdIcon", &CSM::TrigerAdIcon)
    .field("EnergyHudButton", &CSM::EnergyHudButton)
    .field("ChefEffect", &CSM::ChefEffect)
    .field("PurchaseAllButton", &CSM::PurchaseAllButton)
    .field("SelectedPanelNo", &CSM::SelectedPanelNo)
    .method("ActivePanel", &CSM::ActivePanel)
    .method("SetPanel", &CSM::SetPanel)
    .method("SetCharacterInfo", &CSM::SetCharacterInfo)
    .method("SelectDress", &CSM::SelectDress)
    .method("SelectHair", &CSM::SelectHair)
    .method("SelectHat", &CSM::SelectHat)
    .method("SelectGoggles", &CSM::SelectGoggles)
    .method("PurchaseDress", &CSM::PurchaseDress)
    .method("PurchaseHair", &CSM::PurchaseHair)
    .method("PurchaseHat", &CSM::PurchaseHat)
    .method("PurchaseGoggle", &CSM::PurchaseGoggle)
    .method("HomePressed", &CSM::HomePressed)
    .method("SponsorAdPressed", &CSM::SponsorAdPressed)
    .method("OnDressVideoWatch", &CSM::OnDressVideoWatch)
    .method("OnHairVideoWatch", &CSM::OnHairVideoWatch)
    .method("OnHatVideoWatch", &CSM::OnHatVideoWatch)
    .method("OnGoggleVideoWatch", &CSM::OnGoggleVideoWatch)
    .method("OnCharacterPurchase", &CSM::OnCharacterPurchase)
    .method("AssignSelectedCharacterSprite", &CSM::AssignSelectedCharacterSprite)
    .method("ResetPopUp", &CSM::ResetPopUp)
    .method("OpenCharcterPanelWithoutSound", &CSM::OpenCharcterPanelWithoutSound)
    .method("ChangeDress", static_cast<OneId>(&CSM::ChangeDress))
    .method("ChangeHair", static_cast<OneId>(&CSM::ChangeHair))
    .method("ChangeHat", static_cast<OneId>(&CSM::ChangeHat))
    .method("ChangeGoggles", static_cast<OneId>(&CSM::ChangeGoggles));
