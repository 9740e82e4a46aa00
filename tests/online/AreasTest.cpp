#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/render/RenderModule.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "online/LoadAssetBundle.hpp"
#include "OnlineFixture.hpp"
#include "support/HttpTestServer.hpp"
#include "support/PlatformDoubles.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace fs = std::filesystem;

namespace areastest {
namespace {

using dwtest::ScriptedReply;

// Binary mode keeps the bytes unchanged, and a file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The packing tool's archive of an area at a version (made once per run).
std::string Packed(int area, int version) {
  // Packing starts an outside program, so the bytes are kept for the whole run; many tests ask for
  // area 5 at version 0.
  static std::map<std::pair<int, int>, std::string> made;
  auto key = std::make_pair(area, version);
  if (auto it = made.find(key); it != made.end()) return it->second;
  // The process id keeps test programs running at the same time out of each other's folders.
  const fs::path out = fs::temp_directory_path() / ("dishwold-pack-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(area) + "-" + std::to_string(version));
  // The command goes through the shell, so paths are quoted in case they contain spaces.
  const std::string command = std::string("\"") + DISHWOLD_AREA_PACK + "\" --content \"" +
                              dw::BuiltContentDir().string() + "\" --out \"" + out.string() + "\" --version " +
                              std::to_string(version) + " --area " + std::to_string(area);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // File names are listed by bundle index, so area 5 takes entry 0. Areas below 5 have no entry.
  std::string bytes = ReadAll(out / "AssetBundles/Dishwold" / LoadAssetBundle::StringFileName[static_cast<size_t>(area - 5)]);
  fs::remove_all(out);
  made[key] = bytes;
  return bytes;
}

// For a symlink, data holds the target of the link instead of file content.
struct Entry {
  std::string name;
  std::string data;
  bool symlink = false;
};

// A zip with entries exactly as named.
std::string Zip(const std::vector<Entry>& entries) {
  const fs::path file = fs::temp_directory_path() / ("dishwold-zip-" + std::to_string(::getpid()));
  int err = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  EXPECT_NE(z, nullptr);
  for (const auto& e : entries) {
    // The zero tells libzip not to take over the buffer. It reads the data only when the archive
    // is closed, so the entries must stay alive until then.
    zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
    // The name goes in unchanged, which is how paths such as "../x" get into a test archive.
    zip_int64_t idx = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(idx, 0) << e.name;
    // Zip keeps the Unix mode in the upper 16 bits of the external attributes; the link type there
    // marks the entry as a symlink.
    if (e.symlink)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  // The file is written only here, so it cannot be read back any earlier.
  EXPECT_EQ(zip_close(z), 0);
  std::string bytes = ReadAll(file);
  fs::remove(file);
  return bytes;
}

// The entries of a packed archive, to be rearranged.
std::vector<Entry> Entries(const std::string& zipBytes) {
  zip_error_t error;
  // The archive is read straight from the caller's bytes without a copy, so they have to outlive
  // the open archive.
  zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
  zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &error);
  std::vector<Entry> out;
  // An archive that does not open gives an empty list. Entries keep their stored order, which the
  // test that drops the version file relies on.
  for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
    std::string data(st.size, '\0');
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    out.push_back({st.name, data});
  }
  // Discarding closes the archive without writing anything back.
  if (z) zip_discard(z);
  return out;
}

// The map's panel manager as the downloader sees it: each alert and closing
// noted with the state of the download flag at that moment.
class MapLog : public GameManager {
 public:
  std::vector<std::string> told;
  // The empty overrides keep the real manager's start and frame work from running in these tests.
  void Start() override {}
  void Update() override {}
  // The lists the tests expect carry no "(locked)", so an alert or closing made while the flag is
  // still set fails the comparison.
  void OpenAlertPanel(const std::string& title, const std::string& message, const std::string&, bool) override {
    told.push_back("alert " + title + " / " + message + (LoadAssetBundle::DownLoadingAssetBundle ? " (locked)" : ""));
  }
  void CloseDownloadPanel() override {
    told.push_back(std::string("close panel") + (LoadAssetBundle::DownLoadingAssetBundle ? " (locked)" : ""));
  }
};

// Notes which areas are asked to show their pictures and loads nothing.
class MapPictures : public MapScreen {
 public:
  std::vector<int> asked;
  void Awake() override {}
  void Start() override {}
  void Update() override {}
  void loadResortAsset(int area) override { asked.push_back(area); }
};

// Puts three kinds of event into one list, so that their order and number can be checked together.
class Events : public CustomAnalytics {
 public:
  std::vector<std::string> sent;
  void logDownloadEvent(const std::string& area, int index) override {
    sent.push_back("download " + area + " " + std::to_string(index));
  }
  void LocationStarted(int area) override { sent.push_back("location " + std::to_string(area)); }
  void LevelStarted(int area, int level, int sub) override {
    sent.push_back("level " + std::to_string(area) + " " + std::to_string(level) + " " + std::to_string(sub));
  }
};

class Areas : public online::OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // The addresses are set before the downloader is created in Start; the test of refused
    // addresses also builds a new one after changing them.
    settings().Set("content.primaryUrl", server.Url("/main"));
    settings().Set("content.fallbackUrl", server.Url("/spare"));
    Start();
    StringConstant::reloadText();
    // With empty texts the alert comparisons would prove little, so loading is checked first.
    ASSERT_FALSE(StringConstant::Check_NetWork.empty());
  }
  // The download flag, the server switches and the announced versions are static and would outlast
  // the test that changed them.
  void ResetStatics() override {
    OnlineFixture::ResetStatics();
    LoadAssetBundle::ResetStatics();
    VexelConstant::ResetStatics();
  }
  // The objects of the map scene and the long-lived downloader.
  void Start() {
    StartData();
    map = Place<MapLog>("GameManager");
    GameManager::Instance = map;
    pictures = Place<MapPictures>("MapScreen");
    // Long-lived, as in the game: it outlives the scene changes below.
    events = Place<Events>("CustomAnalytics");
    engine().DontDestroyOnLoad(&events->gameObject());
    CustomAnalytics::Instance(events);
    bundles = Place<LoadAssetBundle>("LoadAssetBundle");
    engine().DontDestroyOnLoad(&bundles->gameObject());
    LoadAssetBundle::Instance(bundles);
  }
  // A new process on the same data folder and server.
  void Relaunch() {
    // Start places every object anew and overwrites the fixture's pointers, so a pointer copied
    // before a relaunch must not be used after it.
    RestartOnline();
    settings().Set("content.primaryUrl", server.Url("/main"));
    settings().Set("content.fallbackUrl", server.Url("/spare"));
    Start();
  }
  // The two servers lay out their files differently: only the primary path has the AssetBundles
  // folder.
  static std::string Primary(int index) { return "/main/AssetBundles/Dishwold/" + LoadAssetBundle::StringFileName[index]; }
  static std::string Fallback(int index) { return "/spare/Dishwold/" + LoadAssetBundle::StringFileName[index]; }
  static ScriptedReply Archive(std::string bytes, int status = 200) {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(bytes);
    r.contentType = "application/zip";
    return r;
  }
  // Starts a download and steps until it is over.
  void Download(int index) {
    // The flag clears at the end of both success and failure, so callers still have to check the
    // outcome. One more frame then lets any remaining work finish.
    bundles->DownloadAsssetBundleZip(index);
    EXPECT_TRUE(StepUntil([] { return !LoadAssetBundle::DownLoadingAssetBundle; })) << log().Dump();
    Step();
  }
  // Area 5 downloaded and accepted at the remote version.
  void Install(int version = 0, int index = 0) {
    // The announced version must equal the one packed, or the archive is refused. Install(0, 2)
    // therefore means version 0 of index 2, which is area 7.
    VexelConstant::CafeServerAssetBundleVersion[static_cast<size_t>(index)] = version;
    server.On("GET", Primary(index), Archive(Packed(index + 5, version)));
    Download(index);
    ASSERT_TRUE(bundles->IsAssetBundleAvailable(index)) << log().Dump();
  }
  // The folder number is the index plus 6: index 0 is DishwoldLoc6.
  fs::path Folder(int index = 0) const { return dataDir() / "AssetBundles" / ("DishwoldLoc" + std::to_string(index + 6)); }
  size_t RequestsTo(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : server.requests()) n += r.path == path;
    return n;
  }
  // The marker tells a record that was never written from a stored "0".
  std::string Pref(const std::string& key) { return dw::PlayerPrefs::GetString(key, "(none)"); }

  dwtest::HttpTestServer server;
  MapLog* map = nullptr;
  MapPictures* pictures = nullptr;
  Events* events = nullptr;
  LoadAssetBundle* bundles = nullptr;
};

