#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/Localise.hpp"
#include "core/LocalizationManager.hpp"
#include "core/StringConstant.hpp"
#include "progression/DecorConstants.hpp"

// Every key the text table reads from the sheets, in the order it reads them.
inline std::vector<std::string> TextTableKeys() {
  std::vector<std::string> keys;
  std::set<std::string> seen;
  auto add = [&](const char* key) {
    if (key && seen.insert(key).second) keys.emplace_back(key);
  };
  for (const StringConstant::Entry* e : StringConstant::ReloadOrder()) {
    add(e->key);
    add(e->key2);
  }
  for (const auto& tip : StringConstant::TipTable()) add(tip.key);
  for (const auto& tip : StringConstant::FailedTipTable()) add(tip.key);
  for (const DecorConstants::Entry& e : DecorConstants::Entries()) add(e.key);
  return keys;
}

// A sheet cell: quoted when it holds a comma, line breaks as markers.
inline std::string SheetCell(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "[newline]";
    else out += c;
  }
  return out.find(',') != std::string::npos ? "\"" + out + "\"" : out;
}

// A text engine with the language statics at their process-start values and
// content folders the test writes.
class TextFixture : public CoreFixture {
 protected:
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    LocalizationManager::ResetStatics();
    StringConstant::ResetStatics();
    Localise::ResetStatics();
  }

  // A content folder of the test's own; the engine restarts on it.
  const std::filesystem::path& UseOwnContent() {
    if (!ownContent_) ownContent_ = std::make_unique<dwtest::TempDir>();
    StartEngine(ownContent_->path());
    return ownContent_->path();
  }
  void WriteFile(const std::string& relative, const std::string& text) {
    auto path = ownContent_->path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // One sheet with a column per language, every text-table key, each text
  // made by `text` (a key it answers "" for is left out of the sheet).
  void WriteFullSheet(const std::string& file, const std::vector<std::string>& languages,
                      const std::function<std::string(const std::string& language, const std::string& key)>& text) {
    std::string sheet = "Key";
    for (const auto& l : languages) sheet += "," + l;
    sheet += "\n";
    for (const std::string& key : TextTableKeys()) {
      std::string row = SheetCell(key);
      bool any = false;
      for (const auto& l : languages) {
        std::string t = text(l, key);
        any = any || !t.empty();
        row += "," + SheetCell(t);
      }
      if (any) sheet += row + "\n";
    }
    WriteFile("Localization/" + file, sheet);
  }
  // Places a configured language service, as the splash scene does.
  Localise* PlaceLocalise(const std::string& fields = R"({"EnglishFont": "E", "RussianFont": "R", "hindiFont": "H"})") {
    WriteFile("scenes/00_splash.json", R"({"name": "Splash", "objects": [{"name": "Localise", "components": [
        {"type": "Localise", "fields": )" + fields + "}]}]}");
    engine().LoadSceneFileNow(ownContent_->path() / "scenes/00_splash.json", 0);
    return Singleton<Localise>::Instance();
  }

  std::unique_ptr<dwtest::TempDir> ownContent_;
};
