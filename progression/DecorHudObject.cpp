/*
 * Fills one currency entry of the display; each linked part is optional, and without a loaded room
 * or a room font the text keeps its font.
 */
#include "progression/DecorHudObject.hpp"

#include "progression/DecorManager.hpp"

void DecorHudObject::setData(const dw::Sprite& sprite, const std::string& text) {
  if (icon) icon->sprite(sprite);
  if (!currencyText) return;
  currencyText->text(text);
  if (DecorManager* room = DecorManager::Current(); room && room->font) currencyText->font(room->font);
}

DISHWOLD_COMPONENT(DecorHudObject)
    .field("icon", &DecorHudObject::icon)
    .field("currencyText", &DecorHudObject::currencyText)
    .field("type", &DecorHudObject::type);
