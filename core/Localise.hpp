#pragma once
#include <array>
#include <string>

#include "core/Singleton.hpp"

// The language service: restores the stored language at start, switches it
// on request (storing and reporting the choice, reloading every text) and
// hands out the font of the current language. Fonts are font names that the
// renderer resolves to files.
class Localise : public Singleton<Localise> {
 public:
  // The languages offered, as the sheets' column headings and the stored value name them.
  static const std::array<std::string, 10>& LanguageNames();

  // Configured with the scene; Awake makes them the fonts every screen gets.
  std::string hindiFont = "NotoSansDevanagari";
  std::string EnglishFont = "DejaVuSans";
  std::string RussianFont = "DejaVuSans";
  // Whether hindiFont is laid out in legacy glyph codes; a Unicode font (as
  // shipped) draws the Hindi texts as they stand.
  bool hindiFontLegacyGlyphs = false;

  void Awake() override;

  static std::string getFont();
  static std::string getEnglishFont();
  static std::string getHindiFont();

  // Restores the stored language and fills the text table.
  void CustomAwake();
  // Switches to a language (anything not offered means English), stores it
  // under "lang", reports it and reloads every text.
  void selectLanguage(std::string language);
  // Sets the current language as given, without storing or reloading.
  void SetLocalization(const std::string& language);

  static void ResetStatics();
};
