#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Graphic.hpp"

// The room page with one line of text and a close button.
class MessegePopup : public dw::Component {
 public:
  static inline std::string messege;
  static void ResetStatics() { messege.clear(); }

  dw::Ref<dw::Text> messegeText;

  // Stores the text, plays the popup sound and shows the page.
  static void openMessegePopup(const std::string& text);

  void OnEnable() override;
  void backPressed();
};
