/*
 * Draws a tip number and writes the matching text into the panel. The number is kept in
 * StringConstant::TipIndex, not in the component, so one draw serves later writes until the next
 * draw. SetTipIndex changes only the number; the visible text follows when OnEnable or ShowTip
 * runs.
 */
#include "core/Loading.hpp"

#include "core/Localise.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

void Loading::OnEnable() { WriteTip(); }

void Loading::WriteTip() {
  const auto& tips = StringConstant::TipsMsg;
  if (tips.empty() || !TipMsg) return;
  // An index left from a longer list (before a language switch) shows the first tip.
  int index = StringConstant::TipIndex;
  if (index < 0 || index >= static_cast<int>(tips.size())) index = 0;
  TipMsg->text(tips[static_cast<size_t>(index)]);
  // Set with each write, so the font follows a language chosen since the last one.
  TipMsg->font(dw::Font(Localise::getFont()));
}

void Loading::SetTipIndex() {
  const auto& tips = StringConstant::TipsMsg;
  if (tips.empty()) return;
  StringConstant::TipIndex = dw::Random::Range(0, static_cast<int>(tips.size()));
}

void Loading::ShowTip() {
  // With no tips the text object keeps its present state instead of being shown.
  if (StringConstant::TipsMsg.empty()) return;
  if (TipMsg) TipMsg->gameObject().SetActive(true);
  WriteTip();
}

void Loading::HideTip() {
  if (TipMsg) TipMsg->gameObject().SetActive(false);
}

void Loading::PlaySound() {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::LOADING_SOUND);
  HideTip();
}

DISHWOLD_COMPONENT(Loading)
    .field("TipMsg", &Loading::TipMsg)
    .method("SetTipIndex", &Loading::SetTipIndex)
    .method("ShowTip", &Loading::ShowTip)
    .method("HideTip", &Loading::HideTip)
    .method("PlaySound", &Loading::PlaySound);
