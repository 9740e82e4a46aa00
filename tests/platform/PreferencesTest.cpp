/*
 * Exercises the preference store on its own and then through a running engine. The first group
 * creates Preferences on a file in a temporary folder, changes entries, saves, and loads them into
 * a second object to see what reached the disk. Damaged files, failing writes and a named pipe
 * must leave the store usable. The fixture tests go through the static PlayerPrefs calls and
 * restart the engine on the same data folder, so entries have to survive both an explicit save and
 * a shutdown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;
using dw::PlayerPrefs;
using dw::Preferences;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on.
void WriteText(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

}  // namespace

TEST(Preferences, TypedEntriesHasDeleteAndDeleteAll) {
  // With no path given, the store has no file behind it.
  Preferences p;
  EXPECT_EQ(p.GetString("a", "d"), "d");
  EXPECT_EQ(p.GetInt("a", -1), -1);
  p.SetString("s", "True");
  p.SetInt("i", -5);
  p.SetFloat("f", 0.25f);
  EXPECT_TRUE(p.HasKey("s"));
  EXPECT_EQ(p.GetString("s"), "True");
  EXPECT_EQ(p.GetInt("i"), -5);
  EXPECT_EQ(p.GetFloat("f"), 0.25f);
  // Another kind than stored gives the default.
  EXPECT_EQ(p.GetInt("s", 9), 9);
  EXPECT_EQ(p.GetString("i", "x"), "x");
  // Even an int is not converted to float: the stored -5 is ignored and the default 2.0 comes
  // back.
  EXPECT_EQ(p.GetFloat("i", 2.0f), 2.0f);
  p.DeleteKey("s");
  EXPECT_FALSE(p.HasKey("s"));
  p.DeleteAll();
  EXPECT_TRUE(p.entries().empty());
  // The deletion itself counts as an unsaved change, although no entries remain.
  EXPECT_TRUE(p.dirty());
  EXPECT_TRUE(p.Save());  // in memory only
}

TEST(Preferences, SaveAndLoadKeepEveryValueExactly) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "preferences.json";
  // These are the awkward floats: negative zero, the ends of the normal range, and infinity and
  // NaN, for which JSON has no number syntax. 16777217 is 2^24 + 1 and is already rounded to
  // 16777216 by the compiler.
  const float floats[] = {0.1f,
                          -0.0f,
                          3.4028235e38f,
                          1.17549435e-38f,
                          16777217.0f,
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  {
    // The inner scope destroys the writing store before the second one loads, so the values can
    // only come from the file.
    Preferences p(file);
    p.SetString("text", "with \"quotes\", ünïcödé and\nlines");
    p.SetString("empty", "");
    p.SetInt("min", std::numeric_limits<int>::min());
    p.SetInt("max", std::numeric_limits<int>::max());
    for (size_t i = 0; i < std::size(floats); ++i) p.SetFloat("f" + std::to_string(i), floats[i]);
    ASSERT_TRUE(p.Save());
    EXPECT_FALSE(p.dirty());
  }
  Preferences q(file);
  q.Load();
  EXPECT_EQ(q.GetString("text"), "with \"quotes\", ünïcödé and\nlines");
  // An empty string is a stored value and must not be dropped on saving. HasKey tells it apart
  // from a missing entry.
  EXPECT_TRUE(q.HasKey("empty"));
  EXPECT_EQ(q.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(q.GetInt("max"), std::numeric_limits<int>::max());
  for (size_t i = 0; i < std::size(floats); ++i) {
    float got = q.GetFloat("f" + std::to_string(i), 99.0f);
    // Bytes are compared because NaN never equals itself and -0.0 equals 0.0.
    EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << i;
  }
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndStaysUnsaved) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "preferences.json";
  Preferences p(file);
  p.SetString("k", "old");
  ASSERT_TRUE(p.Save());
  std::string before = ReadAll(file);
  dwtest::LogCapture log;
  // Each step of the save fails in turn. Whichever one it is, the old file must stay byte for byte
  // the same and the store must stay dirty, so that a later save can try again.
  for (auto step :
       {dw::WriteStep::CreateTemp, dw::WriteStep::Write, dw::WriteStep::SyncFile, dw::WriteStep::Rename}) {
    p.SetWriteFault([step](dw::WriteStep s) {
      return s == step ? dw::WriteFaultAction::Fail : dw::WriteFaultAction::Continue;
    });
    p.SetString("k", "new");
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.dirty());
    EXPECT_EQ(ReadAll(file), before);
  }
  EXPECT_TRUE(log.Contains("Preferences could not be saved"));
  // An empty function removes the fault. The value is not set again, so the save that follows must
  // write what the failed ones left in memory.
  p.SetWriteFault({});
  EXPECT_TRUE(p.Save());
  Preferences q(file);
  q.Load();
  EXPECT_EQ(q.GetString("k"), "new");
}

TEST(Preferences, ADamagedFileIsSetAsideAndLogged) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "{\"a\":";
  // The garbage case passes its length of 12 explicitly, because its first byte is NUL and would
  // otherwise end the string at once. The last case is one byte over the size limit.
  std::vector<Case> cases = {
      {"truncated", R"({"k":{"s":"va)"},
      {"not an object", R"([{"k":{"s":"v"}}])"},
      {"a bare number", "42"},
      {"binary garbage", std::string("\x00\x01\xff\xfe garbage", 12)},
      {"empty", ""},
      {"deeply nested", deep},
      {"huge", std::string(Preferences::kMaxFileBytes + 1, ' ')},
  };
  for (const auto& c : cases) {
    dwtest::TempDir dir;
    fs::path file = dir.path() / "preferences.json";
    WriteText(file, c.bytes);
    dwtest::LogCapture log;
    Preferences p(file);
    p.Load();
    EXPECT_TRUE(p.entries().empty()) << c.what;
    EXPECT_TRUE(log.Contains("set aside")) << c.what << "\n" << log.Dump();
    EXPECT_FALSE(fs::exists(file)) << c.what;
    // The size shows that the damaged file was moved aside whole, so its content can still be
    // recovered.
    EXPECT_EQ(fs::file_size(p.asideFile()), c.bytes.size()) << c.what;
    // The store works on.
    p.SetInt("after", 1);
    EXPECT_TRUE(p.Save()) << c.what;
  }
}

TEST(Preferences, ANamedPipeInPlaceOfTheFileIsSetAsideWithoutWaiting) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "preferences.json";
  // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
  // opened the path would hang here.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  dwtest::LogCapture log;
  Preferences p(file);
  p.Load();
  EXPECT_TRUE(p.entries().empty());
  EXPECT_TRUE(log.Contains("it is a named pipe, not a regular file")) << log.Dump();
  p.SetInt("after", 1);
  EXPECT_TRUE(p.Save());
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(Preferences, EntriesOfTheWrongShapeAreLeftOutAndTheRestKept) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "preferences.json";
  // Three of the eleven entries are sound. The other eight have a value of the wrong kind or out
  // of range, two kinds at once, an unknown kind, or no object at all.
  WriteText(file, R"({"good":{"s":"yes"},"n":{"i":7},"f":{"f":1.5},
      "wrongKind":{"s":5},"tooBig":{"i":3000000000},"two":{"s":"a","i":1},"bare":"text",
      "fHuge":{"f":1e300},"fText":{"f":"1.5"},"unknown":{"x":1},"nullv":null})");
  dwtest::LogCapture log;
  Preferences p(file);
  p.Load();
  EXPECT_EQ(p.entries().size(), 3u);
  EXPECT_EQ(p.GetString("good"), "yes");
  EXPECT_EQ(p.GetInt("n"), 7);
  EXPECT_EQ(p.GetFloat("f"), 1.5f);
  EXPECT_TRUE(log.Contains("8 unreadable entries")) << log.Dump();
  // The document as a whole was readable, so the file stays where it is instead of being set
  // aside.
  EXPECT_TRUE(fs::exists(file));
}

class PreferencesEngine : public dwtest::EngineFixture {};

TEST_F(PreferencesEngine, PreferencesSurviveARestartOfTheEngine) {
  PlayerPrefs::SetString("LangSelected", "True");
  PlayerPrefs::SetInt("Notification", 0);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::Save();
  // No Save follows, so this entry reaches the file only if the old engine writes its preferences
  // while shutting down.
  PlayerPrefs::SetString("unsaved", "kept at shutdown");
  StartEngine();  // a new engine on the same data folder
  EXPECT_EQ(PlayerPrefs::GetString("LangSelected"), "True");
  // The default of 1 separates a stored 0 from a lost entry.
  EXPECT_EQ(PlayerPrefs::GetInt("Notification", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("unsaved"), "kept at shutdown");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  StartEngine();
  EXPECT_FALSE(PlayerPrefs::HasKey("LangSelected"));
  // Saving an empty store still leaves a file behind.
  EXPECT_TRUE(fs::exists(dataDir() / dw::PlatformModule::kPreferencesFile));
}

TEST_F(PreferencesEngine, ADamagedFileNeverStopsTheStart) {
  // The engine has to stop before the file is damaged, since its shutdown saves preferences and
  // could overwrite the broken text.
  StopEngine();
  WriteText(dataDir() / dw::PlatformModule::kPreferencesFile, "{\"broken");
  StartEngine();
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  EXPECT_TRUE(log().Contains("set aside"));
  PlayerPrefs::SetString("k", "v");
  PlayerPrefs::Save();
  StartEngine();
  EXPECT_EQ(PlayerPrefs::GetString("k"), "v");
}
