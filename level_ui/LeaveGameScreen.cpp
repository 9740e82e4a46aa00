/*
 * Writes the title, the message and both button labels from StringConstant whenever the question
 * is enabled.
 */
#include "level_ui/LeaveGameScreen.hpp"

#include "core/StringConstant.hpp"
#include "engine/Registry.hpp"

namespace {
void SetText(const dw::Ref<dw::Text>& t, const std::string& text) {
  // A text left unset is skipped, and the others are still written.
  if (!t) return;
  t->text(text);
  // The font is fetched anew with each text, not kept from the last showing.
  t->font(StringConstant::getFont());
}
}  // namespace

void LeaveGameScreen::OnEnable() {
  SetText(Tittle, StringConstant::Quit + " " + StringConstant::Level);
  SetText(Message, StringConstant::Leave_Game_Msg);
  SetText(Cancel, StringConstant::Cancel);
  SetText(Ok, StringConstant::Ok);
}

DISHWOLD_COMPONENT(LeaveGameScreen)
    .field("Tittle", &LeaveGameScreen::Tittle)
    .field("Message", &LeaveGameScreen::Message)
    .field("Cancel", &LeaveGameScreen::Cancel)
    .field("Ok", &LeaveGameScreen::Ok);
