#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The paid offer of a lost level (product 26): coins and 2 extra customers.
// It is a panel of the level's interface, opened and closed by UIManager.
class WinnerSet : public dw::Component {
 public:
  static inline dw::Ref<WinnerSet> instance;
  static void ResetStatics() { instance.reset(); }
  static constexpr int kCustomers = 2;

  // Configured.
  dw::Ref<dw::Text> Tittle, Message, PriceValue, PriceButton;
  dw::Ref<dw::GameObject> RayImage1, RayImage2;  // turn while shown
  float rotationsPerMinute = 10;

  void Awake() override { instance = this; }
  void Start() override;
  // Fills the texts.
  void OnEnable() override;
  void Update() override;

  void OnClosePressed();
  void OnBuyPressed();
  // The confirmed purchase: coins and customers credited and saved; the offer closes.
  virtual void OnWinnerSetPurchase();
  // The same credits with the level's offer gone before the store confirmed.
  static void GrantWithoutPanel();
};

// "Are you sure?" over the winner set when the player leaves it.
class QuitWinnerSet : public dw::Component {
 public:
  dw::Ref<dw::Text> Tittle, Message, Yes, No;

  void OnEnable() override;
  // Yes closes both; No keeps the offer.
  void OnYesPressed();
  void OnNoPressed();
};
