/*
 * Runs the TextTableLabel component in small scenes written by the test, and then checks the
 * labels of the shipped scenes and templates. A label names a field of StringConstant, Lookup
 * turns the name into the address of that string, and the component copies text and font into the
 * Text beside it. The tests place Localise before the label, so the language service and its fonts
 * exist when the label starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TextFixture.hpp"
#include "core/TextTableLabel.hpp"
#include "engine/Json.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

// Builds one label per call from a scene file, so the component is created the way content creates
// it.
class TextTableLabelTest : public TextFixture {
 protected:
  // A label object with a text and the component, under a fresh scene.
  dw::Text* PlaceLabel(const std::string& field) {
    // The name is spliced into the JSON without escaping, so it must not contain quotes or
    // backslashes.
    WriteFile("scenes/01_label.json", R"({"name": "Labels", "objects": [{"name": "Label", "components": [
        {"type": "Text", "fields": {"text": "as laid out"}},
        {"type": "TextTableLabel", "fields": {"field": ")" + field + R"("}}]}]})");
    engine().LoadSceneFileNow(ownContent_->path() / "scenes/01_label.json", 1);
    dw::GameObject* o = engine().Find("Label");
    // Null when the scene did not yield the object; callers assert on it before use.
    return o ? o->GetComponent<dw::Text>() : nullptr;
  }
};

TEST_F(TextTableLabelTest, ShowsItsTextInTheLanguageAndFontOfTheMoment) {
  UseOwnContent();
  WriteFullSheet("Texts.csv", {"English", "Russian"}, [](const std::string& language, const std::string& key) {
    return (language == "Russian" ? "ru " : "en ") + key;
  });
  Localise* localise = PlaceLocalise();
  localise->CustomAwake();
  dw::Text* label = PlaceLabel("Touch_To_Continue");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "en Touch_To_Continue");
  EXPECT_EQ(label->font().name, "E");

  localise->selectLanguage("Russian");
  Step();
  // The object is looked up again, so the check does not depend on the old pointer surviving the
  // language switch.
  label = engine().Find("Label")->GetComponent<dw::Text>();
  EXPECT_EQ(label->text(), "ru Touch_To_Continue");
  EXPECT_EQ(label->font().name, "R");
  EXPECT_EQ(log().Errors(), 0u) << log().Dump();
}

TEST_F(TextTableLabelTest, TakesTipsByIndex) {
  UseOwnContent();
  PlaceLocalise();
  dw::Text* label = PlaceLabel("FailedTipsMsg[2]");
  ASSERT_NE(label, nullptr);
  // No sheet is written in this test, so the list still holds its English start values.
  EXPECT_EQ(label->text(), StringConstant::FailedTipTable()[2].english);
  // The lists are rebuilt by a reload; the label reads the new one.
  StringConstant::FailedTipsMsg = {"a", "b", "c"};
  // One step is enough for the label to pick up the replaced list.
  Step();
  EXPECT_EQ(engine().Find("Label")->GetComponent<dw::Text>()->text(), "c");
}

TEST_F(TextTableLabelTest, ANameOfNoTextIsReportedAndTheLabelKeepsItsText) {
  UseOwnContent();
  PlaceLocalise();
  // An unknown field, an index one past the ten tips, an index that is no number, an unknown list
  // and no name at all.
  for (const char* name : {"NoSuchText", "TipsMsg[10]", "TipsMsg[x]", "Other[0]", ""}) {
    // Cleared for each name, so an earlier report cannot satisfy the check for a later one.
    log().Clear();
    dw::Text* label = PlaceLabel(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), "as laid out") << name;
    EXPECT_TRUE(log().Contains("names no text of the text table")) << name;
  }
  EXPECT_NE(TextTableLabel::Lookup("TipsMsg[9]"), nullptr);
  // Lookup hands out the address of the static string itself, so a reader sees its current text.
  EXPECT_EQ(TextTableLabel::Lookup("TipsMsg[9]"), &StringConstant::TipsMsg[9]);
  EXPECT_EQ(TextTableLabel::Lookup("Retry"), &StringConstant::Retry);
}

TEST_F(TextTableLabelTest, EveryShippedLabelNamesATextOfTheTable) {
  int labels = 0;
  // Descends through "objects" and "children" at any depth; a std::function is used because the
  // lambda has to call itself.
  std::function<void(const dw::Json&, const std::string&)> walk = [&](const dw::Json& o, const std::string& file) {
    if (!o.is_object()) return;
    if (o.contains("components"))
      for (const auto& c : o["components"])
        if (c.value("type", "") == "TextTableLabel") {
          ++labels;
          // A label without a field ends up with an empty name, which Lookup rejects, so it is
          // reported as well.
          std::string field = c.contains("fields") ? c["fields"].value("field", "") : "";
          EXPECT_NE(TextTableLabel::Lookup(field), nullptr) << file << ": " << o.value("name", "") << " names '" << field << "'";
        }
    for (const char* list : {"children", "objects"})
      if (o.contains(list))
        for (const auto& child : o[list]) walk(child, file);
  };
  for (const char* folder : {"scenes", "templates"})
    for (const std::string& file : engine().content().ListFiles(folder, ".json")) {
      auto text = engine().content().ReadText(file);
      ASSERT_TRUE(text) << file;
      walk(dw::Json::parse(*text), file);
    }
  // Without this the test would pass when the walk finds no labels at all.
  EXPECT_GT(labels, 0);
}

}  // namespace
