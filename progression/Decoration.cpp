#include "progression/Decoration.hpp"

#include <limits>

#include "engine/Log.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUIHandler.hpp"
#include "progression/DecorUtils.hpp"

namespace dw {
void FieldTraits<::UI_POSTION>::Read(::UI_POSTION& out, const Json& v, FieldContext& ctx) {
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
  for (const auto& v : variations) list.push_back(v ? v->getJson() : dw::Json::object({{DecorConstants::IsLockedKey, true}}));
  j[DecorConstants::VariationsKey] = std::move(list);
  j[DecorConstants::VariationSelectedKey] = variationSelected;
  return j;
}

void Decoration::setJson(const dw::Json& obj) {
  isLocked = DecorUtils::ReadBool(obj, DecorConstants::IsLockedKey);
  isAvailable = DecorUtils::ReadBool(obj, DecorConstants::IsAvailableKey);
  const dw::Json& stored = DecorUtils::ReadArray(obj, DecorConstants::VariationsKey);
  for (size_t j = 0; j < variations.size() && j < stored.size(); ++j) {
    if (!stored[j].is_object()) {
      dw::Log::Once(dw::LogLevel::Warning, "room variation not an object",
                    "A stored variation of " + RoomDecorIdName(decorId) + " is not an object; it keeps its scene value");
      continue;
    }
    if (variations[j]) variations[j]->setJson(stored[j]);
  }
  int selected = DecorUtils::ReadInt(obj, DecorConstants::VariationSelectedKey);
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

bool Decoration::canTakInput() const {
  if (dependantDecor && dependantDecor->isLocked) return false;
  return !isLocked || isAvailable;
}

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
  if (isLocked && isByDefault) {
    if (Variation* first = getSelectedVariation(0)) first->showThisVariation(true);
    return;
  }
  if (Variation* selected = getSelectedVariation()) selected->showThisVariation(false);
}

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

Variation* Decoration::getSelectedVariation(int id) const {
  if (id < 0 || id >= MaxVariations()) return nullptr;
  return variations[static_cast<size_t>(id)].get();
}

dw::Vector3 Decoration::getAnimEffectPos() const {
  return decorInput ? decorInput->transform().position() : transform().position();
}

void Decoration::SelectDecor() {
  // The unlock and variation panels are not part of the room yet.
  dw::Log::Info("SelectDecor " + RoomDecorIdName(decorId));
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
