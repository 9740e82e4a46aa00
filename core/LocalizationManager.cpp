/*
 * Keeps the current language and a table of texts by language and key, filled from the sheet files
 * of a content folder. Localize looks up the language, then the key, and throws TranslationMissing
 * when either is absent; the overload with values passes the result on to Format. The state is one
 * static without a lock, so callers have to stay on one thread.
 */
#include "core/LocalizationManager.hpp"

#include <algorithm>
#include <cctype>

#include "core/UnicodeToKrutidev.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

struct State {
  std::string language = "English";
  LanguageTable localised;
  std::vector<std::function<void()>> changed{[] {}};
  bool legacyHindiGlyphs = false;
};

State& state() {
  static State s;
  return s;
}

bool IsSheetFile(const std::string& path) {
  auto dot = path.find_last_of('.');
  if (dot == std::string::npos) return false;
  // The extension keeps its dot and is compared in lower case, so "Texts.CSV" counts as a sheet.
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".csv" || ext == ".txt";
}

}  // namespace

const std::string& LocalizationManager::Language() { return state().language; }

void LocalizationManager::Language(const std::string& value) {
  state().language = value;
  // A copy: a callback may subscribe another.
  auto callbacks = state().changed;
  for (auto& callback : callbacks) {
    // Calling an empty std::function would throw, so empty entries are skipped. A callback added
    // during this loop first runs at the next change.
    if (callback) callback();
  }
}

std::vector<std::function<void()>>& LocalizationManager::LocalizationChanged() { return state().changed; }

void LocalizationManager::AutoLanguage() { Language("English"); }

void LocalizationManager::Read(const std::string& folder) {
  State& s = state();
  // Once the table has entries, further calls do nothing, even for another folder. While it is
  // still empty, the next call tries again.
  if (!s.localised.empty()) return;
  dw::Engine* engine = dw::Engine::CurrentOrNull();
  if (!engine) {
    dw::Log::Once(dw::LogLevel::Error, "LocalizationManager.noengine", "Language sheets not read: no engine is running");
    return;
  }
  dw::Content& content = engine->content();
  bool any = false;
  for (const std::string& file : content.ListFiles(folder)) {
    if (!IsSheetFile(file)) continue;
    auto text = content.ReadText(file);
    if (!text) {
      dw::Log::Warning(file + ": language sheet could not be read");
      continue;
    }
    any = true;
    // Each sheet is read into the same table, so the texts may be spread over several files.
    CsvSheet::Read(*text, file, s.localised);
  }
  // Counts sheets that could be opened, not entries found: a readable sheet without texts does not
  // cause this message.
  if (!any) {
    dw::Log::Once(dw::LogLevel::Error, "LocalizationManager.nosheets:" + folder,
                  "No language sheets in the content folder " + folder);
  }
}

std::string LocalizationManager::Localize(const std::string& key, bool hindiGlyphs) {
  State& s = state();
  // Loads on demand, so a lookup works before Localise::CustomAwake has run.
  if (s.localised.empty()) Read(kFolder);
  auto language = s.localised.find(s.language);
  if (language == s.localised.end()) throw TranslationMissing("Language not found: " + s.language);
  auto entry = language->second.find(key);
  if (entry == language->second.end()) throw TranslationMissing("Translation not found: " + key);
  if (hindiGlyphs && s.legacyHindiGlyphs && s.language == "Hindi") return UnicodeToKrutidev::changeHindiGlyph(entry->second);
  return entry->second;
}

std::string LocalizationManager::Localize(const std::string& key, const std::vector<std::string>& values) {
  // Glyphs are converted in the pattern before the values go in, so the values are inserted as
  // given.
  return Format(Localize(key, true), values);
}

std::string LocalizationManager::getKritidevString(const std::string& text) {
  const State& s = state();
  if (s.legacyHindiGlyphs && s.language == "Hindi") return UnicodeToKrutidev::changeHindiGlyph(text);
  return text;
}

std::string LocalizationManager::ReplaceMarkers(const std::string& text) {
  return CsvSheet::ReplaceAll(text, "[Newline]", "\n");
}

const LanguageTable& LocalizationManager::localised() { return state().localised; }

bool LocalizationManager::LegacyHindiGlyphs() { return state().legacyHindiGlyphs; }

void LocalizationManager::LegacyHindiGlyphs(bool value) { state().legacyHindiGlyphs = value; }

// Copies the pattern in one pass and fills the placeholders, without scanning inserted values
// again. With the value "ab", "{0,5}" gives three spaces and "ab", "{0,-5}" gives "ab" and three
// spaces, and "{{" gives a single brace.
std::string LocalizationManager::Format(const std::string& pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // {index[,alignment][:format]}; the format part means nothing for texts.
    size_t close = pattern.find('}', i);
    size_t p = i + 1;
    size_t index = 0;
    bool digits = false;
    while (p < close && close != std::string::npos && std::isdigit(static_cast<unsigned char>(pattern[p]))) {
      index = index * 10 + static_cast<size_t>(pattern[p] - '0');
      digits = true;
      ++p;
      // An index past the list is already invalid, so stopping here keeps a long run of digits
      // from overflowing. With two values, "{12}" stops at 12 and is left as written.
      if (index > values.size()) break;
    }
    long width = 0;
    bool valid = digits && close != std::string::npos && index < values.size();
    if (valid && p < close && pattern[p] == ',') {
      ++p;
      bool negative = p < close && pattern[p] == '-';
      if (negative) ++p;
      bool widthDigits = false;
      // The bound keeps the width from overflowing. "{0,123456}" stops at 12345 with the 6 unread,
      // and that leftover digit makes the placeholder invalid below.
      while (p < close && std::isdigit(static_cast<unsigned char>(pattern[p])) && width < 10000) {
        width = width * 10 + (pattern[p] - '0');
        widthDigits = true;
        ++p;
      }
      valid = widthDigits;
      if (negative) width = -width;
    }
    if (valid && p < close && pattern[p] != ':') valid = false;
    if (!valid) {
      dw::Log::Once(dw::LogLevel::Warning, "LocalizationManager.format:" + pattern,
                    "Text placeholder without a value left as written: " + pattern);
      // Copies just the brace and goes on behind it, so in "{x} {0}" the first part stays as
      // written and the second is still filled.
      out += c;
      ++i;
      continue;
    }
    const std::string& value = values[index];
    size_t pad = static_cast<size_t>(width < 0 ? -width : width);
    // The width is a minimum counted in bytes; a longer value is inserted whole.
    if (width > 0 && value.size() < pad) out.append(pad - value.size(), ' ');
    out += value;
    if (width < 0 && value.size() < pad) out.append(pad - value.size(), ' ');
    i = close + 1;
  }
  return out;
}

// Drops the subscribed callbacks along with the table, so subscribers have to register again.
void LocalizationManager::ResetStatics() { state() = State{}; }
