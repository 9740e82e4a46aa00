#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The map's one-button message popup of the outfit shop and other map screens.
class AvatarAlertMenu : public dw::Component {
 public:
  static inline dw::Ref<AvatarAlertMenu> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, Ok;
  dw::Ref<dw::GameObject> AdObject;  // a row of advertising buttons

  void Start() override;
  // The message in `font`; the title and button in it too, except in Hindi,
  // where they take the language's font. message2 is not shown.
  void setMessage(const std::string& title, const std::string& message1, const std::string& message2,
                  const std::string& font, bool showAd);
  void OkPressed();
};
