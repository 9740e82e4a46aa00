/*
 * Runs one item of a room: its lock state, the variation shown, its tap target and its stored
 * form. SelectDecor opens the unlock panel for a locked item, or the variation picker for a bought
 * one with several variations. The panel previews through selectThisVariation, and the preview
 * ends in unlockThisDecor or revertSelected. variationSelected is the look on show and
 * prevVaration the one a cancel returns to; showDecor draws from the current state, so fields must
 * be set before it is called.
 */
#include "progression/Decoration.hpp"

#include <limits>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUnlockUiManager.hpp"
#include "progression/DecorUtils.hpp"
#include "progression/MessegePopup.hpp"
#include "progression/VariationUnlockManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace dw {
void FieldTraits<::UI_POSTION>::Read(::UI_POSTION& out, const Json& v, FieldContext& ctx) {
  // Starts from the present value, so the field keeps it if the reader writes nothing.
  int m = static_cast<int>(out);
  ReadNamedEnum(m, v, ctx,
                {{"TOP", 0}, {"BOTTOM", 1}, {"LEFT_TOP", 2}, {"RIGHT_TOP", 3}, {"LEFT_BOTTOM", 4}, {"RIGHT_BOTTOM", 5}});
  out = static_cast<::UI_POSTION>(m);
}
}  // namespace dw

void Decoration::OnEnable() { name = DecorConstants::getDecorName(decorId); }

dw::Json Decoration::getJson() const {
  dw::Json j = dw::Json::object();
  j[DecorConstants::IsLockedKey] = isLocked;
  j[DecorConstants::IsAvailableKey] = isAvailable;
  dw::Json list = dw::Json::array();
  // An empty slot is still written, as a locked entry, because setJson matches variations by
  // position and a gap would shift the later ones.
  for (const auto& v : variations) list.push_back(v ? v->getJson() : dw::Json::object({{DecorConstants::IsLockedKey, true}}));
  j[DecorConstants::VariationsKey] = std::move(list);
  j[DecorConstants::VariationSelectedKey] = variationSelected;
  return j;
}

void Decoration::setJson(const dw::Json& obj) {
  isLocked = DecorUtils::ReadBool(obj, DecorConstants::IsLockedKey);
  isAvailable = DecorUtils::ReadBool(obj, DecorConstants::IsAvailableKey);
  const dw::Json& stored = DecorUtils::ReadArray(obj, DecorConstants::VariationsKey);
  // Stops at the shorter list: variations without a stored entry keep their scene values, and
  // surplus entries are ignored.
  for (size_t j = 0; j < variations.size() && j < stored.size(); ++j) {
    if (!stored[j].is_object()) {
      dw::Log::Once(dw::LogLevel::Warning, "room variation not an object",
                    "A stored variation of " + RoomDecorIdName(decorId) + " is not an object; it keeps its scene value");
      continue;
    }
    if (variations[j]) variations[j]->setJson(stored[j]);
  }
  int selected = DecorUtils::ReadInt(obj, DecorConstants::VariationSelectedKey);
  // -1 is valid and means no variation is selected. With three variations -1 to 2 are accepted,
  // and 3 reads as 0.
  if (selected < -1 || selected >= MaxVariations()) {
    dw::Log::Once(dw::LogLevel::Warning, "room selection out of range",
                  "Stored variationSelected " + std::to_string(selected) + " of " + RoomDecorIdName(decorId) +
                      " is outside its variations; it reads as 0");
    selected = 0;
  }
  variationSelected = selected;
  name = DecorConstants::getDecorName(decorId);
}

bool Decoration::canBeAvailableToUnlock() const { return !dependantDecor || !dependantDecor->isLocked; }

// A locked prerequisite blocks the item whatever its own state; after that it must be bought or
// available.
bool Decoration::canTakInput() const {
  if (dependantDecor && dependantDecor->isLocked) return false;
  return !isLocked || isAvailable;
}

// The target is switched off first and comes back on only if all conditions hold. The prerequisite
// need only take input itself, not be bought, so in check mode a tap can reach an item that
// SelectDecor then refuses with a message.
void Decoration::handleDecorInput() {
  dw::GameObject* input = decorInput.get();
  if (!input) return;
  input->SetActive(false);
  const bool wanted = (IsOffered() || DecorManager::checkMode) && !DecorUIHandler::IsUIActive();
  if (wanted && (!dependantDecor || dependantDecor->canTakInput())) input->SetActive(true);
}

void Decoration::disableAllVariations() {
  for (const auto& v : variations)
    if (v) v->disableThisVariation();
}

void Decoration::showDecor() {
  disableAllVariations();
  handleDecorInput();
  // A locked default item shows its first variation whatever is selected. Otherwise a selection of
  // -1 leaves the item with nothing shown.
  if (isLocked && isByDefault) {
    if (Variation* first = getSelectedVariation(0)) first->showThisVariation(true);
    return;
  }
  if (Variation* selected = getSelectedVariation()) selected->showThisVariation(false);
}

// A bought item that is neither default nor available is measured by its selected variation, other
// items by their first. Without a first variation the result is the lowest int, which cannot raise
// a maximum taken over several items.
int Decoration::getMaxDecorSortingIndex() const {
  if (!isLocked && !isByDefault && !isAvailable) {
    const Variation* selected = getSelectedVariation();
    return selected ? selected->maxSortOrder() : -1;
  }
  const Variation* first = getSelectedVariation(0);
  return first ? first->maxSortOrder() : std::numeric_limits<int>::min();
}

