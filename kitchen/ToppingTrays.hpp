#pragma once
#include "level/Machine.hpp"

class PotatoChipFryerToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class WaffleToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class OvenToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class HamIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class HamToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class GrillToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class R3_ToppingIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C5_ToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C6_ToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C7_ToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C8_ToppingIngredientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};
