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
  // The packer the taco stoves hand their tacos to: the one created last.
  static inline dw::Ref<C7_TackoPackerScript> Instance;
  static void ResetStatics() { Instance.reset(); }

  int TackoStorageMaxCount = 0;      // the storage capacity
  int TackoStorageCurrentCount = 0;  // tacos in storage

  void Awake() override;
  // One more taco into storage; false when the storage is full.
  virtual bool AddTaco();
};

class C8_MacroonMakerScript : public Machine {
 public:
};

class C8_SweetMakerScript : public Machine {
 public:
};
