/*
 * Shows the pending wheel reward, credits it on confirmation and closes again. Update takes over
 * the createPopUp request that SpinRewardDesigner raised and starts OpenPopup, which fills the
 * holders from the designer's reward list and plays the opening. OkPressed then credits and saves
 * through OnClosePopUp before ClosePopup hides the panel. The two static flags of
 * SpinRewardDesigner are the shared state: PopUpOpened stays true from the opening to the close
 * and holds the designer's own Update back.
 */
#include "economy/SpinRewardScreen.hpp"

#include <string>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/MapTexts.hpp"
#include "map/PanelParts.hpp"

namespace {
using panel_parts::SetShown;
using panel_parts::Child;

constexpr float kPopSeconds = 0.1f;

void Play(SoundId id) { SoundManager::Instance()->PlaySound(id); }
// With no help generator in the scene nothing is due, so the popup may open.
bool HelpDue() {
  MapHelpGenerator* help = dw::Engine::Current().FindObjectOfType<MapHelpGenerator>(false);
  return help && (help->isShowingHelp || help->IsGoingToShowHelp());
}

}  // namespace

void SpinRewardScreen::Awake() {
  Instance = this;
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::CONGRATULATIONS, font);
  SetMapText(Ok, StringConstant::Ok, font);
}

void SpinRewardScreen::OnEnable() {
  if (LadyAnimator) LadyAnimator->SetTrigger("Clap");
  if (ConflityEffct) ConflityEffct->Play();
}

void SpinRewardScreen::Update() {
  if (SpinRewardDesigner::createPopUp && SpinRewardDesigner::IsCreatePopUpAllowed() && !HelpDue()) {
    // Cleared before the coroutine starts, so the next frame does not open the popup a second
    // time.
    SpinRewardDesigner::createPopUp = false;
    SetShown(PopupPanel.get(), true);
    StartCoroutine(OpenPopup());
  }
  if (RayImage) {
    dw::Vector3 e = RayImage->transform().localEulerAngles();
    // One rotation per minute is 360 / 60 = 6 degrees per second; the default of 10 therefore
    // turns the rays 60 degrees per second, a full turn in 6 seconds.
    e.z += rotationsPerMinute * 6 * dw::Time::deltaTime();
    RayImage->transform().localEulerAngles(e);
  }
}

// The texts are filled before the body pops, so no old amounts show during the animation. The
// content, child 0, appears only after the wait of 0.1 seconds, when the body has its full size.
dw::Routine SpinRewardScreen::OpenPopup() {
  SpinRewardDesigner::PopUpOpened = true;
  setInfo();
  if (dw::GameObject* body = Child(PopupPanel.get(), 1))
    dw::Tweens::Get().Scale(body->transform(), 1.0f, kPopSeconds).SetLink(*this);
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  co_await dw::Seconds(kPopSeconds);
  Play(SoundId::LEVEL_UP_SOUND);
  SetShown(Child(PopupPanel.get(), 0), true);
}

// Hides each holder first and then shows those named in the reward list, so nothing from an
// earlier spin stays visible. One spin may list several kinds, and their holders then show
// together.
void SpinRewardScreen::setInfo() {
  for (dw::GameObject* holder : {BoosterReward.get(), CoinReward.get(), GemReward.get(), EnergyReward.get(),
                                 LollipopReward.get(), CustomerReward.get(), TimeReward.get()})
    SetShown(holder, false);
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::CONGRATULATIONS, font);
  SetMapText(Ok, StringConstant::Ok, font);
  SpinRewardDesigner& rewards = *SpinRewardDesigner::Instance();
  auto show = [](dw::GameObject* holder, const dw::Ref<dw::Text>& text, int amount) {
    SetShown(holder, true);
    if (text) text->text("+" + std::to_string(amount));
  };
  for (GAME_REWARD_TYPE kind : rewards.GenericRewardsList) {
    switch (kind) {
      case GAME_REWARD_TYPE::BOOSTER: {
        dw::GameObject* holder = BoosterReward.get();
        if (!holder) break;
        holder->SetActive(true);
        const int id = static_cast<int>(rewards.GenericBoosterId);
        // The child's position is the booster id: with id 2 only child 2 stays visible. The amount
        // text is then looked up inside that child.
        for (int i = 0; i < holder->transform().childCount(); ++i) SetShown(Child(holder, i), i == id);
        if (dw::GameObject* picture = Child(holder, id))
          if (dw::Text* amount = picture->GetComponentInChildren<dw::Text>(true))
            amount->text("+" + std::to_string(rewards.GenericBoosterCount));
        break;
      }
      case GAME_REWARD_TYPE::COINS:
        show(CoinReward.get(), CoinValueText, rewards.GenericCoinRewardValue);
        break;
      case GAME_REWARD_TYPE::GEMS:
        show(GemReward.get(), GemValueText, rewards.GenericGemRewardValue);
        break;
      case GAME_REWARD_TYPE::ENERGY:
        show(EnergyReward.get(), EnergyValueText, rewards.genericEnergyCount);
        break;
      case GAME_REWARD_TYPE::LOllIPOP:
        show(LollipopReward.get(), LollipopValueText, rewards.genericLollipopCount);
        break;
      case GAME_REWARD_TYPE::CUSTOMER:
        show(CustomerReward.get(), CustomerValueText, rewards.genericCustomerCount);
        break;
      case GAME_REWARD_TYPE::TIME:
        show(TimeReward.get(), TimeValueText, rewards.genericTimeCount);
        break;
      default:
        break;
    }
  }
}

