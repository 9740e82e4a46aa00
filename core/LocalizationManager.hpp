#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CsvSheet.hpp"

// A text the current language's sheets do not hold ("Language not found: ..."
// or "Translation not found: ...").
class TranslationMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The language sheets and the current language. The sheets are read once per
// process from a content folder of comma-separated files.
class LocalizationManager {
 public:
  static constexpr const char* kFolder = "Localization";

  // The current language ("English" at start). Setting it stores the value,
  // then runs the LocalizationChanged callbacks.
  static const std::string& Language();
  static void Language(const std::string& value);
  static std::vector<std::function<void()>>& LocalizationChanged();
  static void AutoLanguage();

  // Reads every sheet (".csv" or ".txt") of the content folder, in name order,
  // unless a language has been read already.
  static void Read(const std::string& folder);
  // The key's text in the current language; throws TranslationMissing.
  // In Hindi, with `hindiGlyphs` and a legacy-glyph Hindi font, the text is
  // converted to that font's glyph codes.
  static std::string Localize(const std::string& key, bool hindiGlyphs);
  // The key's text with "{0}", "{1}", ... replaced by the values ("{{" and
  // "}}" are braces). A placeholder without a value stays as written.
  static std::string Localize(const std::string& key, const std::vector<std::string>& values);
  static std::string getKritidevString(const std::string& text);
  static std::string ReplaceMarkers(const std::string& text);

  static const LanguageTable& localised();
  // Whether the Hindi font draws legacy glyph codes. The shipped Hindi font is
  // a Unicode font, so Hindi texts stay Unicode unless this is set.
  static bool LegacyHindiGlyphs();
  static void LegacyHindiGlyphs(bool value);

  static std::string Format(const std::string& pattern, const std::vector<std::string>& values);
  static void ResetStatics();
};
