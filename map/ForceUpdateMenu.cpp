/*
 * Shows the required-update notice with its fixed English texts and sends the button press to the
 * game's own store page.
 */
#include "map/ForceUpdateMenu.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/MapTexts.hpp"
#include "map/StorePages.hpp"

void ForceUpdateMenu::OnEnable() {
  if (!instance) instance = this;
  const std::string english = StringConstant::getEnglishFont();
  SetMapText(Tittle, kTitle, english);
  SetMapText(Message, kMessage, english);
  SetMapText(UpdateText, kButton, english);
}

// OnEnable writes the standard message each time, so a text set before the notice is enabled gets
// overwritten; call this afterwards.
void ForceUpdateMenu::setMessage(const std::string& message) { SetMapText(Message, message, StringConstant::getFont()); }

void ForceUpdateMenu::UpdatePressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  StorePages::OpenOwnPage();
}

DISHWOLD_COMPONENT(ForceUpdateMenu)
    .field("Tittle", &ForceUpdateMenu::Tittle)
    .field("Message", &ForceUpdateMenu::Message)
    .field("UpdateText", &ForceUpdateMenu::UpdateText)
    .method("UpdatePressed", &ForceUpdateMenu::UpdatePressed);
