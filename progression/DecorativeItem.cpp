/*
 * Shows one decorative as an entry of the menu and handles its buy button. Enabling the item runs
 * setItemId, which reads lock, purchase and bar state from the manager and the save, then sets the
 * visible objects, texts and price from them. BuyPressed works with the values stored by that
 * pass, so it has to run first. After a purchase the list is refreshed and the game saved.
 * ShowDecorativeBar takes its widgets as arguments and does not depend on an item.
 */
#include "progression/DecorativeItem.hpp"

#include <string>

#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "progression/DecorativeListMenu.hpp"
#include "progression/UpgradeBar.hpp"

namespace {
// Accepts a reference that is not set, so an item may leave out optional parts.
void Shown(const dw::Ref<dw::GameObject>& o, bool shown) {
  if (dw::GameObject* g = o.get()) g->SetActive(shown);
}
void Shown(dw::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
// Sets text and font together, because the font depends on the language or on the kind of text.
void Label(dw::Text* t, const std::string& text, const std::string& font) {
  if (!t) return;
  t->text(text);
  t->font(dw::Font(font));
}
}  // namespace

// Each widget may be null and is then skipped. For bar type None the icons and the bar's text and
// fill stay as they were, and only the button label and the bar's maximum width are set.
void ShowDecorativeBar(DecorativeBarType barType, UpgradeBar* bar, dw::GameObject* heart, dw::GameObject* coin,
                       dw::Text* buyText) {
  DecorativeAndPowerUpManager& decoratives = *DecorativeAndPowerUpManager::Instance();
  GameData& game = *GameData::Instance();
  const std::string font = StringConstant::getFont();
  std::string button = StringConstant::Buy;
  if (bar) bar->setMaxWidth(DecorativeItem::kBarWidth);
  switch (barType) {
    case DecorativeBarType::CustomerPatience:
    case DecorativeBarType::ExtraTip: {
      const bool patience = barType == DecorativeBarType::CustomerPatience;
      Shown(heart, patience);
      Shown(coin, !patience);
      const bool capped = patience ? decoratives.IsCustomerPatienceMaxUpgraded() : decoratives.IsExtraTipMaxUpgraded();
      const float level = static_cast<float>(patience ? game.CustomerPatience() : game.ExtraTip());
      const float max = static_cast<float>(patience ? decoratives.GetMaxCustomerPatienceLevel()
                                                    : decoratives.GetMaxExtraTipLevel());
      if (bar) {
        bar->setText(patience ? StringConstant::Customer_Patience : StringConstant::Extra_Tips, font);
        if (capped) {
          bar->Reset();
        } else {
          // Shows the present level and the one a purchase would give: level 2 of 5 is passed as 2
          // and 3 out of 5. This branch runs only below the cap, so max is greater than level and
          // the preview does not pass it.
          bar->setCurrentUpgradeWidth(level, max);
          bar->setAfterUpgradeWidth(level + 1, max);
        }
      }
      if (capped) button = StringConstant::Max;
      break;
    }
    default:
      break;
  }
  Label(buyText, button, font);
}

void DecorativeItem::OnEnable() { setItemId(); }

// The query methods below call this first, so they answer from the current save and also update
// the stored flags.
void DecorativeItem::RefreshFlags() {
  DecorativeAndPowerUpManager& decoratives = *DecorativeAndPowerUpManager::Instance();
  isUnLocked = decoratives.IsDecorativeUnlocked(decorativeId);
  isPurchased = GameData::Instance()->IsDecorativePurChased(decorativeId);
  currentBarType = decoratives.GetBarType(decorativeId);
}

bool DecorativeItem::IsPurchased() {
  RefreshFlags();
  return isPurchased;
}
bool DecorativeItem::IsUnlockedNotPurchased() {
  RefreshFlags();
  return isUnLocked && !isPurchased;
}
bool DecorativeItem::IsLocked() {
  RefreshFlags();
  return !isUnLocked;
}

void DecorativeItem::setItemId() {
  RefreshFlags();
  const std::string font = StringConstant::getFont();
  if (dw::GameObject* locked = LockedObject.get())
    if (locked->transform().childCount() > 1)
      Label(locked->transform().GetChild(1)->gameObject().GetComponentInChildren<dw::Text>(true), StringConstant::Locked,
            font);
  Shown(UnlockedObject, isUnLocked);
  Shown(LockedObject, !isUnLocked);
  // Being bought is not enough: the mark also needs the item to be unlocked in the current area,
  // so it does not appear together with the locked look.
  Shown(PurchasedObject, isUnLocked && isPurchased);
  if (dw::Image* picture = DecorativeImage.get())
    picture->material(isUnLocked ? dw::Graphic::defaultMaterial() : UiGrayscale);
  Label(Tittle.get(), StringConstant::getDecorativeTittle(decorativeId), StringConstant::getDecorFont(decorativeId));
  ShowDecorativeBar(currentBarType, progressbar.get(), HeartIconObject.get(), CoinIconObject.get(), BuyText.get());
  // Kept so that BuyPressed charges the price on display. An id outside the area's list shows 0,
  // but its bar type is None and the purchase is refused.
  upgradePrice = DecorativeAndPowerUpManager::Instance()->getDecorativePrice(decorativeId);
  Label(CoinValueText.get(), std::to_string(upgradePrice), StringConstant::getEnglishFont());
}

void DecorativeItem::BuyPressed() {
  if (isPurchased) return;
  if (DecorativeAndPowerUpManager::Instance()->PurchaseDecorative(decorativeId, currentBarType, upgradePrice))
    Onupgrade();
}

// PurchaseDecorative changes the save only in memory, so the purchase is stored here. The list
// menu may be absent, and the save must happen all the same.
void DecorativeItem::Onupgrade() {
  if (DecorativeListMenu* list = DecorativeListMenu::instance.get()) list->Refresh();
  GameData::Instance()->saveData();
}

// Scene data finds the members by these strings. The lock and purchase flags, bar type and price
// are not listed because setItemId works them out.
DISHWOLD_COMPONENT(DecorativeItem)
    .field("decorativeId", &DecorativeItem::decorativeId)
    .field("Tittle", &DecorativeItem::Tittle)
    .field("CoinValueText", &DecorativeItem::CoinValueText)
    .field("BuyText", &DecorativeItem::BuyText)
    .field("CoinIconObject", &DecorativeItem::CoinIconObject)
    .field("HeartIconObject", &DecorativeItem::HeartIconObject)
    .field("progressbar", &DecorativeItem::progressbar)
    .field("UnlockedObject", &DecorativeItem::UnlockedObject)
    .field("LockedObject", &DecorativeItem::LockedObject)
    .field("PurchasedObject", &DecorativeItem::PurchasedObject)
    .field("DecorativeImage", &DecorativeItem::DecorativeImage)
    .field("UiGrayscale", &DecorativeItem::UiGrayscale)
    .method("BuyPressed", &DecorativeItem::BuyPressed);