// These are macros because the texts are loaded in SetUp; each use reads the current text, which a
// constant made at program start could not.
#define kNetwork ("alert Notice / " + StringConstant::Check_NetWork)
#define kMaintenance ("alert Notice / " + StringConstant::Server_Under_maintanance)

// ---------------------------------------------------------------- availability

TEST_F(Areas, AnAcceptedAreaStaysAvailableUntilTheBackendRaisesItsVersion) {
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  Install(3);
  // Three records are kept for each area: the accepted version 3, the game's built-in version 6
  // and the number of files unpacked, here 3.
  EXPECT_EQ(Pref("CafeLocalAssetBundleVersion0"), "3");
  EXPECT_EQ(Pref("CafeDefaultLocalAssetBundleVersion0"), "6");
  EXPECT_EQ(Pref("CafeFileCount0"), "3");
  EXPECT_EQ(pictures->asked, (std::vector<int>{5}));
  EXPECT_EQ(events->sent.back(), "download American Street 6");
  EXPECT_EQ(map->told, std::vector<std::string>{});

  // The record is read back by the next process.
  Relaunch();
  struct Case {
    int remote;
    bool available;
  };
  // Only a higher remote version makes the area out of date: with 3 installed, 3 and 2 still play
  // and 4 does not.
  for (Case c : {Case{3, true}, Case{2, true}, Case{4, false}}) {
    VexelConstant::CafeServerAssetBundleVersion[0] = c.remote;
    EXPECT_EQ(bundles->IsAssetBundleAvailable(0), c.available) << "remote " << c.remote;
  }
  VexelConstant::CafeServerAssetBundleVersion[0] = 3;
  // A record of an earlier build, under its built-in version 5, is out of date.
  bundles->CafeDefaultLocalAssetBundleVersion[0] = 5;
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  bundles->CafeDefaultLocalAssetBundleVersion[0] = 6;
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(0));

  // A file added or removed, or the folder gone: to be downloaded again.
  std::ofstream(Folder() / "extra.txt") << "x";
  // The extra file makes four against the recorded three. Removing Version.json further down
  // leaves two, which fails in the same way.
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  fs::remove(Folder() / "extra.txt");
  fs::create_directories(Folder() / "sub");  // folders are not counted
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(0));
  fs::remove(Folder() / "Version.json");
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  fs::remove_all(Folder());
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  // Areas 6 and 7 were never downloaded, unless the server is switched off.
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(1));
  // With the server off all three areas count as available, even area 5, whose folder has just
  // been deleted.
  LoadAssetBundle::EnableServer = false;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bundles->IsAssetBundleAvailable(i));
}

