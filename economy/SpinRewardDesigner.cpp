/*
 * Holds a won wheel reward back until its delay has run out and no other popup, open panel or map
 * help is in the way, then activates the map's spin reward panel. createPopUp stays set, for
 * SpinRewardScreen to clear.
 */
#include "economy/SpinRewardDesigner.hpp"

#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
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

void SpinRewardDesigner::Update() {
  if (!createPopUp || PopUpOpened) return;
  if (GameRewardDesigner::PopUpHeld(GameRewardDesigner::PopUpOpened)) return;
  // The delay runs down only in frames where PopUpHeld lets it.
  if (waitTime > 0) {
    waitTime -= dw::Time::deltaTime();
    return;
  }
  waitTime = 0;
  GameManager* map = GameManager::Instance.get();
  dw::GameObject* panel = map ? map->SpinRewardPanel.get() : nullptr;
  if (!panel || panel->activeSelf()) return;
  if (GameRewardDesigner::MapHelpDue(engine())) return;
  panel->SetActive(true);
}

DISHWOLD_COMPONENT(SpinRewardDesigner);
