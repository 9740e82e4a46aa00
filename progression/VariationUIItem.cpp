/*
 * Fills one picker tile from a variation and turns a tap on it into a selection. setData stores
 * the item and its variation, which the index lookup and the tap then read. Whether the tile is
 * selected is kept only in the active flag of selectionImage, so a tile without that image counts
 * as unselected. A tap changes the item's selection and then asks the picker to refill, which is
 * needed because a tile does not update its own marker.
 */
#include "progression/VariationUIItem.hpp"

#include "engine/Registry.hpp"
#include "help/RoomHelpGenerator.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/FlyObjectController.hpp"
#include "progression/VariationUnlockManager.hpp"

// Matches by address, not by content. Gives -1 when either reference is empty or the item does not
// list the variation.
int VariationUIItem::Index() const {
  const Decoration* d = decoration.get();
  const Variation* v = variation.get();
  if (!d || !v) return -1;
  for (size_t i = 0; i < d->variations.size(); ++i)
    if (d->variations[i].get() == v) return static_cast<int>(i);
  return -1;
}

bool VariationUIItem::IsSelected() const { return selectionImage && selectionImage->gameObject().activeSelf(); }

namespace {
// Falls back to the last colour, so a list of one gives selected and unselected tiles the same
// background; an empty list gives white.
dw::Color Colour(const std::vector<dw::Color>& colours, size_t i) {
  if (i < colours.size()) return colours[i];
  return colours.empty() ? dw::Color::white() : colours.back();
}
}  // namespace

void VariationUIItem::setData(Decoration& d, Variation& v) {
  decoration = &d;
  variation = &v;
  // Index reads the two references, so they must be stored first.
  const bool selected = Index() == d.variationSelected;
  if (selectionImage) {
    selectionImage->gameObject().SetActive(selected);
    if (selected) {
      // The marker's own picture stays clear; what shows is content below it.
      dw::Color c = selectionImage->color();
      c.a = 0;
      selectionImage->color(c);
    }
  }
  if (BgIamge) BgIamge->color(Colour(ImageColors, selected ? 1 : 0));
  if (iconImage) iconImage->sprite(v.iconImage);
  const std::string font = DecorConstants::getArialFont();
  DecorUtils::SetText(availbaleText, DecorConstants::Available, font);
  DecorUtils::SetText(watchVideoText, DecorConstants::Watch, font);
  // A tile is refilled for other variations, so all three price displays go off before one is
  // chosen.
  for (const auto& o : {watchVideoObject, CurrencyObject, availableObject})
    if (o) o->SetActive(false);
  // Owned variations count as available whatever their price type: an unlocked VIDEO one shows no
  // video offer.
  if (!v.isLocked || v.price.type == UNLOCK_TYPE::FREE) {
    if (availableObject) availableObject->SetActive(true);
  } else if (v.price.type == UNLOCK_TYPE::VIDEO) {
    if (watchVideoObject) watchVideoObject->SetActive(true);
  } else {
    if (CurrencyObject) CurrencyObject->SetActive(true);
    DecorManager* room = DecorManager::Current();
    dw::Sprite icon;
    // A GIFT price gets no icon; the image is then disabled rather than left with an empty sprite,
    // and the number still shows.
    if (room && v.price.type != UNLOCK_TYPE::GIFT) icon = room->getImageForCurrency(v.price.type);
    if (curencyImage) {
      curencyImage->sprite(icon);
      curencyImage->enabled(static_cast<bool>(icon));
    }
    if (priceText) priceText->text(std::to_string(v.price.Price));
  }
  gameObject().SetActive(true);
}

void VariationUIItem::selectThis() {
  Decoration* d = decoration.get();
  Variation* v = variation.get();
  if (!d || !v) return;
  // A paid variation is applied when its flight lands: the shown one must stay until then.
  if (FlyObjectController* fly = FlyObjectController::Current(); fly && fly->isEffectPlaying()) return;
  RoomHelpGenerator* help = RoomHelpGenerator::Instance.get();
  if (help && help->isShowingHelp) {
    // While help is showing, a tap goes on only for a priced variation that the player can afford
    // and that the help accepts; other taps end here without effect.
    if (v->price.type == UNLOCK_TYPE::FREE) return;
    if (v->price.Price > DecorManager::getCurrencyValue(v->price.type)) return;
    if (help->IsInValidPress(ROOM_HELP_POSTION_ID::HELP_POS_CHAIR_VARIATION_INFO)) return;
  }
  const int index = Index();
  // A tap on the variation already shown changes nothing and causes no refill.
  if (index == d->variationSelected) return;
  d->selectThisVariation(index);
  // The picker's current cancelOnOutside is passed back in so that the refill keeps it.
  if (VariationUnlockManager* picker = VariationUnlockManager::Current()) picker->setData(*d, picker->cancelOnOutside);
}

void VariationUIItem::disable() { gameObject().SetActive(false); }

DISHWOLD_COMPONENT(VariationUIItem)
    .field("BgIamge", &VariationUIItem::BgIamge)
    .field("ImageColors", &VariationUIItem::ImageColors)
    .field("selectionImage", &VariationUIItem::selectionImage)
    .field("iconImage", &VariationUIItem::iconImage)
    .field("availbaleText", &VariationUIItem::availbaleText)
    .field("watchVideoText", &VariationUIItem::watchVideoText)
    .field("priceText", &VariationUIItem::priceText)
    .field("availableObject", &VariationUIItem::availableObject)
    .field("watchVideoObject", &VariationUIItem::watchVideoObject)
    .field("CurrencyObject", &VariationUIItem::CurrencyObject)
    .field("curencyImage", &VariationUIItem::curencyImage)
    .method("selectThis", &VariationUIItem::selectThis);
