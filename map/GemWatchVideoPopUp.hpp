#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// Free gems for a video, offered as the player leaves the shop. The daily cap
// of the hub's free reward does not apply here.
class GemWatchVideoPopUp : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, WatchText, ValueText;

  void OnEnable() override;
  void WatchVideoPressed();
  void OnOkPressed();
};
