/*
 * Runs a prize wheel screen that has a free look and a paid look, from reading its payout table to
 * consuming the spin. Awake loads the rows, and OpenSpinWheel paints whichever look the shared
 * VexelConstant flags call for. Spin either starts a purchase or sets the disc turning. ShowResult
 * then turns the stopped slot into one queued reward and opens the popup, and AfterReceivingReward
 * uses up the free spin or the pack. The flags must change before OpenSpinWheel runs, because it
 * reads them afresh to choose title, sprites, amounts and price.
 */
#include "economy/FortuneWheel.hpp"

#include <string>

#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/PRODUCT.hpp"
#include "economy/Purchaser.hpp"
#include "economy/SpinRewardDesigner.hpp"
#include "economy/SpinWheel.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "map/PanelParts.hpp"
#include "progression/DecorativeAndPowerUpManager.hpp"

namespace {

using dw::Json;

// Being noreturn matters to the callers: they use an iterator or value straight after a failed
// check would have left through here.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(FortuneWheel::kTable) + ": " + where + ": " + message);
}

// Both bounds are inclusive. The key's presence and type are checked before the value is read, so
// each kind of mistake gets its own message with the entry's path.
int Whole(const Json& row, const char* key, const std::string& where, int low, int high) {
  auto it = row.find(key);
  if (it == row.end()) Fail(where, std::string("missing ") + key);
  if (!it->is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + it->dump());
  const int value = it->get<int>();
  if (value < low || value > high)
    Fail(where + "." + key,
         std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

using panel_parts::SetShown;
// Works from the absolute x scale, so repeated calls with the same flag do not flip the image
// back. A scale of -1.2 becomes 1.2 unmirrored and -1.2 mirrored, whatever it was before.
void Mirror(const dw::Ref<dw::Image>& image, bool mirrored) {
  if (!image) return;
  dw::Vector3 s = image->transform().localScale();
  const float x = s.x < 0 ? -s.x : s.x;
  s.x = mirrored ? -x : x;
  image->transform().localScale(s);
}
// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: an empty one matches everywhere and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

// All or nothing: the design is returned only once the rows, curves and slot count have passed,
// and the first broken rule throws.
WHEEL_DESIGN FortuneWheel::Load(dw::Content& content) {
  std::shared_ptr<const Json> file = content.ReadJson(kTable);
  const Json& top = *file;
  if (!top.is_object()) Fail("(top)", "expected an object");
  WHEEL_DESIGN design;
  auto rows = top.find("spinWheelRewardData");
  if (rows == top.end() || !rows->is_array()) Fail("spinWheelRewardData", "expected a list of slot rows");
  // The count must be exact because ShowResult and the printed amounts find a row by its position
  // on the wheel.
  if (rows->size() != kSlots)
    Fail("spinWheelRewardData", "expected " + std::to_string(kSlots) + " slot rows, found " + std::to_string(rows->size()));
  constexpr int kMax = 1000000;
  for (size_t i = 0; i < rows->size(); ++i) {
    const std::string where = "spinWheelRewardData[" + std::to_string(i) + "]";
    const Json& row = (*rows)[i];
    if (!row.is_object()) Fail(where, "expected an object, found " + row.dump());
    SPIN_REWARD_DATA r;
    // The id is checked for range only, from -1 (NONE) to 7. It is not compared with the row's
    // position, and the position is what decides the payout in this file.
    r.spinRewardId = static_cast<SpinRewardId>(Whole(row, "spinRewardId", where, -1, kSlots - 1));
    // A slot that pays nothing would announce an empty reward.
    r.NormalRewardValue = Whole(row, "NormalRewardValue", where, 1, kMax);
    r.UpgradedRewardValue = Whole(row, "UpgradedRewardValue", where, 1, kMax);
    design.spinWheelRewardData.push_back(r);
  }
  auto curves = top.find("animationCurves");
  if (curves == top.end() || !curves->is_array() || curves->empty())
    Fail("animationCurves", "expected a list of at least one easing curve");
  for (size_t c = 0; c < curves->size(); ++c) {
    const std::string where = "animationCurves[" + std::to_string(c) + "]";
    const Json& curve = (*curves)[c];
    if (!curve.is_array() || curve.size() < 2) Fail(where, "expected at least two [time, value] keys");
    std::vector<std::pair<float, float>> points;
    for (size_t k = 0; k < curve.size(); ++k) {
      const Json& key = curve[k];
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
        Fail(where + "[" + std::to_string(k) + "]", "expected [time, value], found " + key.dump());
      const float t = key[0].get<float>(), v = key[1].get<float>();
      // Times must rise strictly, so two keys at the same time are refused. The first key has no
      // predecessor and is judged by the end-point check below.
      if (!points.empty() && t <= points.back().first)
        Fail(where + "[" + std::to_string(k) + "]", "times must rise");
      points.emplace_back(t, v);
    }
    // With rising times, fixed end points keep each key's time within 0 to 1. Values between them
    // are free, so [0, 0], [0.6, 1.1], [1, 1] passes and overshoots before settling.
    if (points.front() != std::pair<float, float>{0, 0} || points.back() != std::pair<float, float>{1, 1})
      Fail(where, "must start at [0, 0] and end at [1, 1]");
    design.animationCurves.push_back(dw::AnimationCurve::Smooth(std::move(points)));
  }
  // Optional: without the entry the struct's default of 8 stands. When given, it may be lower than
  // the number of rows but not higher.
  if (auto count = top.find("SlotCount"); count != top.end()) {
    const int rowsGiven = static_cast<int>(design.spinWheelRewardData.size());
    if (!count->is_number_integer() || count->get<int>() < 1 || count->get<int>() > rowsGiven)
      Fail("SlotCount", count->dump() + " is not a whole number from 1 to " + std::to_string(rowsGiven));
    design.SlotCount = count->get<int>();
  }
  return design;
}

void FortuneWheel::Awake() {
  Instance = this;
  rotationsPerMinute = 10;
  AllowClick = true;
  spinWheelRewardData.clear();
  dw::Content& content = engine().content();
  try {
    // Only the rows are kept here, yet a bad curve or SlotCount also makes Load throw and so
    // leaves the wheel without rows. The assignment happens after Load has returned, so a partly
    // read table is not kept.
    spinWheelRewardData = Load(content).spinWheelRewardData;
  } catch (const std::exception& e) {
    // No rows: the wheel shows no amounts and pays nothing.
    dw::Log::Error(std::string("Wheel not loaded: ") + e.what());
  }
}

// These labels read the same in both looks; the texts that depend on the mode are set in
// OpenSpinWheel.
void FortuneWheel::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(NormalSpin, StringConstant::Spin, font);
  SetMapText(UpgradeSpin, StringConstant::Spin, font);
  SetMapText(SpinFor, StringConstant::Spin_for, font);
  SetMapText(Now2XBetter, StringConstant::Now_2X_Better, font);
}

void FortuneWheel::Update() {
  if (!VexelConstant::FREE_SPIN_AVAILABLE) setTimerText();
  if (RayImage) {
    dw::Vector3 e = RayImage->transform().localEulerAngles();
    // One turn per minute is 6 degrees per second, so 10 turns give 60 degrees per second, or 1
    // degree in a frame of 1/60 second. Scaling by the frame time keeps the speed independent of
    // the frame rate.
    e.z += rotationsPerMinute * 6 * dw::Time::deltaTime();
    RayImage->transform().localEulerAngles(e);
  }
  GameManager* map = GameManager::Instance.get();
  // Without a map or a reward panel this is false, so LadyObject stays shown.
  const bool popup = map && map->SpinRewardPanel && map->SpinRewardPanel->activeInHierarchy();
  SetShown(LadyObject, !popup);
}

// Repaints the whole screen from the current flags, so it can be called again after any change of
// mode.
void FortuneWheel::OpenSpinWheel() {
  // Clearing the flag lets Spin accept a new press and makes a running BlubAnimate finish with
  // both bulbs lit.
  if (spinWheel) spinWheel->spinning = false;
  SetShown(LadyObject, true);
  // The currency displays stay hidden until ActivateHud shows them again.
  for (const auto* hud : {&EnergyHud, &TicketHud, &CoinHud, &GemHud}) SetShown(*hud, false);
  const std::string font = StringConstant::getFont();
  const bool free = VexelConstant::FREE_SPIN_AVAILABLE;
  // Index into the sprite and colour lists: 0 is the free look, 1 the paid one. A list too short
  // for the index leaves the present sprite or colour in place.
  const size_t look = free ? 0 : 1;
  SetMapText(TittleText, free ? StringConstant::DailyWheel : StringConstant::LuckyWheel, font);
  SetShown(GradientObject, !free);
  SetShown(XBetter, !free);
  SetShown(Normal, free);
  SetShown(Upgraded, !free);
  for (size_t i = 0; i < OuterCircleSprites.size(); ++i) {
    if (!OuterCircleSprites[i]) continue;
    if (look < CircleSprites.size()) OuterCircleSprites[i]->sprite(CircleSprites[look]);
    // The free look mirrors the second half, the paid look the first.
    Mirror(OuterCircleSprites[i], free ? i == 1 : i == 0);
  }
  if (BaseStandImage && look < StandImages.size()) BaseStandImage->sprite(StandImages[look]);
  if (look < SlotsImagesColors.size())
    for (const auto& slot : ColoFullSlotsImages)
      if (slot) slot->color(SlotsImagesColors[look]);
  if (free) {
    // Taking gameObject() through an unset TimerText would dereference null, so an empty reference
    // is passed instead.
    SetShown(TimerText ? dw::Ref<dw::GameObject>(&TimerText->gameObject()) : dw::Ref<dw::GameObject>(), false);
  } else if (VexelConstant::SPIN_PACK_PURCHASED) {
    // A pack is already paid for and waiting to be spun, so neither the countdown nor the price
    // message is shown.
    SetShown(TimerText ? dw::Ref<dw::GameObject>(&TimerText->gameObject()) : dw::Ref<dw::GameObject>(), false);
    SetShown(PriceFreeObject, true);
    SetShown(PriceMsgObject, false);
  } else {
    SetShown(PriceFreeObject, false);
    SetShown(PriceMsgObject, true);
    SetShown(TimerText ? dw::Ref<dw::GameObject>(&TimerText->gameObject()) : dw::Ref<dw::GameObject>(), true);
    // Fills the countdown at once, so it does not show old text until the next Update.
    setTimerText();
    Purchaser* store = Purchaser::Instance();
    // If the store does not know the product, the label keeps its earlier text.
    if (PriceText && store->HasProduct(static_cast<int>(PURCHASE_ID::SPIN_PACK))) {
      PriceText->text(store->getProdcut(static_cast<int>(PURCHASE_ID::SPIN_PACK)).price);
      PriceText->font(dw::Font(StringConstant::getEnglishFont()));
    }
  }
  // Stops at the shorter list. After a failed load there are no rows, and the labels keep the text
  // they had.
  for (size_t i = 0; i < ValuesText.size() && i < spinWheelRewardData.size(); ++i) {
    if (!ValuesText[i]) continue;
    const SPIN_REWARD_DATA& row = spinWheelRewardData[i];
    ValuesText[i]->text(std::to_string(free ? row.NormalRewardValue : row.UpgradedRewardValue));
  }
}

void FortuneWheel::setTimerText() {
  if (!TimerText) return;
  std::string time = TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::SPIN_WHEEL_TIME);
  // The swap is done on the time alone, before it goes into the sentence, so colons elsewhere in
  // the sentence are untouched: "05:12:09" becomes "05%12%09".
  if (LocalizationManager::Language() == "Hindi") time = ReplaceAll(time, ":", "%");
  TimerText->text(ReplaceAll(StringConstant::NextFreeSpinIn, "XX", time));
  TimerText->font(dw::Font(StringConstant::getFont()));
}

