/*
 * Fills the four labels of the quit question whenever it is enabled and routes its two answers: No
 * asks the map controller to close the panel, Yes ends the game.
 */
#include "map/QuitMenu.hpp"

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"

void QuitMenu::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Exit, font);
  SetMapText(Message, StringConstant::Do_you_want_to_quit_the_game, font);
  SetMapText(YesText, StringConstant::Yes, font);
  SetMapText(NoText, StringConstant::No, font);
}

void QuitMenu::OnNoPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  // With no map controller present the press still makes its sound, but nothing here closes the
  // panel.
  if (GameManager* map = GameManager::Instance.get()) map->CloseQuitPanel();
}

void QuitMenu::OnYesPressed() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  VexelConstant::CloseGame();
}

DISHWOLD_COMPONENT(QuitMenu)
    .field("Tittle", &QuitMenu::Tittle)
    .field("Message", &QuitMenu::Message)
    .field("YesText", &QuitMenu::YesText)
    .field("NoText", &QuitMenu::NoText)
    .method("OnNoPressed", &QuitMenu::OnNoPressed)
    .method("OnYesPressed", &QuitMenu::OnYesPressed);
