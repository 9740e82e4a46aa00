#include "map/LanguageSelectionHandler.hpp"

#include "core/LocalizationManager.hpp"
#include "core/SoundManager.hpp"

void LanguageSelectionHandler::OnEnable() {
  language = LocalizationManager::Language();
  UpdateMarks();
}

void LanguageSelectionHandler::selectLanguage(std::string name) {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  language = std::move(name);
  UpdateMarks();
}

void LanguageSelectionHandler::UpdateMarks() {
  for (const LanguageMark& m : marks)
    if (m.mark) m.mark->SetActive(m.language == language);
}

namespace dw {
void FieldTraits<::LanguageSelectionHandler::LanguageMark>::Read(::LanguageSelectionHandler::LanguageMark& out,
                                                                 const Json& v, FieldContext& ctx) {
  StructReader r(v, ctx);
  r("language", out.language)("mark", out.mark);
  r.Finish();
  if (out.language.empty()) ctx.Fail("a language mark without a language");
}
}  // namespace dw

DISHWOLD_COMPONENT(LanguageSelectionHandler)
    .field("marks", &LanguageSelectionHandler::marks)
    .method("selectLanguage", &LanguageSelectionHandler::selectLanguage);
