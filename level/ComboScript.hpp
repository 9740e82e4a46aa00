#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "core/FreshParts.hpp"

// A floating combo or reward display: it swells, floats up, fades and goes.
class ComboScript : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Text> ComboValueText;
  dw::Ref<dw::Text> ComboCoinValueText;
  dw::Ref<dw::Image> CoinImage;

  int coinValue = 0;

  // The in-level combo: "Combo +N" and, when not 0, the coins it gives.
  void Init(int ComboValue, int ComboCoinValue);
  // The result screen's video reward; the coins are credited when it has played.
  void InitAtResultVideoCoin(int ComboCoinValue);
  // The combo coins shown on the result screen.
  void InitAtResult(int ComboValue, int ComboCoinValue);

  // Notes the parts as built, so that a display that has played can be made
  // new again (MakeFresh, false when it cannot be) instead of built anew.
  void TakeFreshParts() { fresh_.Take(gameObject()); }
  bool HasFreshParts() const { return fresh_.taken(); }
  bool MakeFresh();

  // The texts as shown, by the current language.
  static std::string ComboText(int ComboValue);
  static std::string CoinText(int ComboCoinValue);

 private:
  enum class End { Float, CreditReward, SetResultCoins };
  void SetText(dw::Text* text, const std::string& value);
  dw::Routine Animate(End end);
  FreshParts fresh_;
};
