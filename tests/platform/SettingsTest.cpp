/*
 * Checks how build settings are assembled from three layers: a defaults file in the content
 * folder, an override file in the data folder, and environment variables, with later layers
 * winning. Each layer gets its own input: temporary folders hold the files and a lookup function
 * stands in for the process environment. The settings object is built after its files are written,
 * then asked for values, sources and log output. The last test goes through a running engine to
 * see the same override reach the platform module and its device.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/BuildPaths.hpp"
#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;
using dw::BuildSettings;
using dw::Settings;

namespace {
// Parent folders are created first because an output stream does not create them. The stream is a
// temporary, so it is closed and its bytes are on file before the caller's next statement reads
// them.
void WriteText(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}
// The returned lookup owns a copy of the map, so it stays valid after the argument is gone. An
// unknown name gives nullopt, which lets the layer below show through.
BuildSettings::Environment Env(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}
}  // namespace

TEST(Settings, LayersDefaultsThenTheDataFolderFileThenTheEnvironment) {
  dwtest::TempDir content, data;
  WriteText(content.path() / BuildSettings::kDefaultsFile,
            R"({"backend.productionUrl": "https://backend.invalid/", "backend.secretKey": "",
                "ads.desktopSeconds": 3, "network.reachable": true, "only.default": "d"})");
  // Two entries are not plain values, an object and an array, so that the test can see what
  // happens to settings that have no scalar form.
  WriteText(data.path() / BuildSettings::kOverrideFile,
            R"({"backend.productionUrl": "http://127.0.0.1:8080/", "ads.desktopSeconds": 0.5,
                "backend.secretKey": "from-file", "nested": {"x": 1}, "list": [1]})");
  dwtest::LogCapture log;
  // The variable names follow EnvironmentName: backend.secretKey is looked up as
  // DISHWOLD_BACKEND_SECRETKEY.
  BuildSettings s(dw::Content(content.path()), data.path(),
                  Env({{"DISHWOLD_BACKEND_SECRETKEY", "from-env"}, {"DISHWOLD_NETWORK_REACHABLE", "off"}}));
  EXPECT_EQ(s.GetString("backend.productionUrl"), "http://127.0.0.1:8080/");
  EXPECT_EQ(s.SourceOf("backend.productionUrl"), BuildSettings::Source::File);
  EXPECT_EQ(s.GetString("backend.secretKey"), "from-env");
  EXPECT_EQ(s.SourceOf("backend.secretKey"), BuildSettings::Source::Environment);
  EXPECT_EQ(s.GetDouble("ads.desktopSeconds"), 0.5);
  // The fallback is true, as is the default in the file, so false can come only from the
  // environment's "off" being understood.
  EXPECT_FALSE(s.GetBool("network.reachable", true));
  EXPECT_EQ(s.GetString("only.default"), "d");
  EXPECT_EQ(s.SourceOf("only.default"), BuildSettings::Source::Default);
  // A nested object does not become a setting, and the log names the skipped key.
  EXPECT_FALSE(s.Has("nested"));
  EXPECT_TRUE(log.Contains("\"nested\""));
  // The secret's value must stay out of the log, both the one that was overridden and the one in
  // force.
  EXPECT_FALSE(log.Contains("from-file"));
  EXPECT_FALSE(log.Contains("from-env"));
  EXPECT_EQ(s.GetString("absent", "fallback"), "fallback");
  // The setting exists but its text is no number, so the caller's fallback of -3 is returned just
  // as for an absent key.
  EXPECT_EQ(s.GetInt("backend.productionUrl", -3), -3);
}

TEST(Settings, ADamagedSettingsFileIsIgnoredAndLogged) {
  dwtest::TempDir content, data;
  WriteText(content.path() / BuildSettings::kDefaultsFile, R"({"a": "default"})");
  // Three kinds of damage: JSON cut off in the middle, valid JSON whose top level is not an
  // object, and 2,097,152 opening braces.
  for (std::string bad : {std::string("{\"a\": "), std::string("[1,2]"), std::string(2u << 20, '{')}) {
    WriteText(data.path() / BuildSettings::kOverrideFile, bad);
    // A new capture in each round keeps the count of exactly one error per damaged file.
    dwtest::LogCapture log;
    BuildSettings s(dw::Content(content.path()), data.path(), Env({}));
    EXPECT_EQ(s.GetString("a"), "default");
    EXPECT_EQ(log.Errors(), 1u) << log.Dump();
  }
}

TEST(Settings, ANamedPipeInPlaceOfTheSettingsFileIsIgnoredWithoutWaiting) {
  dwtest::TempDir content, data;
  WriteText(content.path() / BuildSettings::kDefaultsFile, R"({"a": "default"})");
  // Opening a pipe for reading normally blocks until a writer appears, and no writer ever comes
  // here, so a plain open would hang the test.
  ASSERT_EQ(::mkfifo((data.path() / BuildSettings::kOverrideFile).c_str(), 0600), 0);
  dwtest::LogCapture log;
  BuildSettings s(dw::Content(content.path()), data.path(), Env({}));
  EXPECT_EQ(s.GetString("a"), "default");
  EXPECT_TRUE(log.Contains("it is a named pipe, not a regular file")) << log.Dump();
}

TEST(Settings, ReadersAndNames) {
  BuildSettings s;
  // Blanks around items are trimmed and the empty item between the two commas is dropped, which
  // leaves three.
  s.Set("list", " a, b ,,c ");
  s.Set("yes", "Yes");
  s.Set("n", "12");
  EXPECT_EQ(s.GetList("list"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(s.GetBool("yes"));
  EXPECT_EQ(s.GetInt("n"), 12);
  EXPECT_EQ(Settings::EnvironmentName("backend.secretKey"), "DISHWOLD_BACKEND_SECRETKEY");
  // The dot becomes an underscore and letters go to upper case, but the capital inside
  // rewardedUnit1 adds no separator.
  EXPECT_EQ(Settings::EnvironmentName("ads.rewardedUnit1"), "DISHWOLD_ADS_REWARDEDUNIT1");
  EXPECT_TRUE(Settings::IsSecret("backend.secretKey"));
  EXPECT_TRUE(Settings::IsSecret("attribution.devKey"));
  EXPECT_TRUE(Settings::IsSecret("social.accessToken"));
  EXPECT_FALSE(Settings::IsSecret("backend.productionUrl"));
}

// The repository holds placeholders only: no secret, no reachable backend.
TEST(Settings, TheShippedDefaultsHoldNoSecretAndNoRealAddress) {
  dw::Content content(dw::BuiltContentDir());
  auto text = content.ReadText(BuildSettings::kDefaultsFile);
  ASSERT_TRUE(text);
  // The raw JSON is parsed beside the settings object because the loop needs the keys as written
  // in the file.
  dw::Json doc = dw::Json::parse(*text);
  ASSERT_TRUE(doc.is_object());
  // With no data folder and no variables, whatever is found comes from the shipped defaults.
  BuildSettings s(content, {}, Env({}));
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    EXPECT_TRUE(it.value().is_string() || it.value().is_number() || it.value().is_boolean()) << it.key();
    EXPECT_TRUE(s.Has(it.key()));
    if (Settings::IsSecret(it.key())) {
      EXPECT_EQ(it.value(), "") << it.key();
    }
    if (it.value().is_string()) {
      std::string v = it.value();
      // rfind with position 0 is a starts-with test, so it matches http and https alike. The
      // .invalid top-level domain is reserved and does not resolve.
      if (v.rfind("http", 0) == 0) {
        EXPECT_NE(v.find(".invalid"), std::string::npos) << it.key() << ": " << v;
      }
    }
  }
  for (const char* key :
       {"backend.sandboxUrl", "backend.productionUrl", "backend.secretKey", "analytics.secretKey",
        "content.primaryUrl", "content.fallbackUrl", "ads.appId", "attribution.devKey"})
    EXPECT_TRUE(s.Has(key)) << key;
}

class SettingsEngine : public dwtest::EngineFixture {};

TEST_F(SettingsEngine, ThePlatformReadsTheDataFolderFile) {
  // The override is written before the platform module is requested, so its settings are read with
  // the file in place.
  WriteText(dataDir() / BuildSettings::kOverrideFile,
            R"({"app.version": "2.5", "device.installedPackages": "org.a, org.b"})");
  auto& platform = engine().Module<dw::PlatformModule>();
  EXPECT_EQ(platform.settings().GetString("app.version"), "2.5");
  EXPECT_EQ(platform.device().AppVersion(), "2.5");
  EXPECT_TRUE(platform.device().IsPackageInstalled("org.b"));
  EXPECT_FALSE(platform.device().IsPackageInstalled("org.c"));
  // This key is absent from the override, so the shipped default shows through, with its
  // placeholder still unexpanded.
  EXPECT_EQ(platform.settings().GetString("content.primaryUrl"), "file://{programDir}");
}
