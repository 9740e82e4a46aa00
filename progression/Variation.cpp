#include "progression/Variation.hpp"

#include <limits>

#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUtils.hpp"

dw::Json Variation::getJson() const {
  dw::Json j = dw::Json::object();
  j[DecorConstants::IsLockedKey] = isLocked;
  return j;
}

void Variation::setJson(const dw::Json& obj) { isLocked = DecorUtils::ReadBool(obj, DecorConstants::IsLockedKey); }

void Variation::disableThisVariation() { gameObject().SetActive(false); }

void Variation::showThisVariation(bool asGrey) {
  gameObject().SetActive(true);
  const bool grey = asGrey || (isLocked && price.type == UNLOCK_TYPE::FREE);
  DecorManager* room = DecorManager::Current();
  dw::MaterialRef material = grey ? (room && room->greyScaleMaterial ? room->greyScaleMaterial
                                                                     : dw::Material::Named("Grayscale"))
                                  : (room && room->normalMaterial ? room->normalMaterial : dw::Material::Named("Default"));
  for (const auto& r : renderer)
    if (r) r->material(material);
}

int Variation::maxSortOrder() const {
  int best = std::numeric_limits<int>::min();
  for (const auto& r : renderer)
    if (r && r->sortingOrder() > best) best = r->sortingOrder();
  return best;
}

void Variation::addPoints() {
  DecorHudManager* hud = DecorHudManager::Current();
  if (!hud) return;
  dw::Vector3 start = !renderer.empty() && renderer.front() ? renderer.front()->transform().position()
                                                             : transform().position();
  hud->AddGiftPoints(pointsToAdd, start);
}

DISHWOLD_COMPONENT(Variation)
    .field("isLocked", &Variation::isLocked)
    .field("renderer", &Variation::renderer)
    .field("price", &Variation::price)
    .field("iconImage", &Variation::iconImage)
    .field("pointsToAdd", &Variation::pointsToAdd)
    .field("TintColor", &Variation::TintColor);
