/*
 * Shows the mitten count of the current area with a message and either an Ok or a Find button.
 * OnEnable writes default texts and publishes the instance; IconClicked then picks the variant and
 * remembers its kind in MessageType. That stored kind later decides which panel the button leads
 * to, so IconClicked has to run before the press for the right one to open.
 */
#include "map/GlovesHelpPopUp.hpp"

#include "core/HorizontalProgressBar.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"

namespace {
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
}  // namespace

void GlovesHelpPopUp::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::Mittens_Collection, font);
  SetMapText(Message1, StringConstant::You_are_doing_great, font);
  SetMapText(Message2, StringConstant::Gloves_Msg, font);
  SetMapText(Ok, StringConstant::Ok, font);
  Show(ProgressGroup, true);
  instance = this;
}

void GlovesHelpPopUp::IconClicked(int kind) {
  // Stored before the range check, so a kind outside 0 to 2 still steers OnOkPressed although the
  // texts, buttons and bar stay as they were.
  MessageType = kind;
  if (kind < 0 || kind > 2) return;
  const std::string font = StringConstant::getFont();
  const bool find = kind == 2;
  SetMapText(Message1, find ? StringConstant::Mitten_Msg : StringConstant::You_are_doing_great, font);
  SetMapText(Message2, find ? StringConstant::Find_and_collect_mittens_from_previous_levels : StringConstant::Gloves_Msg,
             font);
  // Exactly one of the two buttons is shown: kind 2 gives Find, kinds 0 and 1 give Ok. Only the
  // visible button's label is written.
  Show(OkButton, !find);
  Show(FindButton, find);
  if (find)
    SetMapText(Find, StringConstant::Find, font);
  else
    SetMapText(Ok, StringConstant::Ok, font);

  LevelDesigner* levels = LevelDesigner::Instance();
  const int area = levels->AreaIndex();
  const int won = levels->GetAreaWinKeyCount(area);
  const int available = levels->GetAreaMaxKeyCount(area);
  // With 3 of 8 won the text is "3/8", and the bar below receives the same 3 and 8 along with its
  // full width.
  SetMapText(KeyText, std::to_string(won) + "/" + std::to_string(available), StringConstant::getEnglishFont());
  Show(ProgressGroup, true);
  // An area without mittens reads 0/0 with an empty bar.
  if (bar) bar->setCurrentWidth(static_cast<float>(won), static_cast<float>(available), kBarWidth);
}

void GlovesHelpPopUp::OnOkPressed() {
  ButtonSound();
  // The progress group is switched off on its own, before the manager is looked up, so it
  // disappears even when there is no GameManager to close the popup.
  Show(ProgressGroup, false);
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  map->CloseGlovesHelpPopUpPanel();
  // Kind 1 goes to the cards, and so does -1, the value before any kind was given.
  if (MessageType == 0 || MessageType == 2)
    map->OpenTargetPanel();
  else
    map->OpenCardPanel();
}

void GlovesHelpPopUp::OnClosePressed() {
  ButtonSound();
  Show(ProgressGroup, false);
  if (GameManager* map = GameManager::Instance.get()) map->CloseGlovesHelpPopUpPanel();
}

DISHWOLD_COMPONENT(GlovesHelpPopUp)
    .field("Tittle", &GlovesHelpPopUp::Tittle)
    .field("Message1", &GlovesHelpPopUp::Message1)
    .field("Message2", &GlovesHelpPopUp::Message2)
    .field("KeyText", &GlovesHelpPopUp::KeyText)
    .field("Ok", &GlovesHelpPopUp::Ok)
    .field("Find", &GlovesHelpPopUp::Find)
    .field("OkButton", &GlovesHelpPopUp::OkButton)
    .field("FindButton", &GlovesHelpPopUp::FindButton)
    .field("ProgressGroup", &GlovesHelpPopUp::ProgressGroup)
    .field("bar", &GlovesHelpPopUp::bar)
    .method("OnOkPressed", &GlovesHelpPopUp::OnOkPressed)
    .method("OnClosePressed", &GlovesHelpPopUp::OnClosePressed);