TEST_F(Areas, OnlyAnArchiveOfTheAnnouncedVersionIsAccepted) {
  // Before any remote configuration the version is 0; a 3 is refused.
  server.On("GET", Primary(0), Archive(Packed(5, 3)));
  server.On("GET", Fallback(0), Archive(Packed(5, 3)));
  Download(0);
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  // Both archives arrived whole but carry the wrong version, so the player reads the maintenance
  // text and not the network one.
  EXPECT_EQ(map->told, (std::vector<std::string>{kMaintenance, "close panel"}));
  // A refusal leaves no trace: no record, no folder and no download event.
  EXPECT_EQ(Pref("CafeFileCount0"), "(none)");
  EXPECT_FALSE(fs::exists(Folder()));
  EXPECT_TRUE(events->sent.empty());
}

// ---------------------------------------------------------------- the road through the servers

TEST_F(Areas, APrimaryErrorFallsBackSilently) {
  // The error costs one request to each server and no alert, because the player gets the area all
  // the same.
  server.On("GET", Primary(1), ScriptedReply::Text(500, "down"));
  server.On("GET", Fallback(1), Archive(Packed(6, 0)));
  Download(1);
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(1));
  EXPECT_EQ(map->told, std::vector<std::string>{});
  EXPECT_EQ(RequestsTo(Primary(1)), 1u);
  EXPECT_EQ(RequestsTo(Fallback(1)), 1u);
  EXPECT_EQ(pictures->asked, (std::vector<int>{6}));
}