// Starting a spin does not consume it. The pack or the free spin is used up in
// AfterReceivingReward, once the reward is confirmed.
void FortuneWheel::Spin(bool Ispremium) {
  if (Ispremium && !VexelConstant::SPIN_PACK_PURCHASED) {
    // The pack's grant marks it bought and shows the wheel again; a cancel changes nothing.
    Purchaser::Instance()->purchase(static_cast<int>(PURCHASE_ID::SPIN_PACK));
    return;
  }
  if (!spinWheel || spinWheel->spinning) return;
  // The flag is read back afterwards because BlubAnimate quits at once when the disc is not
  // turning, so it has to start after StartSpin.
  spinWheel->StartSpin(Ispremium);
  // The rim's lights blink while the disc turns.
  if (spinWheel->spinning) StartCoroutine(BlubAnimate());
}

bool FortuneWheel::IsUnlocked(int itemNumber) {
  DecorativeAndPowerUpManager* boosters = DecorativeAndPowerUpManager::Instance();
  switch (itemNumber) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 5:
      return true;
    case 2:
      // Locked only while exactly one area card is unlocked and the level index is 6 or less. With
      // one card, index 6 gives false and 7 gives true; with two cards the index does not matter.
      return GameData::Instance()->GetUnlockedAreaCardCount() != 1 || LevelDesigner::Instance()->LevelIndex() > 6;
    case 6:
      return boosters->IsBoosterUnlocked(BOOSTER_PACK_ID::INSTANT_COOK);
    case 7:
      return boosters->IsBoosterUnlocked(BOOSTER_PACK_ID::EXTRA_TIP);
    default:
      return false;
  }
}

