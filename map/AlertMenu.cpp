/*
 * Fills one alert panel, reused by its callers, and passes its presses on. setMessage sets the
 * texts and the strip together, OkPressed leaves the closing to GameManager, and OnAdclick hands a
 * checked index to StorePages.
 */
#include "map/AlertMenu.hpp"

#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/StorePages.hpp"

void AlertMenu::Start() {
  // The first to start stays the instance; a later one does not replace it.
  if (!instance) instance = this;
}

void AlertMenu::setMessage(const std::string& title, const std::string& message, const std::string& font,
                           bool showAd) {
  // The Hindi font draws the Hindi title and button, whatever font the message takes.
  const std::string labels = LocalizationManager::Language() == "Hindi" ? StringConstant::getFont() : font;
  SetMapText(Message, message, font);
  SetMapText(Tittle, title, labels);
  SetMapText(OkText, StringConstant::Sure, labels);
  // Set on every call, so a strip shown by an earlier alert does not linger.
  if (AdObject) AdObject->SetActive(showAd);
}

void AlertMenu::OkPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (GameManager* map = GameManager::Instance.get()) map->CloseAlertPanel();
}

void AlertMenu::OnAdclick(int index) {
  // An index outside the list ends here, before the sound and the store call.
  if (index < 0 || index >= static_cast<int>(StorePages::PromotedGames().size())) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  StorePages::OpenPromotedGame(index);
}

DISHWOLD_COMPONENT(AlertMenu)
    .field("Tittle", &AlertMenu::Tittle)
    .field("Message", &AlertMenu::Message)
    .field("OkText", &AlertMenu::OkText)
    .field("AdObject", &AlertMenu::AdObject)
    .method("OkPressed", &AlertMenu::OkPressed)
    .method("OnAdclick", &AlertMenu::OnAdclick);
