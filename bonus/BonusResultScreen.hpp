#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/IEffectListner.hpp"

struct BonusLevelData;

// The content of the bonus result panel: the run's earnings turned into
// coins and up to three gems (fifteen in the premium run), then the offer
// of the premium run on its second face.
class BonusResultScreen : public dw::Component, public IEffectListner {
 public:
  // Configured.
  dw::Ref<dw::Image> NormalBgTint;
  std::vector<dw::Color> TintColor = std::vector<dw::Color>(2, dw::Color::white());  // free, premium
  dw::Ref<dw::GameObject> NormalTittle, PremuimTittle;
  dw::Ref<dw::GameObject> Normal, Premium;  // the payout face, the premium-offer face
  dw::Ref<dw::GameObject> RayEffect;
  dw::Ref<dw::Text> CongratulationText, CollectText, CoinGemVaueText;
  dw::Ref<dw::Text> CurrentCoinText, CurrentGemText;
  dw::Ref<dw::GameObject> IAPButton;
  dw::Ref<dw::Text> IAPText;

  int CoinEarnedValue = 0;
  int GemEarnedValue = 0;
  bool AnimOver = false;      // the payout is computed; collect allowed
  bool CoinAnimOver = false;  // the premium face has turned in; its buttons allowed
  bool collectPressed = false;
  bool IsIAPFromConfirmationScreen = false;

  static inline dw::Ref<BonusResultScreen> Instance;
  static void ResetStatics() { Instance.reset(); }

  // The gems a run's earnings reach (thresholds count when reached exactly).
  static int GemsFor(int earned, const BonusLevelData& data, bool premium);
  // "90 Coins +1 Gems", "90 Coins" or "0 Coins & Gems".
  static std::string PayoutLine(int coins, int gems);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void SetResult(int coinsEarned);
  void reset();
  bool IspremiumOpened() const { return Premium && Premium->activeSelf(); }
  void OnCollectPressed();
  void EffectOver() override;
  void OnIapPressed();
  void CallIAP(bool fromConfirmationScreen);
  void OnIAPSucess();
  void OnClosePressed();

 private:
  dw::Routine TurnToPremium();
  bool FaceButtonsAllowed() const;
  bool turning_ = false;
  bool pulsing_ = false;
};