// The slot's position selects both the amount and the kind of reward; the row's own spinRewardId
// is not consulted. The range check also covers a table that failed to load, where no slot has a
// row.
void FortuneWheel::ShowResult(int RewardId, bool Ispremium) {
  if (RewardId < 0 || static_cast<size_t>(RewardId) >= spinWheelRewardData.size()) {
    dw::Log::Error("The wheel stopped on slot " + std::to_string(RewardId) + ", which has no row");
    return;
  }
  const SPIN_REWARD_DATA& row = spinWheelRewardData[static_cast<size_t>(RewardId)];
  const int amount = Ispremium ? row.UpgradedRewardValue : row.NormalRewardValue;
  SpinRewardDesigner& rewards = *SpinRewardDesigner::Instance();
  // Emptied first so that the list holds this spin's reward alone, not one left from an earlier
  // popup.
  rewards.GenericRewardsList.clear();
  switch (RewardId) {
    case 0:
    case 5:
      dw::Log::Info(RewardId == 0 ? "COIN 1" : "COIN 2");
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::COINS);
      rewards.SetGenericCoins(amount);
      break;
    case 1:
    case 3:
      dw::Log::Info("GEMS");
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::GEMS);
      rewards.SetGenericGems(amount);
      break;
    case 2:
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::LOllIPOP);
      rewards.GenericLollipopCount(amount);
      break;
    case 4:
      dw::Log::Info("TIME");
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::TIME);
      rewards.GenericTimeCount(amount);
      break;
    case 6:
      dw::Log::Info("INSTANT COOK");
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::BOOSTER);
      // The reward uses POWERUP_ID, whereas IsUnlocked tests the same slot with BOOSTER_PACK_ID. A
      // change to slot 6 or 7 has to be made in both places.
      rewards.SetGenericBoostersId(POWERUP_ID::INSTANT_COOK, amount);
      break;
    case 7:
      dw::Log::Info("EXTRA TIPS");
      rewards.GenericRewardsList.push_back(GAME_REWARD_TYPE::BOOSTER);
      rewards.SetGenericBoostersId(POWERUP_ID::TIP, amount);
      break;
    default:
      break;
  }
  // The wheel and the kind of spin go along with the popup, since AfterReceivingReward needs that
  // flag to know what to consume.
  rewards.CreateFortunePopUp(0.1f, "", this, Ispremium);
}

