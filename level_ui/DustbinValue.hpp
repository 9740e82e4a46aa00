#pragma once
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"

// The coins a thrown-away dish cost, floating up from the dustbin with a
// minus sign; the object removes itself when its animation is over.
class DustbinValue : public dw::Component {
 public:
  // Configured.
  dw::Ref<dw::Text> ValueText;

  // Shows "-" and the value, then plays: shrink to 0.01 over 0.2 s, move to
  // world height -0.8 over 1.5 s, fade the text over 0.2 s, gone.
  void Init(int value);

 private:
  dw::Routine Animate();
};
