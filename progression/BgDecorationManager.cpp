/*
 * Polls the decorative's state each frame and redraws its images only when the shared "status
 * checked" mark for its id is not set. The redraw stores what it found, and the rest of the
 * frame's work uses those results to decide whether the unlock popup is due. A purchase is shown
 * in two steps: SetPlayPurchaseEffect raises a flag, and the next CheckStatus of an unlocked
 * decorative plays the effect and lowers it.
 */
#include "progression/BgDecorationManager.hpp"

#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/GameManager.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace {
DecorativeAndPowerUpManager& Decoratives() { return *DecorativeAndPowerUpManager::Instance(); }
int CurrentArea() { return LevelDesigner::Instance()->AreaIndex(); }

// The animator list may be shorter than the image list or have empty slots; such an image simply
// gets no animation.
void SetNew(const std::vector<dw::Ref<dw::Animator>>& animators, size_t i, bool value) {
  if (i < animators.size())
    if (dw::Animator* a = animators[i].get()) a->SetBool("IsNew", value);
}
}  // namespace

void BgDecorationManager::CheckStatus(bool force) {
  if (!force && areaIndex != CurrentArea()) return;
  DecorativeAndPowerUpManager& decoratives = Decoratives();
  isUnlocked = decoratives.IsDecorativeUnlocked(decorId);
  for (size_t i = 0; i < decorImage.size(); ++i) {
    dw::Image* image = decorImage[i].get();
    if (!image) continue;
    dw::GameObject& object = image->gameObject();
    // A locked decorative hides its images and leaves a raised PlayPurchaseEffect untouched for a
    // later refresh.
    if (!isUnlocked) {
      object.SetActive(false);
      continue;
    }
    object.SetActive(true);
    isPurchased = GameData::Instance()->IsDecorativePurChased(decorId);
    if (isPurchased) {
      image->material(dw::Graphic::defaultMaterial());
      if (PlayPurchaseEffect)
        if (dw::ParticleSystem* effect = object.GetComponentInChildren<dw::ParticleSystem>(true)) effect->Play();
      SetNew(bganimater, i, false);
    } else {
      image->material(greyScale);
      isNewDecor = decoratives.IsNewDecorative(decorId);
      SetNew(bganimater, i, isNewDecor);
      // Unlocked but neither bought nor next in line, so it stays hidden like a locked one.
      if (!isNewDecor) object.SetActive(false);
    }
  }
  // Done after the loop, so that each image can start its own particles while the flag is still
  // up, yet the sound plays once.
  if (isUnlocked && PlayPurchaseEffect) {
    SoundManager::Instance()->PlaySound(SoundId::UPGRADE_SOUND);
    PlayPurchaseEffect = false;
  }
}

void BgDecorationManager::Update() {
  if (areaIndex != CurrentArea()) return;
  DecorativeAndPowerUpManager& decoratives = Decoratives();
  // Marking the id as checked keeps the redraw from running every frame; it runs again as soon as
  // the mark is found cleared.
  if (!decoratives.IsStatusChecked(decorId)) {
    CheckStatus(false);
    decoratives.setStatusChecked(decorId, true);
  }
  if (!isUnlocked || isPurchased) return;
  // The unlock popup waits while a spin or reward popup is being created or is open, and is tried
  // again on later frames.
  if (SpinRewardDesigner::createPopUp || SpinRewardDesigner::PopUpOpened || GameRewardDesigner::createPopUp ||
      GameRewardDesigner::PopUpOpened)
    return;
  if (GameData::Instance()->IsDecorativeUnlockPopUpShown(decorId)) return;
  GameRewardDesigner::Instance()->CreateDecorativePopUp(REWARD_POPUP_TYPE::Decorative, decorId);
}

bool BgDecorationManager::SetPlayPurchaseEffect(DecorativeId id) {
  if (id != decorId) return false;
  PlayPurchaseEffect = true;
  return true;
}

void BgDecorationManager::OpenPressed() {
  if (areaIndex != CurrentArea() || !Decoratives().IsDecorativeUnlocked(decorId)) return;
  GameManager* map = GameManager::Instance.get();
  if (!map) return;
  // Asks GameData directly instead of using isPurchased, which is only as recent as the last
  // refresh.
  if (GameData::Instance()->IsDecorativePurChased(decorId))
    map->OpenDecorativeListPanel();
  else
    map->OpenDecorativePanel(static_cast<int>(decorId));
}

DISHWOLD_COMPONENT(BgDecorationManager)
    .field("areaIndex", &BgDecorationManager::areaIndex)
    .field("decorId", &BgDecorationManager::decorId)
    .field("decorImage", &BgDecorationManager::decorImage)
    .field("greyScale", &BgDecorationManager::greyScale)
    .field("bganimater", &BgDecorationManager::bganimater)
    .method("OpenPressed", &BgDecorationManager::OpenPressed);
