#pragma once
#include "engine/Object.hpp"

// The popup that offers, downloads and reports the archive of a downloaded
// area (index 0 to 2 for areas 5 to 7). The controller's opener hands it the
// archive index as it shows the panel.
class DownloadMenu : public dw::Component {
 public:
  int AreaIndex() const { return areaIndex; }
  virtual void AreaIndex(int index);

 protected:
  int areaIndex = 0;
};
