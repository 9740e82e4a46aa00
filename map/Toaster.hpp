#pragma once
#include <string>

#include "core/Singleton.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
}

// The transient message any part of the game can show: the panel grows over
// 0.2 s, stays 4 s and shrinks over 0.1 s. A new message replaces the text
// shown and grows the panel again, while each message's shrink still comes
// 4 s after its own call (so a second text may show for less than 4 s).
class Toaster : public Singleton<Toaster> {
 public:
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kStaySeconds = 4.0f;
  static constexpr float kShrinkSeconds = 0.1f;

  // Configured fields: the toast (its first child is the panel that grows and
  // shrinks) and its text, which can show inline pictures.
  dw::Ref<dw::GameObject> toast;
  dw::Ref<dw::Text> Message;

  // In the current language's font.
  virtual void ShowToastMessage(const std::string& message);
  // In the English font, for texts that exist only in English.
  virtual void ShowEnglishToastMessage(const std::string& message);

 private:
  void Show(const std::string& message, const std::string& font);
  dw::Routine Toast(std::string message, std::string font);
};
