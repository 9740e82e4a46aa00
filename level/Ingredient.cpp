#include "level/Ingredient.hpp"

#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/input/Collider2D.hpp"

#include <vector>

void Ingredient::SetParameters() {
  if (!ingrdientAnimator) return;
  ingrdientAnimator->SetInteger("IngredientId", static_cast<int>(ingredientId));
  ingrdientAnimator->SetInteger("IngUpgradeLevel", upgradeLevel);
}

void Ingredient::Start() { SetParameters(); }

void Ingredient::Init(INGREDIENTS_IDS id) {
  ingredientId = id;
  upgradeLevel = GameData::Instance()->GetIngredientUpgradeLevel(id);
  SetParameters();
}

void Ingredient::setClicked() {
  SetParameters();
  if (ingrdientAnimator) ingrdientAnimator->SetTrigger("Clicked");
}

void Ingredient::OnMouseDown() {
  // The press goes to the tap area the item is drawn on: the nearest object
  // above it with a collider (the tray, or a tap area of the part).
  for (dw::Transform* t = transform().parent(); t; t = t->parent()) {
    dw::GameObject& area = t->gameObject();
    auto* collider = area.GetComponent<dw::Collider2D>();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    // As the engine hands a press to an object's components.
    dw::Ref<dw::GameObject> keep(&area);
    std::vector<dw::Ref<dw::Component>> parts;
    for (const auto& c : area.components()) parts.emplace_back(c.get());
    for (auto& c : parts) {
      if (!keep) return;
      if (!c || !c->isActiveAndEnabled()) continue;
      dw::Component* p = c.get();
      engine().Guard(p, "OnMouseDown", [p] { p->OnMouseDown(); });
    }
    return;
  }
}

DISHWOLD_COMPONENT(Ingredient)
    .field("ingredientId", &Ingredient::ingredientId)
    .field("ingrdientAnimator", &Ingredient::ingrdientAnimator)
    .method("setClicked", &Ingredient::setClicked);