TEST_F(Areas, APrimaryArchiveWithoutItsVersionFileIsReplacedByTheFallbacksOnce) {
  auto noVersion = Entries(Packed(5, 0));
  // The version file is the first entry of a packed archive; the count of two confirms that
  // exactly one of three went.
  noVersion.erase(noVersion.begin());  // Version.json
  ASSERT_EQ(noVersion.size(), 2u);
  auto withExtra = Entries(Packed(5, 0));
  withExtra.push_back({"Readme.txt", "more"});
  server.On("GET", Primary(0), Archive(Zip(noVersion)));
  server.On("GET", Fallback(0), Archive(Zip(withExtra)));
  Download(0);
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(0)) << log().Dump();
  // The extra file is accepted and counted, so the record says 4. The count comes from what was
  // unpacked, not from a fixed number.
  EXPECT_EQ(Pref("CafeFileCount0"), "4");
  // One event and one picture request mean that the rejected primary archive was not reported as a
  // download.
  EXPECT_EQ(events->sent, (std::vector<std::string>{"download American Street 6"}));
  EXPECT_EQ(pictures->asked, (std::vector<int>{5}));
  EXPECT_EQ(map->told, std::vector<std::string>{});
}

TEST_F(Areas, AFailedOrRejectedFallbackEndsWithItsAlertAndAClosedPanel) {
  // The fallback's result decides the alert: an HTTP error gives the network text, while something
  // delivered but not accepted gives the maintenance text. In the last row the HTML page arrives
  // with status 200 and so counts as delivered.
  struct Case {
    const char* what;
    ScriptedReply primary, fallback;
    std::string alert;
  };
  const std::vector<Case> cases = {
      {"fallback error", ScriptedReply::Text(404, "no"), ScriptedReply::Text(503, "no"), kNetwork},
      {"fallback rejected", ScriptedReply::Text(404, "no"), Archive(Packed(5, 9)), kMaintenance},
      {"both rejected", Archive(Packed(5, 9)), Archive("<html>hello</html>"), kMaintenance},
  };
  for (const Case& c : cases) {
    map->told.clear();
    server.On("GET", Primary(0), c.primary);
    server.On("GET", Fallback(0), c.fallback);
    Download(0);
    // The flag is clear before the alert and before the closing (both pass the map's gate).
    EXPECT_EQ(map->told, (std::vector<std::string>{c.alert, "close panel"})) << c.what;
    EXPECT_FALSE(bundles->IsAssetBundleAvailable(0)) << c.what;
    EXPECT_EQ(Pref("CafeFileCount0"), "(none)") << c.what;
  }
}

