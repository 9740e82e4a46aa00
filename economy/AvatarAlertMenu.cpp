/*
 * Fills and closes a message popup with one button. setMessage writes the texts and shows or hides
 * the advertising row; OkPressed plays the button sound and asks GameManager to close the panel.
 */
#include "economy/AvatarAlertMenu.hpp"

#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"

namespace {
// Sets text and font together, and skips a label that is not configured.
void Write(const dw::Ref<dw::Text>& text, const std::string& value, const std::string& font) {
  if (!text) return;
  text->text(value);
  text->font(dw::Font(font));
}
}  // namespace

void AvatarAlertMenu::Start() {
  // The first menu to start stays the shared instance while that reference is set.
  if (!instance) instance = this;
}

void AvatarAlertMenu::setMessage(const std::string& title, const std::string& message1, const std::string&,
                                 const std::string& font, bool showAd) {
  // The Hindi font draws the Hindi title and button, whatever font the message takes.
  const std::string labels = LocalizationManager::Language() == "Hindi" ? StringConstant::getFont() : font;
  Write(Message, message1, font);
  Write(Tittle, title, labels);
  Write(Ok, StringConstant::Sure, labels);
  if (AdObject) AdObject->SetActive(showAd);
}

void AvatarAlertMenu::OkPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // The menu does not hide itself, so without a GameManager the press only makes a sound.
  if (GameManager* map = GameManager::Instance.get()) map->CloseAvatarAlertPanel();
}

DISHWOLD_COMPONENT(AvatarAlertMenu)
    .field("Tittle", &AvatarAlertMenu::Tittle)
    .field("Message", &AvatarAlertMenu::Message)
    .field("Ok", &AvatarAlertMenu::Ok)
    .field("AdObject", &AvatarAlertMenu::AdObject)
    .method("OkPressed", &AvatarAlertMenu::OkPressed);
