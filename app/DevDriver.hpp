#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/DevPopups.hpp"
#include "app/Options.hpp"
#include "engine/Math.hpp"

namespace dw {
class Engine;
}

namespace dishwold {

// Carries out the developer flags --press and --popup as the frames go by.
class DevDriver {
 public:
  explicit DevDriver(const Options& options);

  // Before each frame is stepped. False, with a message, when a flag cannot
  // be carried out (an object that is not there, or not shown).
  bool BeforeFrame(dw::Engine& engine, std::string& error);

 private:
  bool Press(dw::Engine& engine, const Options::Press& press, long frame, std::string& error);

  std::vector<Options::Press> presses_;  // by frame
  size_t next_ = 0;
  std::optional<dw::Vector2> releaseAt_;  // a press goes up the frame after it went down
  const DevPopup* popup_ = nullptr;
  long readySince_ = -1;  // the frame the popup's scene was first found ready
  // --progress: the map's start popup is closed once, as Play closes it.
  bool closeStartPopup_ = false;
};

}  // namespace dishwold
