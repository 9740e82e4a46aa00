/*
 * Checks that template names leading out of the content folder, by climbing or by an absolute
 * path, and malformed colours are refused. The fixture starts the engine on a content folder
 * inside a temporary one, with a real file beside it, so a null result can't come from a missing
 * target.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace {

class ContentNames : public dwtest::EngineFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.path() / "content" / "templates");
    // A file beside the content folder, not in it.
    std::ofstream(dir_.path() / "outside.json") << R"({"name": "Outside"})";
    StartEngine(dir_.path() / "content");
  }
  dwtest::TempDir dir_;
};

// Names from content (and downloaded archives) stay inside their folder.
TEST_F(ContentNames, ATemplateNameCannotLeaveTheContentFolder) {
  EXPECT_EQ(engine().Instantiate("../../outside"), nullptr);
  EXPECT_EQ(engine().Instantiate((dir_.path() / "outside").string()), nullptr);
  EXPECT_FALSE(engine().content().Exists("templates/../../outside.json"));
  // Backslashes separate folders on Windows, so they are tried too.
  EXPECT_FALSE(engine().content().Exists("templates\\..\\..\\outside.json"));
  EXPECT_TRUE(engine().content().ListFiles("../").empty());
}

TEST_F(ContentNames, ColoursAreWholeHexOrRefused) {
  std::ofstream(dir_.path() / "content" / "templates" / "Tinted.json")
      << R"({"name": "Tinted", "components": [{"type": "SpriteRenderer", "fields": {"color": "#12zz56"}}]})";
  // One bad field refuses the whole template.
  EXPECT_EQ(engine().Instantiate("Tinted"), nullptr);
  EXPECT_TRUE(log().Contains("a colour"));
}

}  // namespace
