/*
 * Runs the popup that sells one decorative. setItemId stores the id, the bar type and the price,
 * and fills the picture, title, bar and price from them; BuyPressed later passes these stored
 * values to PurchaseDecorative, so setItemId has to come first. A successful purchase closes the
 * popup through closePressed, which saves the game data as well. The readers at the end turn
 * configured JSON into the nested picture lists.
 */
#include "progression/DecorativeMenu.hpp"

#include <string>

#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"
#include "progression/DecorativeItem.hpp"
#include "progression/UpgradeBar.hpp"

void DecorativeMenu::Awake() { instance = this; }

void DecorativeMenu::setItemId(int decorativeId, int barType) {
  currentDecorativeId = decorativeId;
  currentBarType = barType;
  const DecorativeId id = static_cast<DecorativeId>(decorativeId);
  const int area = LevelDesigner::Instance()->AreaIndex();
  // Holders are matched by position: for area 2, the holder at index 2 goes on and the others off.
  // An area outside the list turns them all off.
  for (size_t a = 0; a < areaImageHolder.size(); ++a)
    if (dw::GameObject* holder = areaImageHolder[a].get()) holder->SetActive(static_cast<int>(a) == area);
  if (area >= 0 && static_cast<size_t>(area) < areaDecorativesList.size())
    for (const DECORATIVE_IMG_DATA& picture : areaDecorativesList[static_cast<size_t>(area)].decorativesList)
      if (dw::GameObject* img = picture.decorativeImg.get()) img->SetActive(picture.decorativeId == id);
  if (dw::Text* title = Tittle.get()) {
    title->text(StringConstant::getDecorativeTittle(id));
    title->font(dw::Font(StringConstant::getDecorFont(id)));
  }
  ShowDecorativeBar(static_cast<DecorativeBarType>(barType), progressbar.get(), HeartIconObject.get(),
                    CoinIconObject.get(), BuyText.get());
  // The price kept here is the one BuyPressed passes on, so the amount shown and the amount asked
  // are the same number.
  upgradePrice = DecorativeAndPowerUpManager::Instance()->getDecorativePrice(id);
  if (dw::Text* price = CoinValueText.get()) {
    price->text(std::to_string(upgradePrice));
    price->font(dw::Font(StringConstant::getEnglishFont()));
  }
}

void DecorativeMenu::BuyPressed() {
  // A refused purchase leaves the popup open and saves nothing here.
  if (DecorativeAndPowerUpManager::Instance()->PurchaseDecorative(
          static_cast<DecorativeId>(currentDecorativeId), static_cast<DecorativeBarType>(currentBarType), upgradePrice))
    closePressed();
}

void DecorativeMenu::closePressed() {
  GameData::Instance()->saveData();
  if (GameManager* map = GameManager::Instance.get()) map->CloseDecorativePanel();
}

namespace dw {
// Both specialisations have to stand before the registration below, which needs them for
// areaDecorativesList: an area reads a list of pictures, and a picture reads its id and object.
template <>
struct FieldTraits<DECORATIVE_IMG_DATA> {
  static void Read(DECORATIVE_IMG_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("decorativeId", out.decorativeId)("decorativeImg", out.decorativeImg).Finish();
  }
};
template <>
struct FieldTraits<AREA_DECORATIVE_IMG_DATA> {
  static void Read(AREA_DECORATIVE_IMG_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("decorativesList", out.decorativesList).Finish();
  }
};
}  // namespace dw

DISHWOLD_COMPONENT(DecorativeMenu)
    .field("Tittle", &DecorativeMenu::Tittle)
    .field("CoinValueText", &DecorativeMenu::CoinValueText)
    .field("BuyText", &DecorativeMenu::BuyText)
    .field("CoinIconObject", &DecorativeMenu::CoinIconObject)
    .field("HeartIconObject", &DecorativeMenu::HeartIconObject)
    .field("progressbar", &DecorativeMenu::progressbar)
    .field("areaDecorativesList", &DecorativeMenu::areaDecorativesList)
    .field("areaImageHolder", &DecorativeMenu::areaImageHolder)
    .method("BuyPressed", &DecorativeMenu::BuyPressed)
    .method("closePressed", &DecorativeMenu::closePressed);