TEST_F(Areas, LosingTheNetworkMidTransferEndsAtOnceWithoutTheFallback) {
  ScriptedReply slow = Archive(Packed(5, 0));
  // The reply stops partway, which leaves the transfer open with some progress when the network is
  // taken away.
  slow.pauseAt = 100;
  server.On("GET", Primary(0), slow);
  bundles->DownloadAsssetBundleZip(0);
  ASSERT_TRUE(server.WaitForRequests(1));
  // The bar follows the bytes received.
  EXPECT_TRUE(StepUntil([&] { return bundles->ProgressValue() > 0; }));
  EXPECT_LT(bundles->ProgressValue(), 100.0f);
  platform->device->reachable = false;
  // A single frame has to be enough; the stalled server is still holding its reply at this point.
  Step();
  EXPECT_FALSE(LoadAssetBundle::DownLoadingAssetBundle);
  EXPECT_EQ(map->told, (std::vector<std::string>{kNetwork, "close panel"}));
  // The held reply is let go afterwards, and a few more frames show that its late arrival does not
  // start the fallback.
  server.ReleaseStalls();
  StepFrames(5);
  EXPECT_EQ(RequestsTo(Fallback(0)), 0u);
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
}

TEST_F(Areas, ASecondDownloadWhileOneRunsIsIgnored) {
  ScriptedReply slow = Archive(Packed(5, 0));
  // The delay keeps the first download running while the second is asked for.
  slow.delayMs = 200;
  server.On("GET", Primary(0), slow);
  bundles->DownloadAsssetBundleZip(0);
  bundles->DownloadAsssetBundleZip(1);
  EXPECT_TRUE(log().Contains("while one runs; ignored"));
  EXPECT_TRUE(StepUntil([] { return !LoadAssetBundle::DownLoadingAssetBundle; }));
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(0));
  // The single request belongs to index 0, so the ignored call did not reach the server and was
  // not queued for later either.
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(Areas, ContentAddressesOtherThanHttpsFilesOrThisMachineAreRefused) {
  // Plain HTTP is refused for another host, and FTP is refused even for this machine. Neither
  // address leads to a request, so the player gets the network alert.
  settings().Set("content.primaryUrl", "http://content.example.org");
  settings().Set("content.fallbackUrl", "ftp://127.0.0.1");
  engine().DestroyImmediate(&bundles->gameObject());
  bundles = Place<LoadAssetBundle>("LoadAssetBundle");
  LoadAssetBundle::Instance(bundles);
  Download(0);
  EXPECT_EQ(map->told, (std::vector<std::string>{kNetwork, "close panel"}));
  EXPECT_TRUE(log().Contains("Content address refused"));
  EXPECT_EQ(server.RequestCount(), 0u);

  // An empty fallback (the default) fails at once, as a lost connection does.
  settings().Set("content.primaryUrl", "file://" + (dataDir() / "served").string());
  settings().Set("content.fallbackUrl", "");
  fs::create_directories(dataDir() / "served/AssetBundles/Dishwold");
  // The file sits under the path the downloader builds for index 1, below the folder named in the
  // primary address.
  std::ofstream(dataDir() / "served/AssetBundles/Dishwold/DishwoldLoc7_Oct18", std::ios::binary) << Packed(6, 0);
  engine().DestroyImmediate(&bundles->gameObject());
  bundles = Place<LoadAssetBundle>("LoadAssetBundle");
  LoadAssetBundle::Instance(bundles);
  map->told.clear();
  Download(1);
  EXPECT_TRUE(bundles->IsAssetBundleAvailable(1)) << log().Dump();
  // No file is served for index 2 and there is no fallback, so this download ends with the network
  // alert.
  Download(2);
  EXPECT_EQ(map->told, (std::vector<std::string>{kNetwork, "close panel"}));
}

// ---------------------------------------------------------------- hostile archives

