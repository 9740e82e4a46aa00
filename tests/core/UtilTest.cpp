/*
 * Checks the general helpers: text building, tolerance compare, the game clock, record files and
 * the internet probe. Randomness, time, HTTP and the device are replaced by scripted doubles, so
 * the expected results are exact. The record tests write a small struct to the fixture's data
 * directory and read it back through its ToRecord and FromRecord pair. The probe tests script a
 * reply first, start the request and then run frames until the callback has delivered the answer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/CoreFixture.hpp"
#include "core/RewardEngine.hpp"
#include "core/Util.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Clock.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/RecordFile.hpp"
#include "engine/platform/Settings.hpp"
#include "support/PlatformDoubles.hpp"

namespace {

class UtilTest : public CoreFixture {};

TEST_F(UtilTest, AppendStringJoinsItsParts) {
  EXPECT_EQ(Util::AppendString(std::vector<std::string>{"Level ", "3", "-", "B"}), "Level 3-B");
  EXPECT_EQ(Util::AppendString("Guest", "42"), "Guest42");
  EXPECT_EQ(Util::AppendString("Level 3", '-'), "Level 3-");
  EXPECT_EQ(Util::AppendString(std::vector<std::string>{}), "");
  std::string sb = "buffer";
  EXPECT_EQ(Util::getGarbageFreeString(sb), "buffer");
}

TEST_F(UtilTest, RandomStringDrawsDigits) {
  // The queued draws are used in order, one digit each, so 4, 2, 0 gives 420. A length of zero or
  // less gives an empty string.
  random().PushInt(4);
  random().PushInt(2);
  random().PushInt(0);
  EXPECT_EQ(Util::randomString(3), "420");
  EXPECT_EQ(Util::randomString(0), "");
  EXPECT_EQ(Util::randomString(-3), "");
  // Nothing is queued for these twelve draws, so only the length and the digits-only rule can be
  // checked.
  std::string twelve = Util::randomString(12);
  EXPECT_EQ(twelve.size(), 12u);
  EXPECT_EQ(twelve.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(UtilTest, GuestNamesForBlankNames) {
  // A name made up of white space counts as blank and becomes Guest plus the id. Other names come
  // back unchanged, outer spaces included.
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "Guest42"}, {"", "Guest42"}, {"\t\n", "Guest42"}, {"Asha", "Asha"}, {" Ravi ", " Ravi "}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(Util::getUserName("42", name), shown) << "'" << name << "'";
}

TEST_F(UtilTest, ApproximatelyEqualWithinTheTolerance) {
  // The tolerance is 0.5 and inclusive: 1.0 and 1.5 are equal in either order, while 1.0 and 1.51
  // are not.
  const struct {
    float a, b;
    bool equal;
  } cases[] = {{1.0f, 1.5f, true}, {1.5f, 1.0f, true}, {1.0f, 1.51f, false}, {-2.0f, -2.25f, true}, {0, 0.6f, false}};
  for (const auto& k : cases) EXPECT_EQ(Util::isApproximatelyEqual(k.a, k.b), k.equal) << k.a << " " << k.b;
  EXPECT_TRUE(Util::isApproximatelyEqual(3, 3));
  EXPECT_FALSE(Util::isApproximatelyEqual(3, 4));
}

TEST_F(UtilTest, Capitalisation) {
  // UppercaseFirst also lowers the rest of the text, so two WORDS becomes Two words.
  const std::pair<const char*, const char*> first[] = {
      {"hELLO", "Hello"}, {"", ""}, {"a", "A"}, {"123ABC", "123abc"}, {"two WORDS", "Two words"}};
  for (const auto& [in, out] : first) EXPECT_EQ(Util::UppercaseFirst(in), out) << in;
  // UppercaseWords raises a letter at the start or after a space and leaves the others as they
  // are. A tab does not begin a new word, and the accented first letter stays lower case.
  const std::pair<const char*, const char*> words[] = {{"hello world  x", "Hello World  X"},
                                                       {" lead", " Lead"},
                                                       {"", ""},
                                                       {"already Up", "Already Up"},
                                                       {"tab\tkeeps", "Tab\tkeeps"},
                                                       {"éclair time", "éclair Time"}};
  for (const auto& [in, out] : words) EXPECT_EQ(Util::UppercaseWords(in), out) << in;
}

TEST_F(UtilTest, TheClockCountsLocalTimeFromOneSecondPastMidnight) {
  const int64_t newYear = dw::Clock::FromCivil(2026, 1, 1);
  clock().Set(newYear);
  // Counting starts at 00:00:01, so a clock set to exactly midnight reads 1000 ms less than the
  // civil time.
  EXPECT_EQ(RewardEngine::getSystemCurrentMillis(), newYear - 1000);
  EXPECT_EQ(Util::getCurrentMillis(), newYear - 1000);
  // The zone offset is in milliseconds: two hours add 7200000.
  clock().SetOffset(2 * 3600000);
  EXPECT_EQ(RewardEngine::getSystemCurrentMillis(), newYear + 2 * 3600000 - 1000);
  // DifferenceTime is in seconds, so 90 moves the server time by 90000 ms. getCurrentMillis
  // follows the server time, as the last check shows.
  RewardManager::DifferenceTime = 90;
  EXPECT_EQ(RewardEngine::getServerCurrentMillis(), newYear + 2 * 3600000 - 1000 + 90000);
  EXPECT_EQ(Util::getCurrentMillis(), RewardEngine::getServerCurrentMillis());
}

TEST_F(UtilTest, WeekendOnTheGamesClock) {
  // 2026-01-03 is a Saturday.
  const struct {
    int day, hour, minute, second;
    bool weekend;
  } cases[] = {
      {2, 23, 59, 59, false}, {3, 0, 0, 0, true}, {4, 23, 59, 59, true}, {5, 0, 0, 0, false}, {1, 12, 0, 0, false},
  };
  for (const auto& k : cases) {
    // The extra 500 ms puts the clock in the middle of the given second.
    clock().Set(dw::Clock::FromCivil(2026, 1, k.day, k.hour, k.minute, k.second) + 500);
    EXPECT_EQ(Util::isWeekend(), k.weekend) << k.day << " " << k.hour;
  }
  // The local zone decides the day.
  clock().Set(dw::Clock::FromCivil(2026, 1, 2, 23, 0, 0));
  clock().SetOffset(2 * 3600000);
  EXPECT_TRUE(Util::isWeekend());
}

}  // namespace

// A record of the kind the player profile keeps.
struct ProfileRecord {
  // The type name goes into the record and is checked on reading: a file holding another type
  // raises RecordError.
  static constexpr const char* kRecordType = "ProfileRecord";
  std::string userid = "-1";
  int area = 0;
  // FromRecord reads the same keys with the same types; a field added here has to be added there
  // too, or it is lost on the way back.
  dw::Record ToRecord() const {
    dw::Record r(kRecordType, 1);
    r.SetString("userid", userid).SetInt("area", area);
    return r;
  }
  static ProfileRecord FromRecord(const dw::Record& r) {
    ProfileRecord p;
    p.userid = r.GetString("userid");
    p.area = r.GetInt("area");
    return p;
  }
};

// Holds no fields; it exists to write a well-formed file of a different record type.
struct OtherRecord {
  static constexpr const char* kRecordType = "OtherRecord";
  dw::Record ToRecord() const { return dw::Record(kRecordType, 1); }
  static OtherRecord FromRecord(const dw::Record&) { return {}; }
};

namespace {

TEST_F(UtilTest, BinaryFilesReadBackWhatWasWritten) {
  auto file = dataDir() / "PlayerProfile.txt";
  // A file that does not exist gives an empty optional, whereas a foreign or damaged one throws.
  EXPECT_FALSE(Util::ReadFromBinaryFile<ProfileRecord>(file).has_value());
  ProfileRecord p;
  p.userid = "77";
  p.area = 3;
  Util::WriteToBinaryFile(file, p, false);
  auto back = Util::ReadFromBinaryFile<ProfileRecord>(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->userid, "77");
  EXPECT_EQ(back->area, 3);
  p.userid = "78";
  Util::WriteToBinaryFile(file, p, false);  // replaces
  EXPECT_EQ(Util::ReadFromBinaryFile<ProfileRecord>(file)->userid, "78");
}

TEST_F(UtilTest, AForeignOrDamagedBinaryFileIsAnError) {
  auto file = dataDir() / "PlayerProfile.txt";
  Util::WriteToBinaryFile(file, OtherRecord{}, false);
  EXPECT_THROW(Util::ReadFromBinaryFile<ProfileRecord>(file), dw::RecordError);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "DWRC garbage";
  EXPECT_THROW(Util::ReadFromBinaryFile<ProfileRecord>(file), dw::RecordError);
}

// Adds platform doubles and a configured probe page to the fixture, so that no test here reaches a
// real network.
class ProbeTest : public UtilTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the doubles attach to the engine it starts.
    UtilTest::SetUp();
    doubles = std::make_unique<dwtest::PlatformDoubles>(engine());
    settings().Set("network.probeUrl", "http://probe.test/");
    settings().Set("network.probeMarker", "Probe Page");
  }
  dw::BuildSettings& settings() {
    // The cast is unchecked, so it holds only while the platform module's settings really are a
    // BuildSettings.
    return static_cast<dw::BuildSettings&>(engine().Module<dw::PlatformModule>().settings());
  }
  static dwtest::FakeHttp::Script Answer(dw::HttpResponse r) {
    dwtest::FakeHttp::Script s;
    s.response = std::move(r);
    return s;
  }
  // Runs the probe to its answer.
  std::optional<bool> Probe() {
    // The callback writes to this local by reference, so the answer has to arrive within the five
    // frames below. An optional that is still empty means no answer came, which is different from
    // false.
    std::optional<bool> answer;
    Util::isInternetAvailbale([&](bool up) { answer = up; });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    for (int i = 0; i < 5 && !answer; ++i) Step();
    return answer;
  }
  std::unique_ptr<dwtest::PlatformDoubles> doubles;
};

TEST_F(ProbeTest, TheMarkerMustStandInTheFirstEightyCharacters) {
  // A status from 200 up to 298 passes and 299 does not. In the padded row, 75 spaces plus the
  // 10-character marker make 85, so the marker is cut at character 80 and the probe fails.
  const struct {
    long status;
    std::string body;
    bool up;
  } cases[] = {
      {200, "<html><title>Probe Page</title>", true},
      {298, "Probe Page", true},
      {299, "Probe Page", false},
      {204, "", false},
      {500, "Probe Page", false},
      {301, "Probe Page", false},
      {200, std::string(75, ' ') + "Probe Page", false},
      {200, "a captive portal login page", false},
  };
  int n = 0;
  for (const auto& k : cases) {
    // A separate address per row keeps each scripted reply tied to its own request.
    std::string url = "http://probe.test/" + std::to_string(n++);
    settings().Set("network.probeUrl", url);
    doubles->http->Reply("GET", url, Answer(dwtest::FakeHttp::Status(k.status, k.body)));
    EXPECT_EQ(Probe(), std::optional<bool>(k.up)) << k.status << " " << k.body.substr(0, 20);
  }
}

TEST_F(ProbeTest, ANetworkFailureAnswersFalse) {
  doubles->http->Reply("GET", "http://probe.test/", Answer(dwtest::FakeHttp::Failure(dw::HttpError::Timeout, "timed out")));
  EXPECT_EQ(Probe(), std::optional<bool>(false));
}

TEST_F(ProbeTest, WithoutAProbePageTheDeviceDecides) {
  settings().Set("network.probeUrl", "");
  // No page is requested here: the answer follows the device's reachable flag in both directions,
  // and the request list stays empty.
  doubles->device->reachable = false;
  EXPECT_EQ(Probe(), std::optional<bool>(false));
  doubles->device->reachable = true;
  EXPECT_EQ(Probe(), std::optional<bool>(true));
  EXPECT_TRUE(doubles->http->requests.empty());
}

TEST_F(ProbeTest, ThePageComesAsOneBlockOfEightyCharacters) {
  doubles->http->Reply("GET", "http://probe.test/short", Answer(dwtest::FakeHttp::Status(200, "hello")));
  doubles->http->Reply("GET", "http://probe.test/long", Answer(dwtest::FakeHttp::Status(200, std::string(200, 'x'))));
  // The value unset makes sure a callback that never ran cannot pass for a result.
  std::string shortPage, longPage = "unset";
  Util::GetHtmlFromUri("http://probe.test/short", [&](const std::string& p) { shortPage = p; });
  Util::GetHtmlFromUri("http://probe.test/long", [&](const std::string& p) { longPage = p; });
  StepFrames(3);
  // The block has a fixed size: hello fills 5 characters and 75 NUL characters follow, while the
  // 200-character page is cut to 80. Callers that compare or print the text must allow for the
  // NULs.
  EXPECT_EQ(shortPage, "hello" + std::string(75, '\0'));
  EXPECT_EQ(longPage, std::string(80, 'x'));
}

}  // namespace
