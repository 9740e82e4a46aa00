#pragma once
#include "level/Machine.hpp"

class WaffleMachineScript : public Machine {
 public:
};

class WaffleIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};