TEST_F(Areas, HostileArchivesAreRefusedAndTheInstalledAreaStillPlays) {
  Install(0);
  // The scene's bytes are kept to show later that no refused archive has touched the installed
  // files.
  const std::string before = ReadAll(Folder() / "cafe6scene");
  auto good = Entries(Packed(5, 0));
  std::vector<Entry> many = good;
  // Three good entries and 300 small ones make 303, too many for the downloader.
  for (int i = 0; i < 300; ++i) many.push_back({"f" + std::to_string(i), "x"});
  const std::string packed = Packed(5, 0);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each archive is a good one with a single entry added, so a refusal can come only from that
  // entry.
  std::vector<Entry> climbing = good, absolute = good, drive = good, link = good;
  // The process id makes the name unique, so the checks for escaped files below cannot trip over
  // another run's file.
  const std::string escape = "dishwold-escape-" + std::to_string(::getpid());
  climbing.push_back({"../" + escape, "out"});
  absolute.push_back({"/" + escape, "out"});
  drive.push_back({"C:x", "out"});
  link.push_back({"cafe6link", "/etc/passwd", true});
  const std::vector<Case> cases = {
      {"climbing", Zip(climbing)},          {"absolute", Zip(absolute)},
      {"drive letter", Zip(drive)},         {"symlink", Zip(link)},
      {"too many entries", Zip(many)},      {"truncated", packed.substr(0, packed.size() / 2)},
      {"HTML", "<html><body>Sign in to the wifi</body></html>"},
  };
  for (const Case& c : cases) {
    map->told.clear();
    server.On("GET", Primary(0), Archive(c.bytes));
    // Both servers send the same bytes; otherwise a good fallback would hide a refused primary.
    server.On("GET", Fallback(0), Archive(c.bytes));
    Download(0);
    EXPECT_EQ(map->told, (std::vector<std::string>{kMaintenance, "close panel"})) << c.what;
    EXPECT_TRUE(bundles->IsAssetBundleAvailable(0)) << c.what;
    EXPECT_EQ(ReadAll(Folder() / "cafe6scene"), before) << c.what;
    EXPECT_EQ(Pref("CafeFileCount0"), "3") << c.what;
  }
  // The name is looked for beside the area folders, above the data folder and at the root of the
  // file system.
  EXPECT_FALSE(fs::exists(dataDir() / "AssetBundles" / escape));
  EXPECT_FALSE(fs::exists(dataDir().parent_path() / escape));
  EXPECT_FALSE(fs::exists("/" + escape));
  // Apart from the download folder and the installed area nothing may remain, so half-unpacked
  // folders have to be cleared away after each refusal.
  for (const auto& e : fs::directory_iterator(dataDir() / "AssetBundles"))
    EXPECT_TRUE(e.path().filename() == "ZipFiles" || e.path().filename() == "DishwoldLoc6") << e.path();

  // And it still plays.
  bundles->LoadGamePLay(5);
  EXPECT_TRUE(StepUntil([&] { return engine().activeScene().name == "American Street"; })) << log().Dump();
}

// ---------------------------------------------------------------- scenes, sets and controllers by area

TEST_F(Areas, LevelStartsLoadTheBuiltInSceneOrTheAreasArchive) {
  // Area 9: reported, counted, the bonus flag cleared, nothing loaded.
  const std::string before = engine().activeScene().name;
  // The flag is raised first, so that finding it false afterwards shows that the level start
  // cleared it.
  VexelConstant::IsBonusLevel = true;
  const int played = GameData::Instance()->LevelStartCount(0, 0, 0);
  bundles->LoadGamePLay(9);
  StepFrames(3);
  // The location is reported first and the level second, even though area 9 has no scene to load.
  EXPECT_EQ(events->sent.size(), 2u);
  EXPECT_EQ(events->sent.front(), "location 9");
  EXPECT_EQ(GameData::Instance()->LevelStartCount(0, 0, 0), played + 1);
  EXPECT_FALSE(VexelConstant::IsBonusLevel);
  EXPECT_EQ(engine().activeScene().name, before);

  bundles->LoadGamePLay(3);
  Step();
  // Area 3 is built in, so it is loaded by its place in the build, 5, and not from an archive.
  EXPECT_EQ(engine().activeScene().buildIndex, 5);
}

