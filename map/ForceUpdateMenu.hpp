#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"

namespace dw {
class Text;
}

// The notice that a newer version is required. Its texts exist in English
// only, like the store page it sends the player to.
class ForceUpdateMenu : public dw::Component {
 public:
  static inline dw::Ref<ForceUpdateMenu> instance;
  static void ResetStatics() { instance.reset(); }

  static constexpr const char* kTitle = "Notice";
  static constexpr const char* kMessage = "New update is available.Please update it from PlayStore.";
  static constexpr const char* kButton = "Update";

  // Configured fields.
  dw::Ref<dw::Text> Tittle, Message, UpdateText;

  void OnEnable() override;
  // Replaces the message, in the language's font.
  void setMessage(const std::string& message);
  // The game's store page; the notice stays open.
  void UpdatePressed();
};