int Decoration::VariationsUnlocked() const {
  int n = 0;
  for (const auto& v : variations)
    if (v && !v->isLocked) ++n;
  return n;
}

// Gives nullptr for -1, an index past the end or an empty slot, so callers must test the result.
Variation* Decoration::getSelectedVariation(int id) const {
  if (id < 0 || id >= MaxVariations()) return nullptr;
  return variations[static_cast<size_t>(id)].get();
}

dw::Vector3 Decoration::getAnimEffectPos() const {
  return decorInput ? decorInput->transform().position() : transform().position();
}

void Decoration::SelectDecor() {
  dw::Log::Info("SelectDecor " + RoomDecorIdName(decorId));
  if (!canTakInput()) {
    // Outside check mode a refused tap is ignored without a message.
    if (DecorManager::checkMode) MessegePopup::openMessegePopup(DecorConstants::Decor_Unlock_Messege + " " + name);
    return;
  }
  if (isLocked) {
    if (DecorUnlockUiManager* panels = DecorUnlockUiManager::Current()) panels->setData(*this);
    return;
  }
  if (Variation* shown = getSelectedVariation()) shown->doScaleOnSelection();
  if (MaxVariations() > 1)
    if (VariationUnlockManager* picker = VariationUnlockManager::Current()) picker->setData(*this, true);
}

void Decoration::selectThisVariation(int v) {
  DecorManager::Play(DECOR_SOUND::Bubble);
  if (variationSelected != -1) {
    const Variation* current = getSelectedVariation();
    // prevVaration moves only when unset or when the look being left is unlocked, so it stays on
    // an owned look while locked ones are tried. With 0 owned and prevVaration -1, choosing 2 sets
    // it to 0; going on from locked 2 to 1 leaves it at 0, and a revert returns to 0.
    if (prevVaration == -1 || (current && !current->isLocked)) prevVaration = variationSelected;
  }
  variationSelected = v;
  showDecor();
  if (MaxVariations() > 1) {
    // The old look is switched off before the new one is switched on, so when both are the same
    // variation the last call is the one with true.
    if (Variation* previous = getSelectedVariation(prevVaration)) previous->startSelectedCorutine(false);
    if (Variation* chosen = getSelectedVariation(v)) chosen->startSelectedCorutine(true);
  }
}

void Decoration::revertSelected() {
  if (variationSelected == prevVaration) return;
  // The id is passed by value, so the target holds even if selectThisVariation changes
  // prevVaration on the way.
  selectThisVariation(prevVaration);
  showDecor();
}

// The first free variation wins. 0 is also the answer when none is free, or when there are no
// variations at all, so it need not be a valid index.
int Decoration::getFreeVariationID() const {
  for (size_t i = 0; i < variations.size(); ++i)
    if (variations[i] && variations[i]->price.type == UNLOCK_TYPE::FREE) return static_cast<int>(i);
  return 0;
}

namespace {
void SendDecorated(const Decoration& d) {
  const DecorManager* room = DecorManager::Current();
  // Outside a loaded room the room is worked out from the item's id. Ids count from 0 here but are
  // reported from 1, so room 0 is sent as 1.
  const int roomId = room ? room->RoomId : RoomOfDecorId(d.decorId);
  Singleton<CustomAnalytics>::Instance()->RoomItemDecorated(roomId + 1, StringConstant::getRoomEnglishName(roomId),
                                                            DecorConstants::getDecorEnglishName(d.decorId),
                                                            d.variationSelected);
}
}  // namespace

// The lock flags, selection and points change before saveData, so the save already holds the
// purchase. The free variation is by then selected and unlocked, so selectThisVariation records it
// as prevVaration too, and a later revertSelected finds nothing to undo.
void Decoration::unlockThisDecor() {
  isLocked = false;
  variationSelected = getFreeVariationID();
  if (Variation* v = getSelectedVariation()) {
    v->isLocked = false;
    v->addPoints();
  }
  if (DecorManager* room = DecorManager::Current()) room->saveData();
  selectThisVariation(variationSelected);
  playUnlockPartilces();
  SendDecorated(*this);
}

void Decoration::unlockAndApplyCurrentVariation() {
  // Makes the previewed look the one to return to: with both ids equal, revertSelected does
  // nothing.
  prevVaration = variationSelected;
  if (Variation* v = getSelectedVariation()) v->unlockAndApplyCurrentVariation();
  showDecor();
  playUnlockPartilces();
  SendDecorated(*this);
}

void Decoration::playUnlockPartilces() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::ROOM_DECOR_UNLOCK_SOUND);
  DecorManager::Play(DECOR_SOUND::Unlock);
  for (const auto& p : unlockPartilces)
    if (p) p->Play();
}

DISHWOLD_COMPONENT(Decoration)
    .field("decorId", &Decoration::decorId)
    .field("decorUnlockPostion", &Decoration::decorUnlockPostion)
    .field("postionForUI", &Decoration::postionForUI)
    .field("isLocked", &Decoration::isLocked)
    .field("isAvailable", &Decoration::isAvailable)
    .field("variations", &Decoration::variations)
    .field("variationSelected", &Decoration::variationSelected)
    .field("decorIcon", &Decoration::decorIcon)
    .field("price", &Decoration::price)
    .field("isByDefault", &Decoration::isByDefault)
    .field("decorInput", &Decoration::decorInput)
    .field("dependantDecor", &Decoration::dependantDecor)
    .field("unlockPartilces", &Decoration::unlockPartilces)
    .field("prevVaration", &Decoration::prevVaration);
