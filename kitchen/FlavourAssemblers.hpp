#pragma once
#include "level/Machine.hpp"

class IceCreamIngrdientScript : public Machine {
 public:
  INGREDIENTS_IDS ingredientId = INGREDIENTS_IDS::None;
  void IngredientId(INGREDIENTS_IDS id) override { ingredientId = id; }
};

class C6_PestryMakerScript : public Machine {
 public:
};

class C6_IceCreamMakerScript : public Machine {
 public:
};

class C7_TackoPackerScript : public Machine {
 public:
};

class C8_MacroonMakerScript : public Machine {
 public:
};

class C8_SweetMakerScript : public Machine {
 public:
};
