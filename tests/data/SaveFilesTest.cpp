// The move the save files use to keep a backup or set a damaged file aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/ZipUtil.hpp"
#include "data/SaveFiles.hpp"

namespace {

namespace fs = std::filesystem;

struct MoveCase {
  const char* name;
  // When false, no source file is written and the move has to fail.
  bool sourceThere;
  bool wantError;  // an error text asked for
  bool moved;
};

// A scratch folder of its own for each case.
template <class Case>
class SaveFilesDir : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The case name and process id keep parallel runs apart; remove_all then clears what an
    // earlier run with the same id left behind. The this-> is needed because the base class
    // depends on the template parameter.
    dir_ = fs::temp_directory_path() /
           ("dishwold_savefiles_" + std::string(this->GetParam().name) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

using SaveFilesMove = SaveFilesDir<MoveCase>;

TEST_P(SaveFilesMove, RenamesOrSaysWhyNot) {
  const MoveCase& c = GetParam();
  const std::string from = (dir_ / "save.dat").string();
  const std::string to = (dir_ / "save.dat.bak").string();
  if (c.sourceThere) std::ofstream(from) << "kept";
  // A marker that shows whether Move wrote to the text: it must stay as it is on success, and also
  // when no text was asked for.
  std::string error = "untouched";
  EXPECT_EQ(save_files::Move(from, to, c.wantError ? &error : nullptr), c.moved);
  EXPECT_EQ(fs::exists(to), c.moved);
  // Holds in every case: the source was either moved away or never there.
  EXPECT_FALSE(fs::exists(from));
  if (c.moved) {
    std::ifstream in(to);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept");
  }
  // On failure only the start of the text is compared, since rfind from position 0 can match
  // nowhere else. The reason after the colon is left open.
  if (!c.wantError || c.moved)
    EXPECT_EQ(error, "untouched");
  else
    EXPECT_EQ(error.rfind("cannot move " + from + " to " + to + ": ", 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFilesMove,
                         ::testing::Values(MoveCase{"present", true, true, true},
                                           MoveCase{"presentNoText", true, false, true},
                                           MoveCase{"missing", false, true, false},
                                           MoveCase{"missingNoText", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a save file holds, as the reader gives it back.
struct ReadCase {
  const char* name;
  int content;  // 0 none, 1 compressed text, 2 not compressed, 3 too large
  bool read;
  const char* whyStarts;  // "" when read
};

using SaveFilesRead = SaveFilesDir<ReadCase>;

TEST_P(SaveFilesRead, GivesTheTextOrSaysWhyNot) {
  const ReadCase& c = GetParam();
  const std::string path = (dir_ / "save.dat").string();
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  if (c.content == 1) std::ofstream(path, std::ios::binary) << ZipUtil::CompressToString("{\"a\":1}");
  if (c.content == 2) std::ofstream(path, std::ios::binary) << "plain words";
  if (c.content == 3) std::ofstream(path, std::ios::binary) << std::string(64, 'x');
  std::string why;
  // The limit is 32 bytes: the 64 bytes of content 3 exceed it, while the 11 bytes of "plain
  // words" pass the size check and fail as not compressed.
  const std::optional<std::string> text = save_files::ReadCompressed(path, 32, "save", &why);
  ASSERT_EQ(text.has_value(), c.read) << why;
  if (c.read)
    EXPECT_EQ(*text, "{\"a\":1}");
  else
    EXPECT_FALSE(why.empty());
  // An empty whyStarts skips this check, so those cases only require that some reason is given.
  if (*c.whyStarts) EXPECT_EQ(why.rfind(c.whyStarts, 0), 0u) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFilesRead,
                         ::testing::Values(ReadCase{"readCompressed", 1, true, ""}, ReadCase{"readMissing", 0, false, ""},
                                           ReadCase{"readPlain", 2, false, "not a compressed save: "},
                                           ReadCase{"readTooLarge", 3, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