void SpinRewardScreen::OkPressed() {
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE)) return;
  // Only a shown reward is confirmed: a second press, or a focus loss after
  // the close, credits nothing more.
  if (!PopupPanel || !PopupPanel->activeInHierarchy()) return;
  Play(SoundId::BUTTON_PRESS_SOUND);
  // Crediting comes before closing. ClosePopup deactivates the panel, and that is what makes the
  // check above turn a second press away.
  OnClosePopUp();
  ClosePopup();
}

// Credits and saves but leaves the panel open; ClosePopup must follow. Saving comes last so that
// the written data already holds the credited reward.
void SpinRewardScreen::OnClosePopUp() {
  SpinRewardDesigner& rewards = *SpinRewardDesigner::Instance();
  rewards.CreditGenericRewards();
  rewards.OncloseGenricPopUp();
  GameData::Instance()->saveData();
}

void SpinRewardScreen::ClosePopup() {
  Play(SoundId::POPUP_OPEN_CLOSE_SOUND);
  // OpenPopup shows the content only after the pop, so it is hidden here on its own; left active,
  // it would appear too early at the next opening.
  SetShown(Child(PopupPanel.get(), 0), false);
  SetShown(PopupPanel.get(), false);
  SpinRewardDesigner::PopUpOpened = false;
  // Confirmed before it opened (a focus loss in the frame it showed): it must not open again.
  SpinRewardDesigner::createPopUp = false;
}

DISHWOLD_COMPONENT(SpinRewardScreen)
    .field("PopupPanel", &SpinRewardScreen::PopupPanel)
    .field("BoosterReward", &SpinRewardScreen::BoosterReward)
    .field("CoinReward", &SpinRewardScreen::CoinReward)
    .field("GemReward", &SpinRewardScreen::GemReward)
    .field("EnergyReward", &SpinRewardScreen::EnergyReward)
    .field("LollipopReward", &SpinRewardScreen::LollipopReward)
    .field("CustomerReward", &SpinRewardScreen::CustomerReward)
    .field("TimeReward", &SpinRewardScreen::TimeReward)
    .field("CoinValueText", &SpinRewardScreen::CoinValueText)
    .field("GemValueText", &SpinRewardScreen::GemValueText)
    .field("EnergyValueText", &SpinRewardScreen::EnergyValueText)
    .field("TimeValueText", &SpinRewardScreen::TimeValueText)
    .field("CustomerValueText", &SpinRewardScreen::CustomerValueText)
    .field("LollipopValueText", &SpinRewardScreen::LollipopValueText)
    .field("Tittle", &SpinRewardScreen::Tittle)
    .field("Ok", &SpinRewardScreen::Ok)
    .field("RayImage", &SpinRewardScreen::RayImage)
    .field("ConflityEffct", &SpinRewardScreen::ConflityEffct)
    .field("LadyAnimator", &SpinRewardScreen::LadyAnimator)
    .method("OkPressed", &SpinRewardScreen::OkPressed);
