#pragma once
#include <string>

#include "engine/Object.hpp"

// Names an object's picture and animation in a downloaded area archive.
class DownloadSpriteInfo : public dw::Component {
 public:
  std::string ImageName;
  std::string AnimatorName;
};
