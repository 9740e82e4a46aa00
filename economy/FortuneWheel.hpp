#pragma once
#include <vector>

#include "engine/Content.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/tween/Ease.hpp"

namespace dw {
class Text;
class Image;
class ParticleSystem;
}  // namespace dw
class SpinWheel;

// The slot positions of the wheel, which fix what each slot pays.
enum class SpinRewardId : int {
  NONE = -1,
  COIN_ID1 = 0,
  GEMS_ID1 = 1,
  LOLLIPOP = 2,
  GEMS_ID2 = 3,
  TIME = 4,
  COIN_ID2 = 5,
  INSTANT_COOK = 6,
  EXTRA_TIP = 7,
};

// One slot: what a free spin and a paid spin pay.
struct SPIN_REWARD_DATA {
  SpinRewardId spinRewardId = SpinRewardId::NONE;
  int NormalRewardValue = 0;
  int UpgradedRewardValue = 0;
};

// The wheel's design data (tables/wheel.json).
struct WHEEL_DESIGN {
  std::vector<SPIN_REWARD_DATA> spinWheelRewardData;
  std::vector<dw::AnimationCurve> animationCurves;
  int SlotCount = 8;
};

// The fortune-wheel screen of the map: a free "Daily Wheel" once a day, else
// the paid "Lucky Wheel" whose slots pay their upgraded amounts.
class FortuneWheel : public dw::Component {
 public:
  static constexpr const char* kTable = "tables/wheel.json";
  static constexpr int kSlots = 8;

  // Empty while no wheel screen exists.
  static inline dw::Ref<FortuneWheel> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Reads the wheel's table; throws dw::ContentError naming the file and
  // the entry of a value that breaks its rules.
  static WHEEL_DESIGN Load(dw::Content& content);

  // Design data (from the table).
  std::vector<SPIN_REWARD_DATA> spinWheelRewardData;
  // Configured fields.
  std::vector<dw::Ref<dw::Text>> ValuesText;  // the amount printed on each slot
  dw::Ref<SpinWheel> spinWheel;
  dw::Ref<dw::Text> TittleText, NormalSpin, UpgradeSpin, SpinFor, Now2XBetter, TimerText, PriceText;
  dw::Ref<dw::GameObject> Normal, Upgraded;
  dw::Ref<dw::GameObject> YelowBulb, BlueBulb;
  std::vector<dw::Ref<dw::Image>> OuterCircleSprites;  // two halves of the rim, mirror-wise
  std::vector<dw::Sprite> CircleSprites;               // 0 free look, 1 paid look
  dw::Ref<dw::Image> BaseStandImage;
  std::vector<dw::Sprite> StandImages;
  std::vector<dw::Ref<dw::Image>> ColoFullSlotsImages;
  std::vector<dw::Color> SlotsImagesColors;
  dw::Ref<dw::GameObject> EnergyHud, CoinHud, GemHud, TicketHud;
  dw::Ref<dw::GameObject> RayImage, SpinWheelTransForm, GradientObject, XBetter, PriceFreeObject, PriceMsgObject;
  dw::Ref<dw::ParticleSystem> ConflityEffct;
  dw::Ref<dw::GameObject> LadyObject;
  float rotationsPerMinute = 10;
  // False while the switch animation runs.
  bool AllowClick = true;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The wheel in the look of the current mode.
  virtual void OpenSpinWheel();
  // The spin buttons: the paid one starts the purchase while the pack is not bought.
  void Spin(bool Ispremium);
  void SpinFree() { Spin(false); }
  void SpinPaid() { Spin(true); }
  // The disc has stopped on a slot: its reward waits for the spin reward popup.
  virtual void ShowResult(int RewardId, bool Ispremium);
  // Whether a slot may be won now.
  virtual bool IsUnlocked(int itemNumber);
  // The player has confirmed the reward: the spin is consumed.
  virtual void AfterReceivingReward(bool Ispremium);
  // The switch between the free and the paid look.
  virtual dw::Routine AnimateSpinWheel(bool Ispremium);
  // The back key or the close button on the wheel.
  virtual void CloseWheel();
  // The popup has gone: the map's currency bar comes back.
  virtual void ActivateHud();
  void setTimerText();
  dw::Routine BlubAnimate();
};
