/*
 * Advances one unit at successive frame ends; the first step runs without asking working().
 */
#include "kitchen/FrameEndSteps.hpp"

dw::Routine StepAtFrameEnds(std::function<void()> step, std::function<bool()> working) {
  co_await dw::EndOfFrame();
  step();
  for (;;) {
    co_await dw::EndOfFrame();
    if (!working()) co_return;
    step();
  }
}
