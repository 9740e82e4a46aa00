#pragma once
#include <functional>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "level_ui/IEffectListner.hpp"

namespace dw {
class Text;
}
struct PRODUCT;
class GameManager;
class MapScreen;

// What the four sale pack panels of the map share: the time left of their
// offer every frame, the way labels and numbers are written, and the steps
// of a grant. A grant credits and saves everything at once; the gem and coin
// icons that fly to the currency bar only show it.
class SalePackPanel : public dw::Component, public IEffectListner {
 public:
  // Configured: the offer's time left.
  dw::Ref<dw::Text> TimeLeft;

  // The labels, in the current language's font.
  void OnEnable() override { SetLabels(); }
  void Update() override;
  void EffectOver() override {}

  // "30%", a line break, "Off".
  static std::string DiscountLabel(int percent);
  // Seconds in their shortest decimal form: 15 as "15", 7.5 as "7.5".
  static std::string ShortNumber(float value);
  // The hours label; in Hindi its "." reads "-".
  static std::string HoursLabel();

  // What every pack with currency grants, credited and saved at once; the
  // unlimited-supply period of `countdown` starts (its flag first, so the
  // countdown may run) and premium is on. `customers`, `time` and the
  // consumables are those the pack gives; the others stay 0.
  struct Grant {
    int gems = 0, coins = 0, customers = 0, lollipops = 0, tips = 0, noBurns = 0, instantCooks = 0;
    float time = 0;
    int countdown = -1;
  };
  static void Credit(const Grant& grant);
  // The grant table of sale pack 16, 18, 19 or 20 from its product (the
  // mega pack gives no customers and no no-burn, only the starter time).
  static Grant GrantOf(int productId);
  // The avatar pack: dresses 2, 4 and 5 owned, their first-time uses spent,
  // saved; premium on.
  static void GrantAvatarDresses();
  // The pack's grant without a panel to show it (the map scene gone before
  // the store confirmed): the same credits, period and premium, and the
  // offer ends when the map is there to end it.
  static void GrantWithoutPanel(int productId);

 protected:
  // The countdown whose time the panel shows.
  virtual int OfferCountdown() const = 0;
  virtual void SetLabels() = 0;

  static void Label(const dw::Ref<dw::Text>& field, const std::string& text);
  static void Number(const dw::Ref<dw::Text>& field, int value);
  static void Plus(const dw::Ref<dw::Text>& field, int value);
  static void Plain(const dw::Ref<dw::Text>& field, const std::string& text);
  static const PRODUCT& Product(int id);
  // A pack's price and its discount badge.
  static void ShowPrice(const PRODUCT& pack, const dw::Ref<dw::Text>& price, const dw::Ref<dw::Text>& discount);
  // A currency pack's gems and coins, its price, the price of its
  // undiscounted product (struck out on the panel) and the badge.
  static void ShowCurrencyPack(const PRODUCT& pack, int undiscountedId, const dw::Ref<dw::Text>& gems,
                               const dw::Ref<dw::Text>& coins, const dw::Ref<dw::Text>& price,
                               const dw::Ref<dw::Text>& undiscountedPrice, const dw::Ref<dw::Text>& discount);
  // A buy button: the press sound, then the store.
  static void Buy(int productId);
  // A confirmed currency pack: its icons fly from this panel, everything is
  // credited, `then` closes the panel or ends the offer, and the source
  // events follow. False when no icon could fly.
  bool GrantCurrencyPack(int productId, const char* label, const std::function<void()>& then);
  // The panel closed by the map, the offer ended on its hub (either only
  // while the map is there).
  static void ClosePanel(void (GameManager::*close)());
  static void EndOffer(void (MapScreen::*end)());
  // The gem icon, then the coin icon, from this panel, telling it as each
  // lands; false when there is no flight layer to show them.
  bool Fly(int gems, int coins);
  static void SourceEvents(int gems, int coins, const char* label);
};
