/*
 * Pays out a claimed daily bonus by way of a coin blast. The OK press starts the animation, whose
 * two events arrive at CoinBlastOver: the first has the reward collected, the second closes the
 * panel. CoinBlastOver reaches the popup only through the static Instance, so with that empty the
 * first event pays nothing.
 */
#include "economy/Congratulations.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "map/MapTexts.hpp"

void Congratulations::Awake() {
  Instance = this;
  OKPressed = false;
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::CONGRATULATIONS, font);
  SetMapText(Ok, StringConstant::Ok, font);
}

// The amount is written at every opening, not only the first: a popup made
// once per scene would otherwise show the first claim's amount for good.
void Congratulations::OnEnable() {
  // OKPressed is static and stays up after a press, so each opening has to lower it again or the
  // button would stay dead.
  OKPressed = false;
  RewardManager* rewards = RewardManager::Instance();
  // With REWARD_2X set, an amount of 50 is written as 100. A present day of -1 leaves the text
  // untouched.
  if (rewards->PresentDay() != -1 && valueText)
    valueText->text(std::to_string(rewards->AmountOf(rewards->PresentDay()) * (RewardManager::REWARD_2X ? 2 : 1)));
}

void Congratulations::OkPressed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE) || OKPressed) return;
  SoundManager* sound = SoundManager::Instance();
  sound->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (coinAnimator) coinAnimator->SetTrigger("CoinBlast");
  OKPressed = true;
  sound->PlaySound(SoundId::COIN_COLLECT_SOUND);
  if (MapScreen* map = MapScreen::Instance()) map->RotateWheel();
}

void Congratulations::AddReward() {
  // Without a configured coinImage the popup's own transform is handed over instead.
  RewardManager::Instance()->CollectReward(coinImage ? &coinImage->transform() : &transform());
}

void CoinBlastOver::OnAnimGoingToOver() {
  if (Congratulations* popup = Congratulations::Instance.get()) popup->AddReward();
}

void CoinBlastOver::OnAnimOver() {
  if (GameManager* map = GameManager::Instance.get()) map->CloseCongratiuationPanel();
}

DISHWOLD_COMPONENT(Congratulations)
    .field("valueText", &Congratulations::valueText)
    .field("Tittle", &Congratulations::Tittle)
    .field("Ok", &Congratulations::Ok)
    .field("coinImage", &Congratulations::coinImage)
    .field("coinAnimator", &Congratulations::coinAnimator)
    .method("OkPressed", &Congratulations::OkPressed);

DISHWOLD_COMPONENT(CoinBlastOver)
    .method("OnAnimGoingToOver", &CoinBlastOver::OnAnimGoingToOver)
    .method("OnAnimOver", &CoinBlastOver::OnAnimOver);