TEST_F(Areas, TheSceneArchiveIsHeldForRetriesAndReleasedOnTheMap) {
  Install(0, 2);
  Install(0, 1);
  // A fresh read of a scene archive writes this line and a reuse does not, so the count tells the
  // two apart.
  auto loads = [&] { return static_cast<int>(log().Count("Resort Scene Sucessfully Loaded")); };
  bundles->LoadGamePLay(7);
  ASSERT_TRUE(StepUntil([&] { return engine().activeScene().name == "France"; })) << log().Dump();
  EXPECT_EQ(loads(), 1);
  // Area 7's archive is released before area 6 starts, and area 6 then reads its own, which takes
  // the count to 2.
  bundles->UnLoadAsset(7);
  bundles->LoadGamePLay(6);
  ASSERT_TRUE(StepUntil([&] { return engine().activeScene().name == "Mexican"; }));
  EXPECT_EQ(loads(), 2);
  // A retry from the result screen reuses it; a built-in area leaves it.
  bundles->UnLoadAsset(4);
  ASSERT_TRUE(bundles->resortScenebundle);
  bundles->RealoadloadScene(6);
  StepFrames(4);
  // The scene is up again while the count stays at 2, so the retry used the archive already held.
  EXPECT_EQ(loads(), 2);
  EXPECT_EQ(engine().activeScene().name, "Mexican");
  // Back on the map, area 6 again: read anew.
  bundles->UnLoadAsset(6);
  EXPECT_FALSE(bundles->resortScenebundle);
  bundles->LoadGamePLay(6);
  ASSERT_TRUE(StepUntil([&] { return loads() == 3; }));
}

// The area's kitchen and dishes come with its content archive, under the
// names its templates use, from the scene's first frame on.
TEST_F(Areas, AnAreasKitchenAndDishesAreDrawnFromItsArchive) {
  Install(0);
  auto& sprites = engine().Module<dw::RenderModule>().sprites();
  // The name is unknown before the level starts, so finding it later can only be due to the area's
  // archive.
  EXPECT_FALSE(sprites.Get("Burger grill").found);
  bundles->LoadGamePLay(5);
  ASSERT_TRUE(StepUntil([&] { return engine().activeScene().name == "American Street"; })) << log().Dump();
  StepFrames(1);
  for (const char* name : {"Burger grill", "Hot-dog grill", "Chicken fryer", "Side tray",
                           "Ice cream M+C", "C6 BURGER MACHINE"}) {
    const dw::SpriteInfo& info = sprites.Get(name);
    EXPECT_TRUE(info.found) << name;
    // The path shows that the picture comes from the area's own kitchen set and not from another
    // picture of the same name.
    EXPECT_NE(info.imagePath.find("Kitchen6"), std::string::npos) << name << " " << info.imagePath;
  }
  EXPECT_EQ(sprites.Get("Burger Fries Coke").imagePath.find("Dishes6") != std::string::npos, true);
  // The map's own sets stay with the map: no set-qualified name is added.
  EXPECT_FALSE(sprites.Get("Kitchen6/Burger grill").found);
  EXPECT_EQ(log().Count("is refused"), 0u) << log().Dump();
}

