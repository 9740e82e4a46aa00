/*
 * Fills the title, price and background of an area's purchase popup. Enabling it blanks the price
 * and AreaIndex writes it, so AreaIndex has to run after the popup is enabled for the price to
 * stay visible.
 */
#include "map/PurchasePopUp.hpp"

#include <cmath>
#include <cstdio>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/MapTexts.hpp"

namespace {
// Whole numbers lose their decimals, so 5.0 gives "5" and 2.5 gives "2.5". Fractions keep six
// significant digits, and an infinite or NaN value gives "0".
std::string Decimal(double value) {
  if (!std::isfinite(value)) return "0";
  char text[64];
  if (std::floor(value) == value && std::fabs(value) < 1e15) std::snprintf(text, sizeof text, "%.0f", value);
  else std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

void PurchasePopUp::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::getAreaTittle(areaIndex), font);
  SetMapText(NewDishesText, StringConstant::New_Dishes, font);
  SetMapText(PriceText, "", StringConstant::getEnglishFont());
}

void PurchasePopUp::AreaIndex(int area) {
  areaIndex = area;
  SetMapText(Tittle, StringConstant::getAreaTittle(area), StringConstant::getFont());
  for (const auto& b : bg)
    if (b) b->SetActive(false);
  // Only areas 1 and 2 have a background; any other area shows none.
  const int shown = area - 1;
  // Area 1 shows bg[0]; area 0 gives -1 and fails the range test. The list may also be shorter or
  // hold unset entries.
  if (shown >= 0 && shown < static_cast<int>(bg.size()) && bg[static_cast<size_t>(shown)])
    bg[static_cast<size_t>(shown)]->SetActive(true);
  SetMapText(PriceText, Decimal(UnlockAreaPurchaseCost), StringConstant::getEnglishFont());
}

void PurchasePopUp::OnClosePressed() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
void PurchasePopUp::OnPurchasePressed() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }

DISHWOLD_COMPONENT(PurchasePopUp)
    .field("bg", &PurchasePopUp::bg)
    .field("UnlockAreaPurchaseCost", &PurchasePopUp::UnlockAreaPurchaseCost)
    .field("Tittle", &PurchasePopUp::Tittle)
    .field("NewDishesText", &PurchasePopUp::NewDishesText)
    .field("PriceText", &PurchasePopUp::PriceText)
    .method("OnClosePressed", &PurchasePopUp::OnClosePressed)
    .method("OnPurchasePressed", &PurchasePopUp::OnPurchasePressed);
