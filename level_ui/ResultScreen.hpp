#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

// The result panel of a level. When it is shown it decides the outcome,
// pays a win (coins, gems, a ticket, the star), counts a loss with a tip and
// the boosters for the next try, reports and saves; its buttons lead on,
// retry (paying the energy), go to the map, open the upgrades, and watch a
// video for extra coins.
class ResultScreen : public dw::Component {
 public:
  static inline dw::Ref<ResultScreen> instance;
  static void ResetStatics() { instance.reset(); }

  // Booster slots: 0 no burn, 1 extra tip, 2 instant cook.
  static constexpr int kSlotCount = 3;

  // --- configured
  dw::Ref<dw::GameObject> TrigerAdIcon;
  dw::Ref<dw::Animator> SporserAdAnimator;  // integer "AnimId"
  dw::Ref<dw::GameObject> UpgardeAlert;
  dw::Ref<dw::GameObject> WinImage;
  dw::Ref<dw::GameObject> LossImage;
  dw::Ref<dw::GameObject> KeyImage;
  dw::Ref<dw::GameObject> TicketImage;
  dw::Ref<dw::GameObject> TicketHud;
  dw::Ref<dw::Text> levelText, levelFailedText, coinText, gemsText, keyText, TicketText;
  dw::Ref<dw::Text> CurrentCoinText, CurrentGemText, CurrentSupplyText, CurrentTicketText, SupplyValueText;
  dw::Ref<dw::Text> NextButtonText, DoubleText, VideoCoinText, RewardText, RetryButtonText, UpgradesButtonText;
  dw::Ref<dw::Text> GoalText, ChooseBoosterText, TipsText, TipsMessageText, targetText;
  dw::Ref<dw::GameObject> coinImage;  // where the video coins appear
  // On a loss by a broken rule: which rule (the end banner's mark texts).
  dw::Ref<dw::GameObject> BrokenRule;
  dw::Ref<dw::Text> BrokenRuleText;
  // The next button belongs to a win: after a loss the panel's own retry button (with its energy cost) retries.
  dw::Ref<dw::GameObject> NextButton;
  dw::Ref<dw::GameObject> VideoButton;
  dw::Ref<dw::GameObject> VideoIcon;
  dw::Ref<dw::GameObject> VexelAdIcon;  // the house advertisement
  dw::Ref<dw::GameObject> VideoCountObject;  // the badge of videos left
  dw::Ref<dw::Text> VideoCountText;
  dw::Ref<dw::GameObject> GirlPopUp;  // the tip
  dw::Ref<dw::Animator> GirlPopUpAnimator;
  dw::Ref<dw::Image> targetIcon;
  std::vector<dw::Sprite> targetIconImages;  // by target kind: coin, heart, dish
  dw::MaterialRef grayMaterial;
  // Per booster slot.
  std::vector<dw::Ref<dw::GameObject>> PowerBg;
  std::vector<dw::Ref<dw::Text>> PowerText;
  std::vector<dw::Ref<dw::GameObject>> PowerTick;
  std::vector<dw::Ref<dw::GameObject>> PowerRecommendedObject;
  std::vector<dw::Ref<dw::Text>> PowerRecommendedText;
  // Two pictures per slot, greyed while the booster is locked.
  std::vector<dw::Ref<dw::Image>> DontBurnShaderImage;
  std::vector<dw::Ref<dw::Image>> ExtraTipShaderImage;
  std::vector<dw::Ref<dw::Image>> InstantCookShaderImage;

  // --- run time
  bool isWon = false;
  int CoinEarnedValue = 0;  // shown on the coin label; the base of the video reward
  int ComboCoinValue = 0;   // still to count up on the coin label
  bool ComboAnimOver = false;  // the buttons act
  int CurrentPercentage = 70;  // share of CoinEarnedValue the coin video pays
  bool CheckDoubleButtonAnim = false;
  bool GooglePlayServiceChecked = false;
  int StarValue = 0;

  void Awake() override;
  // The panel is shown: the result of the level.
  void OnEnable() override;
  void Update() override;

  // The outcome and the payouts of the level.
  void SetResult(int coinsEarned);
  // Made ready for a new level (with the heads-up display's reset).
  virtual void Reset();
  void ActivateStar();
  void ActivateWinnerSet();
  virtual bool IsRewardedVideoAdAvailable();

  // Buttons.
  void OnNextPressed();
  void OnRetry();
  virtual void OnClosePressed();
  void OnDoubleCoinPressed();
  void OnUpgradePressed();
  void OnTriggerAdsPressed();
  void TogglePowerUp(int powerId);

  // A result-coins video was watched: the coins are credited now and shown
  // by the level's coin popup, which ends in AddReward.
  void PlayRewardEffect(int value);
  // Counts the label up by Value, crediting Value unless its video has already paid it.
  virtual void AddReward(int Value);
  // Counts the label up without crediting.
  void AddCoins(int value);

  void SetPowerInfo();
  virtual void checkRecommendation();

  // The opening steps' and the frame step's log prefix for a failure.
  static constexpr const char* kCaught = "Caught Exception :";

 private:
  void Opening();
  void Won(int coinsEarned);
  void Lost();
  void ShowTip();
  // The line of the broken rule: shown on a loss by a rule, hidden otherwise.
  void ShowBrokenRule();
  void SetBoosterSlots();
  void ApplyRecommendation(int slot);
  void Gray(int slot, bool gray);
  void FrameStep();
  // Coins, analytics and the video allowance of one watched video.
  void CreditVideoCoins(int value);
  // The retry of the early game goes through the map, whose start screen takes the energy.
  static bool RetryGoesThroughMap();
  static void CheckEasyLevel();
  dw::Routine VideoIconLoop();

  bool resultSet_ = false;  // the opening steps ran for this level
  bool leaving_ = false;    // next, retry or close is on its way out
  int videoCoinsCredited_ = 0;  // paid on the watch, still to count up
};