TEST_F(Areas, PictureSetsAndControllersComeFromTheContentArchive) {
  Install(0);
  // Before the archive has loaded no controller is handed over.
  int calls = 0;
  bundles->LoadAnimator(0, "Dish_C6_Burger", [&](const std::string&) { ++calls; });
  bool done = false;
  // The downloader and the flag are passed as parameters because a coroutine keeps those in its
  // frame. Captures would live in the temporary lambda, which is gone before the routine resumes.
  bundles->StartCoroutine([](LoadAssetBundle& b, bool& d) -> dw::Routine {
    co_await b.loadAsset(0);
    d = true;
  }(*bundles, done));
  // The load is still under way here. This call is dropped and not kept for later, as the count of
  // zero after loading shows.
  bundles->LoadAnimator(0, "Dish_C6_Burger", [&](const std::string&) { ++calls; });
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(calls, 0);
  // The second index picks one of the area's two picture sets: 0 is Map6 and 1 is 6thBg.
  ASSERT_NE(bundles->LoadedSet(0, 0), nullptr);
  EXPECT_EQ(bundles->LoadedSet(0, 0)->setName, "Map6");
  EXPECT_EQ(bundles->LoadedSet(0, 1)->setName, "6thBg");

  std::vector<std::string> got;
  auto take = [&](const dw::Sprite& s) { got.push_back(s.name); };
  bundles->LoadSprite(0, 0, "UpgradeMachineBg", take);
  bundles->LoadSprite(0, 1, "UpgradeFoodBg", take);
  bundles->LoadSprite(0, 1, "NoSuchPicture", take);
  bundles->LoadSprite(1, 0, "UpgradeMachineBg", take);  // area 6 has nothing loaded
  // A sprite request answers every time: a missing picture or an area without loaded sets gives a
  // sprite with an empty name.
  EXPECT_EQ(got, (std::vector<std::string>{"Map6/UpgradeMachineBg", "6thBg/UpgradeFoodBg", "", ""}));

  std::vector<std::string> controllers;
  auto hand = [&](const std::string& name) { controllers.push_back(name); };
  bundles->LoadAnimator(0, "Dish_C6_Burger", hand);
  bundles->LoadAnimator(0, "Map6", hand);           // not a controller: none
  bundles->LoadAnimator(0, "NoSuchController", hand);  // absent: no call
  // Controllers behave differently: a name that belongs to something else gives an empty string,
  // while an unknown name gives no call at all.
  EXPECT_EQ(controllers, (std::vector<std::string>{"Dish_C6_Burger", ""}));

  // With the loading switched off nothing is requested.
  LoadAssetBundle::LoadAssetBundleEnable = false;
  // The earlier request is dropped first; otherwise the set already loaded would still be found
  // and hide whether a new one was asked for.
  bundles->SpriteRequestList[0].assetBundleRequest[0].reset();
  done = false;
  bundles->StartCoroutine([](LoadAssetBundle& b, bool& d) -> dw::Routine {
    co_await b.loadAsset(0);
    d = true;
  }(*bundles, done));
  // No frame is stepped in between, so the routine must have run to its end inside StartCoroutine.
  EXPECT_TRUE(done);
  EXPECT_EQ(bundles->LoadedSet(0, 0), nullptr);
}

TEST_F(Areas, ABrokenSceneArchiveSendsThePlayerBackToDownloadTheArea) {
  Install(0);
  // Only the content changes. Availability compares versions and the file count, so the damage
  // shows only once the scene is loaded.
  std::ofstream(Folder() / "cafe6scene", std::ios::trunc) << "{not json";
  ASSERT_TRUE(bundles->IsAssetBundleAvailable(0));  // same files, same count
  bundles->LoadGamePLay(5);
  StepFrames(4);
  EXPECT_TRUE(log().Contains("Resort Scene Failed To Load"));
  // The list holds the alert alone: no download was running, so there is no panel to close.
  EXPECT_EQ(map->told, (std::vector<std::string>{"alert Notice / " + StringConstant::Download_Area_Again}));
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
  // The record is set to 0 and not removed, and 0 no longer matches the three files in the folder,
  // so the area must be downloaded again.
  EXPECT_EQ(Pref("CafeFileCount0"), "0");
  EXPECT_FALSE(bundles->resortScenebundle);
}

TEST_F(Areas, SetDefaultForgetsEveryArea) {
  // Forgetting must also work without any download folder, and must not create one.
  bundles->SetDefault();  // nothing downloaded: only the records
  EXPECT_FALSE(fs::exists(dataDir() / "AssetBundles"));
  Install(0);
  bundles->SetDefault();
  EXPECT_FALSE(fs::exists(dataDir() / "AssetBundles"));
  // The count in memory is cleared along with the files, so the running game sees the area as gone
  // without a restart.
  EXPECT_EQ(bundles->CafeFileCount[0], 0);
  EXPECT_FALSE(bundles->IsAssetBundleAvailable(0));
}

}  // namespace
}  // namespace areastest
