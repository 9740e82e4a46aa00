/*
 * Writes the daily-bonus popup and keeps its watch button pulsing. OnEnable puts the labels and
 * the reward amounts into the cells; SetCurrentDay, called separately, marks the present day's
 * cell and shows the watch button when a rewarded video is ready. CheckDoubleButtonAnim is shared
 * by SetCurrentDay, OnDisable and PulseWatchButton, and keeps a second pulse routine from starting
 * beside the first.
 */
#include "economy/RewardScreen.hpp"

#include <string>

#include "core/StringConstant.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Registry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/MapTexts.hpp"
#include "telemetry/AdMobSdkManager.hpp"

namespace {

template <class T>
T* At(const std::vector<dw::Ref<T>>& list, int i) {
  // The sign is tested before the cast to size_t. A short list gives null, so callers test the
  // result and skip that cell.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}
void SetShown(dw::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void RewardScreen::OnEnable() {
  const std::string font = StringConstant::getFont();
  SetMapText(Tittle, StringConstant::DAILY_BONUS, font);
  SetMapText(Message, StringConstant::Login_every_day_to_get_bigger_rewards, font);
  SetMapText(Claim, StringConstant::CLAIM, font);
  SetMapText(Watch, StringConstant::Watch, font);
  RewardManager* rewards = RewardManager::Instance();
  for (int i = 0; i < kCells; ++i) {
    // Cells count from 0 and days from 1: cell 0 reads "1" and cell 5 reads "6+".
    const std::string day = std::to_string(i + 1) + (i == kCells - 1 ? "+" : "");
    if (dw::Text* label = At(DayTextList, i)) {
      label->text(Replace(StringConstant::DAY_XX, "XX", day));
      label->font(dw::Font(font));
    }
    if (dw::Text* amount = At(TextList, i)) amount->text(std::to_string(rewards->AmountOf(i + 1)));
  }
}

void RewardScreen::OnDisable() { CheckDoubleButtonAnim = false; }

void RewardScreen::SetCurrentDay() {
  const bool video = AdMobSdkManager::Instance()->IsRewardedAdAvailable();
  SetShown(WatchButton.get(), video);
  RewardManager* rewards = RewardManager::Instance();
  // A missing colour entry falls back to opaque white.
  auto color = [this](size_t i) { return i < imageColor.size() ? imageColor[i] : dw::Color{1, 1, 1, 1}; };
  for (int i = 0; i < kCells; ++i) {
    const bool today = rewards->PresentDay() == i + 1;
    if (dw::Image* image = At(DayImages, i)) image->color(color(today ? 0 : 1));
    SetShown(At(UnlockImages, i), today);
    SetShown(At(LockImages, i), !today);
    // The single amount: a doubled claim shows only in the congratulation.
    if (today)
      if (dw::Text* amount = At(TextList, i)) amount->text(std::to_string(rewards->AmountOf(i + 1)));
  }
  // The flag is set before the routine starts, so a repeated call while it runs adds no second
  // pulse.
  if (video && !CheckDoubleButtonAnim) {
    CheckDoubleButtonAnim = true;
    StartCoroutine(PulseWatchButton());
  }
}

dw::Routine RewardScreen::PulseWatchButton() {
  // The button is tested once per one-second beat, so hiding it ends the loop at the next test.
  while (WatchButton && WatchButton->activeInHierarchy()) {
    dw::Tweens::Get().Scale(WatchButton->transform(), 1.0f, 0.5f).SetLink(*this);
    co_await dw::Seconds(0.5f);
    co_await dw::Seconds(0.5f);
  }
  // Lets a later SetCurrentDay start the pulse again once the button is back.
  CheckDoubleButtonAnim = false;
}

DISHWOLD_COMPONENT(RewardScreen)
    .field("DayImages", &RewardScreen::DayImages)
    .field("LockImages", &RewardScreen::LockImages)
    .field("UnlockImages", &RewardScreen::UnlockImages)
    .field("TextList", &RewardScreen::TextList)
    .field("DayTextList", &RewardScreen::DayTextList)
    .field("imageColor", &RewardScreen::imageColor)
    .field("Tittle", &RewardScreen::Tittle)
    .field("Message", &RewardScreen::Message)
    .field("Claim", &RewardScreen::Claim)
    .field("Watch", &RewardScreen::Watch)
    .field("WatchButton", &RewardScreen::WatchButton);