void FortuneWheel::AfterReceivingReward(bool Ispremium) {
  if (Ispremium) {
    // Cleared and saved before the repaint; otherwise OpenSpinWheel would still find a bought pack
    // and offer another spin without a price.
    VexelConstant::SPIN_PACK_PURCHASED = false;
    VexelConstant::saveSpinPack();
    if (FortuneWheel* wheel = Instance.get()) wheel->OpenSpinWheel();
    return;
  }
  // The timer is restarted and the flag dropped before either branch below repaints, so both
  // arrive at the paid look with a running countdown.
  TimerRewardsEngine::Instance()->rewardClaimed(TimerRewardsEngine::SPIN_WHEEL_TIME);
  VexelConstant::FREE_SPIN_AVAILABLE = false;
  dw::Log::Info("After Normal Spin : Aniamte Wheel");
  // A hidden wheel takes the paid look when it is next shown.
  if (gameObject().activeInHierarchy())
    StartCoroutine(AnimateSpinWheel(true));
  else
    OpenSpinWheel();
}

// Lowers the wheel by 25, repaints it at the bottom and raises it by 25 again, about 1.2 seconds
// in either branch. The argument selects only the timing and the closing particles; the look
// itself comes from the flags OpenSpinWheel reads.
dw::Routine FortuneWheel::AnimateSpinWheel(bool Ispremium) {
  AllowClick = false;
  co_await dw::Seconds(0.2f);
  dw::Log::Info(std::string("Animate wheel: premium ") + (Ispremium ? "true" : "false") + ", free spin " +
                (VexelConstant::FREE_SPIN_AVAILABLE ? "true" : "false") + ", pack " +
                (VexelConstant::SPIN_PACK_PURCHASED ? "true" : "false") + ", next free spin " +
                TimerRewardsEngine::Instance()->getCurrentTimeText(TimerRewardsEngine::SPIN_WHEEL_TIME));
  dw::Tweens& tweens = dw::Tweens::Get();
  if (SpinWheelTransForm) tweens.LocalMoveBy(SpinWheelTransForm->transform(), {0, -25, 0}, 0.5f).SetLink(*this);
  // This wait and the 0.1 second one in either branch add up to the 0.5 second drop, so the
  // repaint falls at its end, with the gradient scaled to nothing.
  co_await dw::Seconds(0.4f);
  FortuneWheel* wheel = Instance ? Instance.get() : this;
  if (Ispremium) {
    if (GradientObject) tweens.Scale(GradientObject->transform(), 0.0f, 0.01f).SetLink(*this);
    co_await dw::Seconds(0.1f);
    wheel->OpenSpinWheel();
    if (SpinWheelTransForm) tweens.LocalMoveBy(SpinWheelTransForm->transform(), {0, 25, 0}, 0.5f).SetLink(*this);
    co_await dw::Seconds(0.4f);
    if (GradientObject) tweens.Scale(GradientObject->transform(), 1.0f, 0.1f).SetLink(*this);
    co_await dw::Seconds(0.1f);
    if (ConflityEffct) ConflityEffct->Play();
  } else {
    if (GradientObject) tweens.Scale(GradientObject->transform(), 0.0f, 0.1f).SetLink(*this);
    co_await dw::Seconds(0.1f);
    wheel->OpenSpinWheel();
    if (SpinWheelTransForm) tweens.LocalMoveBy(SpinWheelTransForm->transform(), {0, 25, 0}, 0.5f).SetLink(*this);
    if (GradientObject) tweens.Scale(GradientObject->transform(), 1.0f, 0.01f).SetLink(*this);
    co_await dw::Seconds(0.5f);
  }
  dw::Log::Info("Animate wheel done");
  AllowClick = true;
}

