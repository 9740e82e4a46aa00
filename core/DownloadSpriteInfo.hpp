#pragma once
#include <string>

#include "engine/Object.hpp"

// Names the picture and the animation of its object inside a downloaded
// area archive; the dish display loads them by these names.
class DownloadSpriteInfo : public dw::Component {
 public:
  std::string ImageName;
  std::string AnimatorName;
};
