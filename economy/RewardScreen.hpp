#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Text;
class Image;
}  // namespace dw

// The daily-bonus popup: six day cells (the sixth stands for every later
// day) with today's marked, the claim button and a video that doubles it.
class RewardScreen : public dw::Component {
 public:
  static constexpr int kCells = 6;

  // Configured fields, one entry per cell in order.
  std::vector<dw::Ref<dw::Image>> DayImages;
  std::vector<dw::Ref<dw::GameObject>> LockImages, UnlockImages;
  std::vector<dw::Ref<dw::Text>> TextList, DayTextList;
  // 0: today's cell, 1: the others.
  std::vector<dw::Color> imageColor;
  dw::Ref<dw::Text> Tittle, Message, Claim, Watch;
  dw::Ref<dw::GameObject> WatchButton;

  bool CheckDoubleButtonAnim = false;

  void OnEnable() override;
  // The button's routine ends with the panel.
  void OnDisable() override;
  // Marks today's cell; the watch button only with a video ready.
  void SetCurrentDay();

 private:
  dw::Routine PulseWatchButton();
};
