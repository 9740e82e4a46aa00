/*
 * Sells energy for gems or gives it for a video, and keeps the panel's figures current. Update
 * rewrites timers, prices and balance every frame from the loaded save, while Reset picks the
 * refill label and decides whether the video button shows. The button handlers start with Pressed
 * and stop there if it refuses. The two purchases then check for a full bar and enough gems, move
 * the balance and save before the icon flies. The panel serves both the map and a level, and Fly
 * and ClosePanel choose the side by GameData::IsInGame.
 */
#include "map/EnergyScreen.hpp"

#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {
void Word(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(StringConstant::getFont()));
}
void Number(const dw::Ref<dw::Text>& t, const std::string& value) {
  if (!t) return;
  t->text(value);
  t->font(dw::Font(StringConstant::getEnglishFont()));
}
void Show(const dw::Ref<dw::GameObject>& o, bool on) {
  // Skips the call when the object already has the wanted state, so a redraw doesn't switch it
  // again.
  if (o && o->activeSelf() != on) o->SetActive(on);
}
// Cuts the fraction off, so 4.9 units read as 4.
std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }
}  // namespace

void EnergyScreen::Awake() { Instance = this; }

void EnergyScreen::OnDestroy() {
  // A newer panel may have registered itself by now; its entry must survive the old one's
  // destruction.
  if (Instance.get() == this) Instance.reset();
}

void EnergyScreen::OnEnable() {
  Word(GET_MORE_SUPPLIES, StringConstant::GET_MORE_SUPPLIES);
  const std::string& language = LocalizationManager::Language();
  // These languages put the noun before the verb, so the two labels trade their words.
  const bool swapped = language == "Japanese" || language == "Hindi";
  Word(Watch, swapped ? StringConstant::Video : StringConstant::Watch);
  Word(Video, swapped ? StringConstant::Watch : StringConstant::Video);
  Word(Supplies_Full, StringConstant::Supplies_Full);
  if (GameData::loadedGameData)
    Number(WatchVideoSupplyValue, "x" + std::to_string(GameData::Instance()->EnergyToPlayLevel()));
}

void EnergyScreen::Update() {
  if (!GameData::loadedGameData) return;
  GameData* game = GameData::Instance();
  if (game->IsEnergyFull()) {
    // A space blanks both timer labels, as a full bar has no next unit to wait for. The refill
    // texts keep their last value, and Reset hides the price.
    Number(TimerText, " ");
    Number(Timer, " ");
  } else {
    Word(TimerText, StringConstant::Next_supply_in);
    Number(Timer, TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::ENERGY));
    Word(RefillText, StringConstant::Refill);
    Number(RefillGemValueText, std::to_string(GetRefillGemValue()));
  }
  Number(AvailableSupplyText, Whole(game->ENERGY()) + "/" + Whole(game->EnergyMaxValue()));
  Number(SupplyGemsValueText, std::to_string(game->SupplyGemsValue()));
}

bool EnergyScreen::IsEnergyPanelOpen() const { return gameObject().activeInHierarchy(); }

// The full refill price scaled by the missing share, with the fraction dropped: at a maximum of 5,
// a balance of 2 and a full price of 50, 3 * 50 / 5 gives 30 gems. A balance above the maximum
// makes the share negative and the result 0.
int EnergyScreen::GetRefillGemValue() {
  GameData* game = GameData::Instance();
  const double max = game->EnergyMaxValue();
  // A bad remote maximum leaves nothing to refill.
  if (max <= 0) return 0;
  const double price = getReuiredEnergy() * game->EnergyRefillGemsValue() / max;
  return price > 0 ? static_cast<int>(price) : 0;
}

double EnergyScreen::getReuiredEnergy() {
  GameData* game = GameData::Instance();
  return game->EnergyMaxValue() - game->ENERGY();
}

bool EnergyScreen::IsRewardedVideoAdAvailable() {
  // A country count of -1 means no limit; any other value makes the videos left today decide. The
  // advertising manager is asked only when the limit allows a video.
  const bool allowed =
      VexelConstant::CountryWiseRewardedVideoCount == -1 || VexelConstant::CurrentRewardedVideoCount > 0;
  return allowed && AdMobSdkManager::Instance()->IsRewardedAdAvailable();
}

// The video button's state is worked out here and not in Update, so an ad that becomes ready later
// appears only at the next Reset.
void EnergyScreen::Reset() {
  if (!GameData::loadedGameData) return;
  const bool full = GameData::Instance()->IsEnergyFull();
  if (!RefillTexts.empty()) Show(RefillTexts[0], !full);
  if (RefillTexts.size() > 1) Show(RefillTexts[1], full);
  Show(VideoButton, !full && IsRewardedVideoAdAvailable());
}

bool EnergyScreen::Pressed() {
  // The help's gate applies on the map only and comes before the sound, so a refused press stays
  // silent.
  if (!GameData::IsInGame() && MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE))
    return false;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  return true;
}

