#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The map's generic alert: a title, a message, one button, and a strip of
// the maker's four other games shown when the caller asks for it.
class AlertMenu : public dw::Component {
 public:
  static inline dw::Ref<AlertMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, OkText;
  dw::Ref<dw::GameObject> AdObject;  // the strip of games

  void Start() override;
  // The message in `font`; the title and button in it too, except in Hindi,
  // where they take the language's font.
  void setMessage(const std::string& title, const std::string& message, const std::string& font, bool showAd);
  void OkPressed();
  // Entries 0 to 3 of the strip: that game's store page.
  void OnAdclick(int index);
};
