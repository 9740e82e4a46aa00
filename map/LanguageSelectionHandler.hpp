#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"

// The language pop-up: the language picked so far and a mark on its button.
// Opening it picks the current language; each language button picks its own.
class LanguageSelectionHandler : public dw::Component {
 public:
  // One language button's mark, shown while that language is picked.
  struct LanguageMark {
    std::string language;
    dw::Ref<dw::GameObject> mark;
  };

  // The name of the picked language.
  std::string language;
  // Configured field.
  std::vector<LanguageMark> marks;

  void OnEnable() override;
  // A language button.
  void selectLanguage(std::string name);

 private:
  void UpdateMarks();
};

namespace dw {
// {"language": "French", "mark": "path/of/the/mark"}
template <>
struct FieldTraits<::LanguageSelectionHandler::LanguageMark> {
  static void Read(::LanguageSelectionHandler::LanguageMark& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw
