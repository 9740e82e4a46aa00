#pragma once
#include "level/Machine.hpp"

class PotatoChipFryerIngrdientScript : public Machine {
 public:
};

class OvenIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class GrillIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class R3_DeepFryerRawIngrdientScript : public Machine {
 public:
};

class C5_IngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C7_TackoIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C7_ChurosIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};
