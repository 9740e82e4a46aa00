#include "economy/SpinRewardDesigner.hpp"

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"

void SpinRewardDesigner::CreateFortunePopUp(float wait, const std::string&, dw::Ref<FortuneWheel> listner,
                                            bool ispremium) {
  if (!GenericRewardsList.empty()) {
    createPopUp = true;
    waitTime = wait;
  }
  fortuneListner = listner;
  Ispremium = ispremium;
}

void SpinRewardDesigner::OncloseGenricPopUp() {
  if (FortuneWheel* wheel = fortuneListner.get()) wheel->AfterReceivingReward(Ispremium);
}

void SpinRewardDesigner::Update() {
  if (!createPopUp || PopUpOpened) return;
  if (GameManager::DecorativePanelOpen || GameManager::DecorativeListPanelOpen || GameRewardDesigner::PopUpOpened ||
      !IsCreatePopUpAllowed())
    return;
  if (waitTime > 0) {
    waitTime -= dw::Time::deltaTime();
    return;
  }
  waitTime = 0;
  GameManager* map = GameManager::Instance.get();
  dw::GameObject* panel = map ? map->SpinRewardPanel.get() : nullptr;
  if (!panel || panel->activeSelf()) return;
  // Looked up, not made: a map without its tutorial has no help to wait for.
  MapHelpGenerator* help = engine().FindObjectOfType<MapHelpGenerator>(false);
  if (help && (help->IsGoingToShowHelp() || help->isShowingHelp)) return;
  panel->SetActive(true);
}

DISHWOLD_COMPONENT(SpinRewardDesigner);
