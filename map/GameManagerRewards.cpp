// GameManager: the daily-bonus chain. The daily bonus leads to the extra

// reward's video offer or straight to the congratulation, whose coin blast
// pays and then closes it. Each step clears the flags of the earlier ones and
// hides their panels at once.
#include "core/SoundManager.hpp"
#include "core/VexelConstant.hpp"
#include "economy/RewardManager.hpp"
#include "economy/RewardScreen.hpp"
#include "engine/Registry.hpp"
#include "engine/Routine.hpp"
#include "engine/tween/Tweens.hpp"
#include "map/GameHud.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "map/PanelParts.hpp"
#include "telemetry/AdMobSdkManager.hpp"

using G = GameManager;

namespace {
using panel_parts::SetShown;
using panel_parts::Child;
using panel_parts::PopupSound;
using panel_parts::BeginClose;
using panel_parts::ScaleFrame;
using panel_parts::kPopSeconds;
using panel_parts::kShrinkSeconds;

// Raises the flag before anything is shown and leaves it set when the routine ends; the close or a
// later step of the chain clears it. A missing panel is tolerated at the reward screen lookup,
// which then yields null and skips the day's setup.
dw::Routine OpenDailyBouns(G& g) {
  g.DailyBonusPopOpen = true;
  dw::GameObject* panel = g.PanelAt(G::DAILY_BONUS);
  SetShown(panel, true);
  PopupSound();
  SetShown(Child(panel, 0), true);
  if (RewardScreen* screen = panel ? panel->GetComponentInChildren<RewardScreen>(true) : nullptr)
    screen->SetCurrentDay();
  ScaleFrame(panel, 1, kPopSeconds, &g);
  SoundManager::Instance()->PlaySound(SoundId::WIN_SOUND);
  // Held for the length of the frame's pop, so the reward day is reset only once the popup has
  // reached full size.
  co_await dw::Seconds(kPopSeconds);
  // Shown: a later map entry does not show it again.
  RewardManager::Instance()->rewardDay = -1;
}

dw::Routine CloseDailyBouns(G& g) {
  dw::GameObject* panel = g.PanelAt(G::DAILY_BONUS);
  BeginClose(panel, kShrinkSeconds, &g);
  co_await dw::Seconds(kShrinkSeconds);
  // Looked up afresh, since a raw pointer taken before the wait could outlive its object.
  SetShown(g.PanelAt(G::DAILY_BONUS), false);
  g.DailyBonusPopOpen = false;
}

dw::Routine OpenExtraReward(G& g) {
  g.ExtraRewardPopOpen = true;
  g.CloseAllPanelExceptLevel();
  dw::GameObject* panel = g.ExtraRewardPanel.get();
  SetShown(panel, true);
  SetShown(Child(panel, 0), true);
  ScaleFrame(panel, 1, kPopSeconds, &g);
  PopupSound();
  co_await dw::Seconds(kPopSeconds);
  // Cleared only after the pop, so the daily bonus still counts as open while this panel grows
  // over
  g.DailyBonusPopOpen = false;
}

// Leaves ExtraRewardPopOpen alone; CloseExtraRewardPanel clears it without waiting for the shrink.
dw::Routine CloseExtraReward(G& g) {
  dw::GameObject* panel = g.ExtraRewardPanel.get();
  BeginClose(panel, kShrinkSeconds, &g);
  co_await dw::Seconds(kShrinkSeconds);
  SetShown(g.ExtraRewardPanel.get(), false);
}

dw::Routine OpenCongratiuation(G& g) {
  g.CongratulationPopOpen = true;
  // Runs even when the extra reward was skipped. Its shrink is a coroutine of its own, so this
  // routine goes on without waiting for it.
  g.CloseExtraRewardPanel();
  g.CloseAllPanelExceptLevel();
  dw::GameObject* panel = g.PanelAt(G::CONGRATULATION);
  SetShown(panel, true);
  SetShown(Child(panel, 0), true);
  ScaleFrame(panel, 1, kPopSeconds, &g);
  PopupSound();
  co_await dw::Seconds(kPopSeconds);
  g.DailyBonusPopOpen = false;
  g.ExtraRewardPopOpen = false;
}

dw::Routine CloseCongratiuation(G& g) {
  dw::GameObject* panel = g.PanelAt(G::CONGRATULATION);
  BeginClose(panel, kPopSeconds, &g);
  // Must match the time given to BeginClose, here kPopSeconds rather than the kShrinkSeconds of
  // the other two closes; a shorter wait would hide the panel in mid-shrink.
  co_await dw::Seconds(kPopSeconds);
  SetShown(g.PanelAt(G::CONGRATULATION), false);
  if (GameHud* hud = GameHud::instance.get()) hud->ActivateEnergyBar();
  // The wheel's first offer of the run comes before any cross-promotion.
  if (!g.SpinWheelOpen && (VexelConstant::FREE_SPIN_OPENED || !g.ISFreeSpinAvailable()))
    MapScreen::Instance()->CheckForCrossPromotion();
}

}  // namespace

void G::OpenDailyBounsPanel() {
  PlayButtonSound();
  StartCoroutine(OpenDailyBouns(*this));
}

void G::CloseDailyBounsPanel() {
  StartCoroutine(CloseDailyBouns(*this));
  // Drops at once, so code reading the flag sees the popup as closed while its panel is still
  // shrinking.
  DailyBonusPopOpen = false;
}

void G::OpenExtraRewardPanel() {
  // With no rewarded ad ready the offer is skipped: the congratulation opens with the plain
  // reward, and no button sound is played on this path.
  if (!AdMobSdkManager::Instance()->IsRewardedAdAvailable()) {
    OpenCongratiuationPanel(false);
    return;
  }
  PlayButtonSound();
  StartCoroutine(OpenExtraReward(*this));
}

void G::CloseExtraRewardPanel() {
  StartCoroutine(CloseExtraReward(*this));
  ExtraRewardPopOpen = false;
}

void G::OpenCongratiuationPanel(bool doubleReward) {
  // Static, so it outlasts this popup; writing it on every call, false included, keeps an earlier
  // doubled reward from carrying over.
  RewardManager::REWARD_2X = doubleReward;
  StartCoroutine(OpenCongratiuation(*this));
}

void G::CloseCongratiuationPanel() {
  StartCoroutine(CloseCongratiuation(*this));
  CongratulationPopOpen = false;
}

// The daily bonus's buttons call these by name (GameManagerButton).
DISHWOLD_COMPONENT(GameManager)
    .method("OpenCongratiuationPanel", &G::OpenCongratiuationPanel)
    .method("OpenExtraRewardPanel", &G::OpenExtraRewardPanel);
