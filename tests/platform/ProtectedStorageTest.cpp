/*
 * Checks that secrets are kept in a file of their own, which only its owner may read or write. One
 * test goes through the engine's platform module and a restart; the others place a prepared file,
 * link or pipe at a path and open FileProtectedStorage on it directly. Throughout, the token must
 * not turn up in the preferences or the log, and storage must remain writable after a bad start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Uses lstat so that a link would be judged itself and not its target. The mask drops the file
// type and leaves the permission bits.
mode_t Mode(const fs::path& p) {
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 0777;
}
// A distinctive text, so that a search through a file or the log cannot match it by chance.
const char* kToken = "EAAB-secret-token-4f2a9c";
}  // namespace

class ProtectedStorage : public dwtest::EngineFixture {};

TEST_F(ProtectedStorage, SecretsLiveInAnOwnerOnlyFileApartFromThePreferences) {
  auto& platform = engine().Module<dw::PlatformModule>();
  platform.preferences().SetString("FB_UserName", "Ann");
  ASSERT_TRUE(platform.protectedStorage().Set("FB_AccessToken", kToken));
  platform.preferences().Save();

  fs::path file = dataDir() / dw::PlatformModule::kProtectedFile;
  EXPECT_EQ(Mode(file), 0600u);
  // Finding the token here also shows that the same search would notice it in the preferences
  // file.
  EXPECT_NE(ReadAll(file).find(kToken), std::string::npos);
  EXPECT_EQ(ReadAll(dataDir() / dw::PlatformModule::kPreferencesFile).find(kToken), std::string::npos);
  EXPECT_FALSE(platform.preferences().HasKey("FB_AccessToken"));

  StartEngine();
  // The module is fetched again because the earlier reference belonged to the engine that was just
  // replaced.
  auto& again = engine().Module<dw::PlatformModule>();
  EXPECT_EQ(again.protectedStorage().Get("FB_AccessToken").value(), kToken);
  EXPECT_TRUE(again.protectedStorage().HasKey("FB_AccessToken"));
  EXPECT_TRUE(again.protectedStorage().Delete("FB_AccessToken"));
  EXPECT_FALSE(again.protectedStorage().Get("FB_AccessToken"));
  // Deleting has to reach the disk too, not just the entries in memory.
  EXPECT_EQ(ReadAll(file).find(kToken), std::string::npos);
  EXPECT_FALSE(log().Contains(kToken));
}

TEST_F(ProtectedStorage, LoosePermissionsAreTightenedAndDamageIsSetAsideWithoutTheContent) {
  fs::path file = dataDir() / dw::PlatformModule::kProtectedFile;
  std::ofstream(file) << "{\"FB_AccessToken\":\"" << kToken << "\"}";
  ::chmod(file.c_str(), 0644);
  dw::FileProtectedStorage loose(file);
  EXPECT_EQ(loose.Get("FB_AccessToken").value(), kToken);
  // Reading is enough to tighten the mode from 0644 to 0600; nothing has been written through the
  // storage yet.
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_TRUE(log().Contains("permissions were tightened"));

  std::ofstream(file, std::ios::trunc) << "{\"FB_AccessToken\":\"" << kToken;  // truncated
  dw::FileProtectedStorage damaged(file);
  EXPECT_FALSE(damaged.HasKey("FB_AccessToken"));
  EXPECT_TRUE(log().Contains("was damaged"));
  // The token was part of the damaged text, so the log may report the damage but must not quote
  // the content.
  EXPECT_FALSE(log().Contains(kToken));
  EXPECT_TRUE(damaged.Set("FB_AccessToken", "new"));
  EXPECT_EQ(Mode(file), 0600u);
}

TEST_F(ProtectedStorage, ALinkInPlaceOfTheFileIsNotFollowed) {
  dwtest::TempDir elsewhere;
  fs::path target = elsewhere.path() / "other.json";
  // The target is valid and holds the key, so HasKey would return true if the link were followed.
  std::ofstream(target) << "{\"FB_AccessToken\":\"planted\"}";
  fs::path file = dataDir() / dw::PlatformModule::kProtectedFile;
  fs::create_symlink(target, file);
  dw::FileProtectedStorage storage(file);
  EXPECT_FALSE(storage.HasKey("FB_AccessToken"));
  EXPECT_TRUE(storage.Set("FB_AccessToken", "mine"));
  // The write replaced the link with a private file; the link's target is untouched.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(ReadAll(target), "{\"FB_AccessToken\":\"planted\"}");
}

TEST_F(ProtectedStorage, ANamedPipeInPlaceOfTheFileStartsEmptyWithoutWaiting) {
  fs::path file = dataDir() / "protected-fifo.json";
  // A plain open for reading would wait here for a writer that never comes.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  dw::FileProtectedStorage storage(file);
  EXPECT_FALSE(storage.HasKey("FB_AccessToken"));
  EXPECT_TRUE(log().Contains("it is a named pipe, not a regular file")) << log().Dump();
  EXPECT_TRUE(storage.Set("FB_AccessToken", "mine"));
  EXPECT_TRUE(fs::is_regular_file(file));
}