void FortuneWheel::CloseWheel() {
  // A press refused by the map help, or made during the switch animation, is dropped before the
  // sound plays. Closing then would hide the wheel halfway through its move.
  if (MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE) || !AllowClick) return;
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  if (GameManager* map = GameManager::Instance.get()) map->CloseSpinWheelPopUpPanel();
}

void FortuneWheel::ActivateHud() {
  for (const auto* hud : {&TicketHud, &EnergyHud, &CoinHud, &GemHud}) SetShown(*hud, true);
}

// Alternates the two bulbs every 0.1 seconds. The disc is checked once per full cycle, so the
// lights can blink for up to about 0.2 seconds after it stops, and then both stay on.
dw::Routine FortuneWheel::BlubAnimate() {
  while (true) {
    if (!spinWheel || !spinWheel->spinning) {
      SetShown(YelowBulb, true);
      SetShown(BlueBulb, true);
      co_return;
    }
    SetShown(YelowBulb, true);
    SetShown(BlueBulb, false);
    co_await dw::Seconds(0.1f);
    SetShown(BlueBulb, true);
    SetShown(YelowBulb, false);
    co_await dw::Seconds(0.1f);
  }
}

// The strings are the names under which fields and methods are registered, so renaming a member in
// C++ does not rename it here. The payout rows are not registered because Awake fills them from
// the table. SpinFree and SpinPaid offer Spin without an argument.
DISHWOLD_COMPONENT(FortuneWheel)
    .field("ValuesText", &FortuneWheel::ValuesText)
    .field("spinWheel", &FortuneWheel::spinWheel)
    .field("TittleText", &FortuneWheel::TittleText)
    .field("NormalSpin", &FortuneWheel::NormalSpin)
    .field("UpgradeSpin", &FortuneWheel::UpgradeSpin)
    .field("SpinFor", &FortuneWheel::SpinFor)
    .field("Now2XBetter", &FortuneWheel::Now2XBetter)
    .field("Normal", &FortuneWheel::Normal)
    .field("Upgraded", &FortuneWheel::Upgraded)
    .field("TimerText", &FortuneWheel::TimerText)
    .field("PriceText", &FortuneWheel::PriceText)
    .field("YelowBulb", &FortuneWheel::YelowBulb)
    .field("BlueBulb", &FortuneWheel::BlueBulb)
    .field("OuterCircleSprites", &FortuneWheel::OuterCircleSprites)
    .field("CircleSprites", &FortuneWheel::CircleSprites)
    .field("BaseStandImage", &FortuneWheel::BaseStandImage)
    .field("StandImages", &FortuneWheel::StandImages)
    .field("ColoFullSlotsImages", &FortuneWheel::ColoFullSlotsImages)
    .field("SlotsImagesColors", &FortuneWheel::SlotsImagesColors)
    .field("EnergyHud", &FortuneWheel::EnergyHud)
    .field("CoinHud", &FortuneWheel::CoinHud)
    .field("GemHud", &FortuneWheel::GemHud)
    .field("TicketHud", &FortuneWheel::TicketHud)
    .field("RayImage", &FortuneWheel::RayImage)
    .field("SpinWheelTransForm", &FortuneWheel::SpinWheelTransForm)
    .field("GradientObject", &FortuneWheel::GradientObject)
    .field("XBetter", &FortuneWheel::XBetter)
    .field("PriceFreeObject", &FortuneWheel::PriceFreeObject)
    .field("PriceMsgObject", &FortuneWheel::PriceMsgObject)
    .field("ConflityEffct", &FortuneWheel::ConflityEffct)
    .field("LadyObject", &FortuneWheel::LadyObject)
    .method("SpinFree", &FortuneWheel::SpinFree)
    .method("SpinPaid", &FortuneWheel::SpinPaid)
    .method("Spin", &FortuneWheel::Spin)
    .method("CloseWheel", &FortuneWheel::CloseWheel);
