#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The question whether to leave the game.
class QuitMenu : public dw::Component {
 public:
  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, YesText, NoText;

  void OnEnable() override;
  void OnNoPressed();
  // Ends the game (closing an open analytics session first).
  void OnYesPressed();
};
