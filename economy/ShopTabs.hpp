#pragma once
#include <string>
#include <vector>

#include "economy/BoosterProduct.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/ui/Graphic.hpp"
#include "level_ui/IEffectListner.hpp"
#include "telemetry/AdMobSdkManager.hpp"

// What the main shop (map, rooms) and the level's shop share: the three tabs,
// the pack labels filled from the product table, the free-video button of the
// tab shown, and the booster tab with its locks and its purchase for gems.
class ShopTabs : public dw::Component, public IEffectListner {
 public:
  // Configured with the scene.
  dw::Ref<dw::GameObject> WatchVideoGemButton, WatchVideoCoinButton;
  dw::Ref<dw::Text> WatchVideoGemFreeText, WatchVideoGemValue, WatchVideoCoinFreeText, WatchVideoCoinValue;
  dw::Ref<dw::GameObject> diamondPanel, CoinPanel, boosterPanel;
  dw::Ref<dw::GameObject> diamondSelTab, coinSelTab, boosterSelTab;
  std::vector<dw::Ref<dw::GameObject>> coinButton;
  std::vector<dw::Ref<dw::Text>> gemsValueText, gemsPriceText, coinValueText, coinPriceText;
  // Booster tab: overlay i covers pack i + 4; texts and effects by pack id.
  std::vector<dw::Ref<dw::GameObject>> lockObject;
  std::vector<dw::Ref<dw::Text>> boosterValueText, boosterLockedTittleText, boosterLockedText, boosterPriceText;
  std::vector<dw::Ref<dw::Animator>> boosterAnimaror;
  std::vector<dw::Ref<dw::Text>> MasterPacktext, ValuePacktext, BoostersText, DiamondsText, CoinsText;
  dw::Ref<dw::GameObject> BoosterOffer;
  std::vector<dw::Ref<dw::Text>> OfferText, LockedText, MostPopularText;

  int tabValue = 0;  // 0 gems, 1 coins, 2 boosters

  void OnEnable() override;
  void Update() override;

  // The tab buttons: refused silently while a map help holds the screen.
  void OpenDiamondPanel();
  void OpenCoinPanel();
  void OpenBoosterPanel();
  // The same without gate or sound (the shop's openers, a gem shortage).
  virtual void OpenDiamondPanelWithoutSound();
  virtual void OpenCoinPanelWithoutSound();
  virtual void OpenBoosterPanelWithoutSound();

  // A booster pack's buy button, PackId 0 to 8.
  void PurchaseBoosterPack(int PackId);
  // Pays a booster's gems; on a shortage the gem tab opens instead.
  bool CheckMoney(int Price);
  // The purchase effect of a pack.
  virtual void PlayEffect(int PackId);
  // A press on a shown lock overlay.
  virtual void OnLockObjectPressed(int PackId) = 0;

  // A flight of this shop landed.
  void EffectOver() override {}

  // What a booster pack adds (giftValue x multiplyer of its kind), at once.
  static void AddBoosterContents(const BoosterProduct& pack);

 protected:
  // Where spending on boosters is reported ("BoosterShop").
  virtual const char* SinkPlace() const = 0;
  // The map heads-up display step of a tab's opening (the main shop only).
  virtual void HudStep() {}
  // After a booster purchase (refreshes the screen that shows booster counts).
  virtual void AfterBoosterPurchase(int PackId) = 0;
  // The packs whose boosters the start and result screens count: instant
  // cook, no-burn, extra tip and the second combo pack.
  static bool CountedOnScreens(int PackId);
  // The shown gem or coin tab's video, asked with that tab's reward kind and
  // reported for `place`; false when no video can be watched or the tab has none.
  bool AskTabVideo(RewardType gemsReward, RewardType coinsReward, const char* place);
  // A watched video's reward on the gem or coin tab shown: credited (a gem
  // video also counts toward the videos watched), saved, shown by
  // ShowTabVideoReward and reported for `place`. Nothing on the booster tab.
  void CreditTabVideo(int reward, const char* place);
  // How this shop shows a video's reward that is already credited.
  virtual void ShowTabVideoReward(bool gems, int reward) = 0;

  void DiamonalPanelOpen();
  void CoinPanelOpen();
  void BoosterPanelOpen();
  void FillBoosterTab();

 private:
  void ShowTab(int tab);
};