void EnergyScreen::Fly(int amount) {
  // The flight starts at the configured object, or at the panel itself when none is set.
  dw::Transform* from = ennergyTramsform ? &ennergyTramsform->transform() : &transform();
  // Each scene has its own effect layer and its own effect type for energy. A missing layer costs
  // only the animation, because the energy is already credited.
  if (GameData::IsInGame()) {
    if (IngameGameHudEffect* layer = IngameGameHudEffect::Insatnce.get())
      layer->ShowEffect(from, EFFECT_TYPE::SUPPLY, amount, DIR_TYPE::Y_DIR);
  } else if (GameHudEffect* layer = GameHudEffect::Insatnce.get()) {
    layer->ShowEffect(from, EFFECT_TYPE::ENERGY, amount, DIR_TYPE::Y_DIR);
  }
}

void EnergyScreen::ClosePanel() {
  if (GameData::IsInGame()) UIManager::Instance()->CloseGetEnergyPanel();
  else if (GameManager* map = GameManager::Instance.get()) map->CloseGetEnergyPanel();
}

void EnergyScreen::GetOneSupply() {
  if (!Pressed()) return;
  GameData* game = GameData::Instance();
  if (game->IsEnergyFull()) return;
  const int price = game->SupplyGemsValue();
  if (game->GEM() < price) {
    game->NotEnoughGems();
    return;
  }
  game->SubGems(price);
  game->AddEnergy(1);
  game->saveData();
  Fly(1);
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->logSupplyPurchasedEvent();
  analytics->logSinkEvent(CustomAnalytics::Gems_Key, price, "Energy");
  // This unit may have filled the bar, which swaps the refill label and hides the video button.
  Reset();
}

void EnergyScreen::OnRefillEnergy() {
  if (!Pressed()) return;
  GameData* game = GameData::Instance();
  if (game->IsEnergyFull()) return;
  const int price = GetRefillGemValue();
  if (game->GEM() < price) {
    game->NotEnoughGems();
    return;
  }
  // Must be read before AddEnergy changes the balance. Only whole units are sold, so a gap of 2.7
  // adds 2.
  const int units = static_cast<int>(getReuiredEnergy());
  // With less than one whole unit missing, the press ends before any gems are taken.
  if (units <= 0) return;
  game->SubGems(price);
  game->AddEnergy(units);
  game->saveData();
  Fly(units);
  ClosePanel();
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->logSupplyRefilledEvent();
  analytics->logSinkEvent(CustomAnalytics::Gems_Key, game->EnergyRefillGemsValue(), "Energy");
}

void EnergyScreen::OnWatchVideoForEnergy() {
  if (!Pressed()) return;
  if (!IsRewardedVideoAdAvailable()) return;
  // Only a limited country uses up the allowance. With 3 videos left, "2" is saved before the ad
  // starts, so leaving the game during the video doesn't bring the third back.
  if (VexelConstant::CountryWiseRewardedVideoCount != -1 && VexelConstant::CurrentRewardedVideoCount > 0) {
    VexelConstant::CurrentRewardedVideoCount -= 1;
    dw::PlayerPrefs::SetString(kVideoCountKey, std::to_string(VexelConstant::CurrentRewardedVideoCount));
    dw::PlayerPrefs::Save();
  }
  AdMobSdkManager* ads = AdMobSdkManager::Instance();
  // The reward is set before the ad is shown, so the manager already knows what to pay and where
  // its icon starts. The amount is the one OnEnable wrote on the label.
  ads->setReward(RewardType::ENERGY, GameData::Instance()->EnergyToPlayLevel(),
                 ennergyTramsform ? &ennergyTramsform->transform() : &transform());
  ads->ShowRewardedAd("GetMoreSuppliesScreen");
}

void EnergyScreen::OnClosePressed() {
  if (!Pressed()) return;
  ClosePanel();
}

// The strings are the names the configured fields and the buttons are bound by, so their odd
// spellings have to stay as they are.
DISHWOLD_COMPONENT(EnergyScreen)
    .field("ennergyTramsform", &EnergyScreen::ennergyTramsform)
    .field("VideoButton", &EnergyScreen::VideoButton)
    .field("RefillTexts", &EnergyScreen::RefillTexts)
    .field("GET_MORE_SUPPLIES", &EnergyScreen::GET_MORE_SUPPLIES)
    .field("Watch", &EnergyScreen::Watch)
    .field("Video", &EnergyScreen::Video)
    .field("Supplies_Full", &EnergyScreen::Supplies_Full)
    .field("TimerText", &EnergyScreen::TimerText)
    .field("Timer", &EnergyScreen::Timer)
    .field("AvailableSupplyText", &EnergyScreen::AvailableSupplyText)
    .field("WatchVideoSupplyValue", &EnergyScreen::WatchVideoSupplyValue)
    .field("RefillText", &EnergyScreen::RefillText)
    .field("RefillGemValueText", &EnergyScreen::RefillGemValueText)
    .field("SupplyGemsValueText", &EnergyScreen::SupplyGemsValueText)
    .method("Reset", &EnergyScreen::Reset)
    .method("GetOneSupply", &EnergyScreen::GetOneSupply)
    .method("OnRefillEnergy", &EnergyScreen::OnRefillEnergy)
    .method("OnWatchVideoForEnergy", &EnergyScreen::OnWatchVideoForEnergy)
    .method("OnClosePressed", &EnergyScreen::OnClosePressed);
