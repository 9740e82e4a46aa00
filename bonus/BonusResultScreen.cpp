/*
 * Turns a finished run's earnings into a payout, credits it once, then turns the panel over to
 * sell the premium run. Enabling the panel computes the amounts and arms the collect button;
 * collecting credits and saves them, and the end of the coin flight starts the turn. The second
 * face's buttons wait for that turn to finish, then lead to the purchase or, through
 * BonusUIManager, to the closing prompt. A successful purchase marks the next run as premium and
 * restarts the level.
 */
#include "bonus/BonusResultScreen.hpp"

#include "bonus/BonusGameLoader.hpp"
#include "bonus/BonusLevelDeseigner.hpp"
#include "bonus/BonusUIManager.hpp"
#include "bonus/IapButtonPulse.hpp"
#include "bonus/StartBonusLevel.hpp"
#include "core/Constant.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/GameData.hpp"
#include "economy/Purchaser.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

void SetText(const dw::Ref<dw::Text>& text, std::string value) {
  if (text) text->text(std::move(value));
}

// At 90 degrees a face stands edge-on and can't be seen; at 0 it faces the player.
void Turn(const dw::Ref<dw::GameObject>& face, float yDegrees, float duration) {
  if (face) dw::Tweens::Get().LocalRotate(face->transform(), dw::Vector3{0, yDegrees, 0}, duration);
}

}  // namespace

// The premium run multiplies both the thresholds and the reward by five. With targets 100, 200 and
// 300, earning 200 in a free run reaches two and gives 2 gems; a premium run needs 1000 for the
// same two and gives 10.
int BonusResultScreen::GemsFor(int earned, const BonusLevelData& data, bool premium) {
  const int factor = premium ? 5 : 1;
  int reached = 0;
  for (int target : {data.Gem1Target, data.Gem2Target, data.Gem3Target})
    if (earned >= factor * target) ++reached;
  return factor * reached;
}

std::string BonusResultScreen::PayoutLine(int coins, int gems) {
  // Zero coins gets its own wording, whatever the gem count.
  if (coins == 0) return "0 " + StringConstant::Coins + " & " + StringConstant::Gems;
  std::string line = std::to_string(coins) + " " + StringConstant::Coins;
  if (gems > 0) line += " +" + std::to_string(gems) + " " + StringConstant::Gems;
  return line;
}

void BonusResultScreen::Awake() { Instance = this; }

void BonusResultScreen::OnEnable() {
  Instance = this;
  const bool coinTarget = BonusLevelDeseigner::Instance()->LevelTargetType() == LEVEL_TARGET_TYPE::COIN;
  // Picks the same counter as BonusUIManager::OnGameOver, so the panel and its paper effect agree
  // on whether anything was earned.
  SetResult(coinTarget ? Constant::CurrentLevelTarget : Constant::CurrentLevelCoins);
  GameData::Instance()->saveData();
}

// Read again every frame, so the shown balances follow the credit made by OnCollectPressed.
void BonusResultScreen::Update() {
  GameData& game = *GameData::Instance();
  SetText(CurrentCoinText, std::to_string(static_cast<long long>(game.COIN())));
  SetText(CurrentGemText, std::to_string(static_cast<long long>(game.GEM())));
}

// Returns to the payout face and leaves the premium face inactive at 90 degrees, the position from
// which TurnToPremium swings it in.
void BonusResultScreen::reset() {
  collectPressed = false;
  CoinEarnedValue = 0;
  GemEarnedValue = 0;
  AnimOver = false;
  CoinAnimOver = false;
  turning_ = false;
  if (Normal) Normal->SetActive(true);
  if (Premium) Premium->SetActive(false);
  Turn(Normal, 0, 0.01f);
  Turn(Premium, 90, 0.01f);
  StartBonusLevel::ShowPremiumPrice(IAPText.get());
}

void BonusResultScreen::SetResult(int coinsEarned) {
  reset();
  CoinEarnedValue = coinsEarned;
  BonusLevelDeseigner& design = *BonusLevelDeseigner::Instance();
  const bool premium = design.IspremiumLevel();
  // The tint needs both colours configured; with fewer the background keeps its own.
  if (NormalBgTint && TintColor.size() >= 2) NormalBgTint->color(TintColor[premium ? 1 : 0]);
  if (NormalTittle) NormalTittle->SetActive(!premium);
  if (PremuimTittle) PremuimTittle->SetActive(premium);
  GemEarnedValue = GemsFor(coinsEarned, design.bonusLevelData, premium);
  // Cleared only after the title, tint and gems have used it. The next run is therefore a free one
  // unless OnIAPSucess sets the switch again.
  design.IspremiumLevel(false);
  const bool earned = coinsEarned != 0;
  if (RayEffect) RayEffect->SetActive(earned);
  SetText(CongratulationText, earned ? StringConstant::BonusCongratulations : " ");
  SetText(CollectText, earned ? StringConstant::Collect : StringConstant::Ok);
  SetText(CoinGemVaueText, PayoutLine(coinsEarned, GemEarnedValue));
  AnimOver = true;
}

