/*
 * Turns a tap into a target for the chef, then on StartWorking empties at most one of the chef's
 * hands and charges for it. The tap and the throw share deductValue: each tap rewrites it and the
 * throw reads it later, so the latest tap decides the charge even for a visit queued earlier.
 */
#include "level/Dustbin.hpp"

#include <string>

#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "help/HelpGenerator.hpp"
#include "level/Chef.hpp"
#include "level_ui/DustbinValue.hpp"

void Dustbin::Init(bool _isLocked, int _upgradeLevel) {
  isLocked = _isLocked;
  upgradeLevel = _upgradeLevel;
  gameObject().SetActive(!isLocked);
}

void Dustbin::OnMouseDown() {
  // Every tap, counted or not, first says the next throw costs coins.
  deductValue = true;
  if (Constant::CurrentState() != Constant::GAMEPLAY || isLocked) return;
  // Taps during the dustbin's own punch are dropped.
  if (!StandsAtScaleOne()) return;
  HelpGenerator* help = HelpGenerator::Instance();
  // Cleared before the help can refuse the tap, so even a refused tap leaves the next throw free
  // until another tap sets the flag again.
  if (help && help->IsShowingHelp()) deductValue = false;
  if (HelpRefusesTap(CLICKED_IDS::NONE)) return;
  MachineClickSound();
  PunchOnTap();
  Chef::Instance()->AddTarget(*this, CLICKED_IDS::NONE);
}

void Dustbin::StartWorking(Chef& chef) {
  // Comes before the hands are looked at, so the visit is used up even when nothing gets thrown.
  DisableTick();
  const HandObject& left = chef.leftHandObject;
  const HandObject& right = chef.rightHandObject;
  // With one hand empty, the other is thrown only if its priority is 1; with both empty there is
  // no sound and no charge.
  if (left.IsEmpty() || right.IsEmpty()) {
    if (!left.IsEmpty() && chef.leftHandPriority == 1)
      ThrowLeft(chef);
    else if (!right.IsEmpty() && chef.rightHandPriority == 1)
      ThrowRight(chef);
    return;
  }
  // Both hands full: a burned dish goes first, else the longest-held one.
  if (left.IsBurned())
    ThrowLeft(chef);
  else if (right.IsBurned())
    ThrowRight(chef);
  else if (chef.leftHandPriority == 1)
    ThrowLeft(chef);
  else if (chef.rightHandPriority == 1)
    ThrowRight(chef);
}

void Dustbin::ThrowLeft(Chef& chef) {
  if (LevelDesigner::Instance()->IsDontWaste()) Constant::DishWasted = true;
  SoundManager::Instance()->PlaySound(SoundId::GARBAGE_SOUND);
  DeductCoin(2);
  chef.ResetLeftHandValues();
}

void Dustbin::ThrowRight(Chef& chef) {
  if (LevelDesigner::Instance()->IsDontWaste()) Constant::DishWasted = true;
  SoundManager::Instance()->PlaySound(SoundId::GARBAGE_SOUND);
  DeductCoin(2);
  chef.ResetRightHandValues();
}

void Dustbin::DeductCoin(int value) {
  // A free throw still plays its sound and empties the hand; only the coins and the floating value
  // are skipped.
  if (!deductValue) return;
  Constant::SubLevelCoins(value);
  if (!ValueObject) return;
  const int area = LevelDesigner::Instance()->areaIndex;
  // The dustbin's own position is the fallback, replaced when the list reaches the current area:
  // area 2 needs at least three entries.
  dw::Vector3 at = transform().position();
  if (area >= 0 && static_cast<size_t>(area) < ValueObjectPosition.size())
    at = ValueObjectPosition[static_cast<size_t>(area)];
  else
    dw::Log::Once(dw::LogLevel::Warning, "dustbin-value-position:" + std::to_string(area),
                  "Dustbin '" + gameObject().path() + "' has no value position for area " + std::to_string(area) +
                      "; the value shows at the dustbin");
  dw::GameObject* shown = engine().Instantiate(ValueObject, at);
  if (!shown) return;
  if (DustbinValue* v = shown->GetComponent<DustbinValue>()) v->Init(value);
}

DISHWOLD_COMPONENT(Dustbin)
    .base<Machine>()
    .field("ValueObject", &Dustbin::ValueObject)
    .field("ValueObjectPosition", &Dustbin::ValueObjectPosition);