void BonusResultScreen::OnCollectPressed() {
  // collectPressed stays set until the next reset, so one result can't be credited twice.
  if (collectPressed || !AnimOver || Constant::CurrentState() != Constant::RESULT_SCREEN) return;
  if (BonusUIManager::Instance()->PremiumRestarting) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  collectPressed = true;
  // With nothing to credit or fly, the panel goes straight to the offer.
  if (CoinEarnedValue == 0) {
    StartCoroutine(TurnToPremium());
    return;
  }
  // Credited and saved at once: the flights only show the amounts, so
  // leaving or quitting before they land loses nothing.
  GameData& game = *GameData::Instance();
  game.AddCoins(CoinEarnedValue);
  if (GemEarnedValue > 0) game.AddGems(GemEarnedValue);
  game.saveData();
  IngameGameHudEffect* flights = IngameGameHudEffect::Insatnce.get();
  // Without the flight effect nothing would report back, so the turn is started directly.
  if (!flights) {
    EffectOver();
    return;
  }
  // Only the coin flight gets this screen as its listener; the gem flight passes null, so the turn
  // waits on the coins alone.
  if (GemEarnedValue > 0) flights->ShowEffect(&transform(), nullptr, EFFECT_TYPE::GEMS, GemEarnedValue);
  flights->ShowEffect(&transform(), this, EFFECT_TYPE::COINS, CoinEarnedValue);
}

// A repeated report during or after the turn is ignored.
void BonusResultScreen::EffectOver() {
  if (!turning_ && !CoinAnimOver) StartCoroutine(TurnToPremium());
}

// Swaps the faces at the moment the first is edge-on: 0.25 seconds out, one frame for the new face
// to become active, 0.25 seconds in. CoinAnimOver is set last, which keeps the offer's buttons
// dead while the face still moves.
dw::Routine BonusResultScreen::TurnToPremium() {
  turning_ = true;
  CustomAnalytics::Instance()->DailyServe_Completed();
  Turn(Normal, 90, 0.25f);
  co_await dw::Seconds(0.25f);
  if (Normal) Normal->SetActive(false);
  if (Premium) Premium->SetActive(true);
  co_await dw::EndOfFrame();
  Turn(Premium, 0, 0.25f);
  co_await dw::Seconds(0.25f);
  CoinAnimOver = true;
  turning_ = false;
  SoundManager::Instance()->PlaySound(SoundId::BONUS_PREMIUM_PACK_SOUND);
  if (!pulsing_) StartCoroutine(PulseIapButton(IAPButton, pulsing_));
}

bool BonusResultScreen::FaceButtonsAllowed() const {
  return AnimOver && CoinAnimOver && Constant::CurrentState() == Constant::RESULT_SCREEN &&
         !BonusUIManager::Instance()->PremiumRestarting;
}

void BonusResultScreen::OnIapPressed() {
  if (!FaceButtonsAllowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  CallIAP(false);
}

void BonusResultScreen::CallIAP(bool fromConfirmationScreen) {
  // Stored before the purchase because OnIAPSucess reads it later. A cancelled attempt leaves it
  // as it was, and the next call overwrites it.
  IsIAPFromConfirmationScreen = fromConfirmationScreen;
  // The store's confirmation grants the pack, which calls OnIAPSucess; a
  // cancel or a failure changes nothing.
  Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::BONUS_GAMEPLAY_PACK));
}

void BonusResultScreen::OnIAPSucess() {
  BonusUIManager& panels = *BonusUIManager::Instance();
  if (IsIAPFromConfirmationScreen) panels.closeResultConfirmationScreen();
  IsIAPFromConfirmationScreen = false;
  // Blocks collect, close and leave until OnGameStart clears it, so no press can interrupt the
  // restart. The premium switch must also be set before Restart, so that the new run starts with
  // it.
  panels.PremiumRestarting = true;
  BonusLevelDeseigner::Instance()->IspremiumLevel(true);
  SoundManager::Instance()->PlaySound(SoundId::OBJECTIVE_SOUND);
  if (BonusGameLoader* loader = BonusGameLoader::instance.get())
    loader->Restart();
  else
    dw::Log::Error("No bonus loader to restart the run");
  CustomAnalytics::Instance()->DailyServe_GoldenPackPurchase();
}

void BonusResultScreen::OnClosePressed() {
  if (!FaceButtonsAllowed()) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  Constant::OnResultClosePressed = true;
  // With the premium face showing, this opens the closing prompt and doesn't leave at once.
  BonusUIManager::Instance()->OnResultClosePressed();
}

DISHWOLD_COMPONENT(BonusResultScreen)
    .field("NormalBgTint", &BonusResultScreen::NormalBgTint)
    .field("TintColor", &BonusResultScreen::TintColor)
    .field("NormalTittle", &BonusResultScreen::NormalTittle)
    .field("PremuimTittle", &BonusResultScreen::PremuimTittle)
    .field("Normal", &BonusResultScreen::Normal)
    .field("Premium", &BonusResultScreen::Premium)
    .field("RayEffect", &BonusResultScreen::RayEffect)
    .field("CongratulationText", &BonusResultScreen::CongratulationText)
    .field("CollectText", &BonusResultScreen::CollectText)
    .field("CoinGemVaueText", &BonusResultScreen::CoinGemVaueText)
    .field("CurrentCoinText", &BonusResultScreen::CurrentCoinText)
    .field("CurrentGemText", &BonusResultScreen::CurrentGemText)
    .field("IAPButton", &BonusResultScreen::IAPButton)
    .field("IAPText", &BonusResultScreen::IAPText)
    .method("OnCollectPressed", &BonusResultScreen::OnCollectPressed)
    .method("OnIapPressed", &BonusResultScreen::OnIapPressed)
    .method("OnClosePressed", &BonusResultScreen::OnClosePressed);
