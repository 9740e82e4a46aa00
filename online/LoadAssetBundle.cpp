/*
 * Downloads, checks, installs and opens the three areas that are not built into the game. A
 * download asks a primary server and then a fallback; the unpacked archive replaces the installed
 * folder only after its version and contents pass, and the result is recorded in the preferences.
 * Coroutines later open an area's scene and content archives and register its pictures, sharing
 * the load records so that callers can wait on one read. An archive that cannot be read goes
 * through ArchiveBroken, which marks the area for a new download. Indexes start at 0, and the area
 * number is the index plus 5.
 */
#include "online/LoadAssetBundle.hpp"

#include <fstream>
#include <system_error>

#include "core/StringConstant.hpp"
#include "core/VexelConstant.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/platform/Archives.hpp"
#include "engine/platform/Device.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/platform/Settings.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "map/DownloadMenu.hpp"
#include "map/GameManager.hpp"
#include "map/MapScreen.hpp"
#include "progression/FoodUpgradeManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace fs = std::filesystem;

namespace {

// These three lists run in parallel by area index: 0 stands for cafe6scene, cafe6asset and
// DishwoldLoc6. An added area needs an entry in each of them.
const char* const kSceneArchives[] = {"cafe6scene", "cafe7scene", "cafe8scene"};
const char* const kAssetArchives[] = {"cafe6asset", "cafe7asset", "cafe8asset"};
const char* const kFolders[] = {"DishwoldLoc6", "DishwoldLoc7", "DishwoldLoc8"};
// What an area's archive may unpack to.
constexpr size_t kMaxEntries = 256;
// 256 shifted left by 20 is 268435456 bytes, or 256 MiB. It bounds the unpacked size, which the
// size of the download says little about.
constexpr uint64_t kMaxUnpackedBytes = uint64_t{256} << 20;

// Key("CafeFileCount", 2) gives "CafeFileCount2". Installed areas are recorded under these names,
// so another format would lose track of them.
std::string Key(const char* name, int index) { return name + std::to_string(index); }

// Strips trailing slashes, since the callers append a path that starts with one: host, host/ and
// host// all give host.
std::string Base(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Content comes over https, from a file beside the program, or from a server
// on this machine; anything else could be read or changed on the way.
bool AllowedContentAddress(const std::string& url) {
  // Scheme and host do not depend on case, so the tests run on a lowered copy; the request itself
  // uses the address as given.
  const std::string u = Lower(url);
  if (u.rfind("https://", 0) == 0 || u.rfind("file://", 0) == 0) return true;
  if (u.rfind("http://", 0) != 0) return false;
  std::string host = u.substr(7);
  host = host.substr(0, host.find_first_of("/?#"));
  // What stands before an @ is not the host. In "localhost:1@other" the cut at the colon below
  // would leave localhost although the request would go to other.
  if (const size_t at = host.rfind('@'); at != std::string::npos) return false;  // no user part
  // An IPv6 address contains colons itself, so it is handled before the port is cut off:
  // "[::1]:8080" passes. Only this spelling of the loopback address is recognised.
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    return close != std::string::npos && host.substr(0, close + 1) == "[::1]";
  }
  // Removes a port, so "localhost:8080" is compared as localhost. The comparison is with the whole
  // name: "localhost.other" does not pass.
  host = host.substr(0, host.find(':'));
  return host == "localhost" || host == "127.0.0.1";
}

// Counts top-level entries that are not folders; a missing or unreadable folder gives 0 or stops
// the count early. The recorded count and the later check both come from here, so a change to the
// rule makes areas installed earlier look incomplete.
size_t FilesDirectlyIn(const fs::path& folder) {
  std::error_code ec;
  size_t n = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec)) ++n;
  return n;
}

dw::PlatformModule& Platform() { return dw::Engine::Current().Module<dw::PlatformModule>(); }

// Clears the download flag on every way out of a save.
struct ClearDownloading {
  ~ClearDownloading() { LoadAssetBundle::DownLoadingAssetBundle = false; }
};

}  // namespace

// Atlas names count from 6: index 0 gives "Map6" here and "6thBg" from BackgroundAtlas.
std::string LoadAssetBundle::MapAtlas(int index) { return "Map" + std::to_string(index + 6); }
std::string LoadAssetBundle::BackgroundAtlas(int index) { return std::to_string(index + 6) + "thBg"; }

void LoadAssetBundle::Awake() { BuildPaths(); }

void LoadAssetBundle::BuildPaths() {
  // Methods that need the paths call this themselves, so they do not depend on Awake having run.
  // The guard also protects the records: reading the preferences again could overwrite newer
  // values in memory.
  if (pathsBuilt_) return;
  pathsBuilt_ = true;
  const fs::path data = engine().dataDir();
  const dw::Settings& settings = Platform().settings();
  const std::string primary = Base(settings.GetString("content.primaryUrl"));
  const std::string fallback = Base(settings.GetString("content.fallbackUrl"));
  for (size_t i = 0; i < 4; ++i) {
    Server1Path[i] = primary + "/AssetBundles/Dishwold/" + StringFileName[i];
    Server2Path[i] = fallback + "/Dishwold/" + StringFileName[i];
  }
  ZipPath.clear();
  localPath.clear();
  scenePath.clear();
  assetPath.clear();
  for (int i = 0; i < kAreas; ++i) {
    ZipPath.push_back(data / "AssetBundles" / "ZipFiles" / StringFileName[static_cast<size_t>(i)]);
    localPath.push_back(data / "AssetBundles" / kFolders[i]);
    scenePath.push_back(localPath.back() / kSceneArchives[i]);
    assetPath.push_back(localPath.back() / kAssetArchives[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const size_t s = static_cast<size_t>(i);
    // A missing key keeps the member's initial value. Text that is no number becomes 0, and a file
    // count of 0 makes the area count as not installed.
    if (dw::PlayerPrefs::HasKey(Key("CafeFileCount", i)))
      CafeFileCount[s] = std::atoi(dw::PlayerPrefs::GetString(Key("CafeFileCount", i)).c_str());
    if (dw::PlayerPrefs::HasKey(Key("CafeLocalAssetBundleVersion", i)))
      CafeLocalAssetBundleVersion[s] = std::atoi(dw::PlayerPrefs::GetString(Key("CafeLocalAssetBundleVersion", i)).c_str());
    if (dw::PlayerPrefs::HasKey(Key("CafeDefaultLocalAssetBundleVersion", i)))
      CafeDefaultLocalAssetBundleVersion[s] =
          std::atoi(dw::PlayerPrefs::GetString(Key("CafeDefaultLocalAssetBundleVersion", i)).c_str());
  }
}

// ------------------------------------------------------------------ availability

bool LoadAssetBundle::IsAssetBundleAvailable(int index) {
  // With the server switched off each index counts as available, even one out of range.
  if (!EnableServer) return true;
  if (!ValidIndex(index)) return false;
  BuildPaths();
  const size_t i = static_cast<size_t>(index);
  // Either record being below its announced version makes the area outdated: 2 against 3 fails, 3
  // against 3 passes, and so does a newer local version.
  if (CafeDefaultLocalAssetBundleVersion[i] < VexelConstant::CafeServerLocalAssetBundleVersion[i]) return false;
  if (CafeLocalAssetBundleVersion[i] < VexelConstant::CafeServerAssetBundleVersion[i]) return false;
  std::error_code ec;
  if (!fs::is_directory(localPath[i], ec)) return false;
  // 0 means that no install is on record or that ArchiveBroken has withdrawn it. Without this line
  // an empty folder would match a count of 0 and pass.
  if (CafeFileCount[i] == 0) return false;
  // The count must match exactly, so one file missing or one too many sends the area back to
  // download.
  return FilesDirectlyIn(localPath[i]) == static_cast<size_t>(CafeFileCount[i]);
}

bool LoadAssetBundle::CheckNetwork() { return Platform().device().IsNetworkReachable(); }

// ------------------------------------------------------------------ download

void LoadAssetBundle::DownloadAsssetBundleZip(int index) {
  // One download at a time, whatever the area: the request handles and progressValue are shared
  // members.
  if (DownLoadingAssetBundle) {
    dw::Log::Warning("A download of area " + std::to_string(index + 5) + " was asked for while one runs; ignored");
    return;
  }
  if (!ValidIndex(index)) {
    dw::Log::Error("There is no downloaded area of index " + std::to_string(index));
    return;
  }
  BuildPaths();
  // Set here, before the routine's first frame, so that no second one starts.
  DownLoadingAssetBundle = true;
  StartCoroutine(DownloadAsssetBundleFromServer(index));
}

dw::HttpHandle LoadAssetBundle::Get(const std::string& url) {
  if (!AllowedContentAddress(url)) {
    dw::Log::Warning("Content address refused (only https, file:// or this machine): " + url);
    // A refused address yields a call that is already finished with a network error. The download
    // routine then sees an ordinary failed server and moves on to the fallback without a special
    // case.
    auto refused = std::make_shared<dw::HttpCall>(0);
    dw::HttpResponse r;
    r.error = dw::HttpError::Network;
    r.errorText = "the content address is refused";
    refused->Finish(std::move(r));
    return refused;
  }
  dw::HttpRequest request = dw::HttpRequest::Get(url);
  request.allowFile = true;
  request.maxResponseBytes = kMaxDownloadBytes;
  request.timeoutSeconds = kDownloadTimeoutSeconds;
  return Platform().http().Send(std::move(request));
}

void LoadAssetBundle::FailDownload(const std::string& message) {
  // Clear first: the alert and the closing go through the map's press gate.
  DownLoadingAssetBundle = false;
  // Without a map there is no panel to show or close, and clearing the flag is all that happens.
  if (GameManager* map = GameManager::Instance.get()) {
    map->OpenAlertPanel(StringConstant::Notice, message, StringConstant::getFont(), false);
    map->CloseDownloadPanel();
  }
}

// Asks the primary server, then the fallback if the primary fails or its archive is refused.
// Losing the network ends the whole attempt without trying the other server. The player's message
// tells the cases apart: a fallback that fails asks to check the network, while a fallback archive
// that is refused reports maintenance.
dw::Routine LoadAssetBundle::DownloadAsssetBundleFromServer(int index) {
  const size_t i = static_cast<size_t>(index);
  DownLoadingAssetBundle = true;
  // Lives in the coroutine's frame, so the lambda and PollRequest may hold references to it across
  // the waits.
  bool lostNetwork = false;
  auto lost = [this, &lostNetwork]() {
    if (!lostNetwork) return false;
    dw::Log::Warning("The network went away during the download");
    FailDownload(StringConstant::Check_NetWork);
    return true;
  };
  auto failed = [](const dw::HttpHandle& call) { return !call->response().ok(); };

  www1 = Get(Server1Path[i]);
  co_await PollRequest(www1, lostNetwork);
  if (lost()) co_return;
  dw::HttpHandle fallback;
  if (failed(www1)) {
    dw::Log::Info("Primary content server failed (" + www1->response().errorText + ", status " +
                  std::to_string(www1->response().status) + "); asking the fallback");
    DownLoadingAssetBundle = true;
    www2 = Get(Server2Path[i]);
    fallback = www2;
  } else {
    if (SaveDownloadedAsset(www1->response(), index)) co_return;
    // SaveDownloadedAsset clears the flag on each return, also on refusal; it goes up again
    // because this download continues with the fallback.
    DownLoadingAssetBundle = true;
    www3 = Get(Server2Path[i]);
    fallback = www3;
  }
  co_await PollRequest(fallback, lostNetwork);
  if (lost()) co_return;
  if (failed(fallback)) {
    FailDownload(StringConstant::Check_NetWork);
    co_return;
  }
  if (SaveDownloadedAsset(fallback->response(), index)) co_return;
  FailDownload(StringConstant::Server_Under_maintanance);
}

dw::Routine LoadAssetBundle::PollRequest(dw::HttpHandle call, bool& lostNetwork) {
  while (!call->done()) {
    if (!CheckNetwork()) {
      lostNetwork = true;
      // Aborted at once instead of being left to its timeout. The caller learns of it through
      // lostNetwork and shows the message.
      Platform().http().Abort(call);
      co_return;
    }
    // Turns a fraction into a percentage: 0.25 becomes 25.
    progressValue = call->progress() * 100.0f;
    co_await dw::NextFrame();
  }
}

// Installs a finished download and tells the screens. False means that this archive was refused,
// which lets the routine try the other server; no message is shown to the player here.
bool LoadAssetBundle::SaveDownloadedAsset(const dw::HttpResponse& response, int index) {
  ClearDownloading clear;
  if (!ValidIndex(index)) return false;
  BuildPaths();
  std::string why;
  if (!Accept(response, index, why)) {
    dw::Log::Warning("Area " + std::to_string(index + 5) + ": the downloaded archive is refused: " + why);
    return false;
  }
  // Cleared already here and not only when the guard goes out of scope, so that the map and the
  // download panel called next find no download running.
  DownLoadingAssetBundle = false;
  if (MapScreen* map = engine().FindObjectOfType<MapScreen>(true)) map->loadResortAsset(index + 5);
  if (DownloadMenu* panel = DownloadMenu::instance.get()) panel->OnDownloadComplete();
  CustomAnalytics::Instance()->logDownloadEvent(CustomAnalytics::getAreaTittle(index + 5), index + 6);
  return true;
}

// Works in stages: write the zip, unpack it to a staging folder, check that, swap it in, then
// record it. Failures before the swap leave the installed folder and its record as they were, with
// the reason in why.
bool LoadAssetBundle::Accept(const dw::HttpResponse& response, int index, std::string& why) {
  const size_t i = static_cast<size_t>(index);
  std::error_code ec;
  if (response.body.empty()) {
    why = "the reply is empty";
    return false;
  }
  fs::create_directories(ZipPath[i].parent_path(), ec);
  if (ec) {
    why = "cannot make " + ZipPath[i].parent_path().string() + ": " + ec.message();
    return false;
  }
  {
    // Written under a temporary name and renamed when complete, so a write cut short leaves no
    // partial file under the real name.
    const fs::path part = ZipPath[i].string() + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
    // Closed before the stream is tested: closing flushes the buffer, and a full disk may show
    // only then.
    out.close();
    if (!out) {
      fs::remove(part, ec);
      why = "cannot write " + ZipPath[i].string();
      return false;
    }
    fs::rename(part, ZipPath[i], ec);
    if (ec) {
      fs::remove(part, ec);
      why = "cannot write " + ZipPath[i].string();
      return false;
    }
  }
  // Unpacked beside the area's folder; the installed one stays until this one is accepted.
  dw::UnpackLimits limits;
  limits.maxEntries = kMaxEntries;
  limits.maxTotalBytes = kMaxUnpackedBytes;
  std::unique_ptr<dw::StagedArchive> staged = Platform().archives().Unpack(ZipPath[i], localPath[i], &why, limits);
  if (!staged) return false;
  // The check runs on the staging folder, so a refused archive never takes the place of a working
  // area.
  if (!CheckVersionValidty(index, staged->folder(), why)) {
    dw::Log::Info("============= DeleteDirectory ===========");
    staged->Reject();
    return false;
  }
  if (!staged->Accept(&why)) return false;
  // Counted after the swap in the final folder, the same one IsAssetBundleAvailable counts later.
  // The announced version can be recorded as the local one because the check above demands that
  // the two are equal.
  CafeFileCount[i] = static_cast<int>(FilesDirectlyIn(localPath[i]));
  CafeLocalAssetBundleVersion[i] = VexelConstant::CafeServerAssetBundleVersion[i];
  CafeDefaultLocalAssetBundleVersion[i] = VexelConstant::CafeServerLocalAssetBundleVersion[i];
  StoreRecord(index);
  return true;
}

// The values are stored as text because BuildPaths reads them back with GetString and atoi; both
// sides have to change together.
void LoadAssetBundle::StoreRecord(int index) {
  const size_t i = static_cast<size_t>(index);
  dw::PlayerPrefs::SetString(Key("CafeLocalAssetBundleVersion", index), std::to_string(CafeLocalAssetBundleVersion[i]));
  dw::PlayerPrefs::SetString(Key("CafeDefaultLocalAssetBundleVersion", index),
                             std::to_string(CafeDefaultLocalAssetBundleVersion[i]));
  dw::PlayerPrefs::SetString(Key("CafeFileCount", index), std::to_string(CafeFileCount[i]));
  dw::PlayerPrefs::Save();
}

bool LoadAssetBundle::CheckVersionValidty(int index) {
  if (!ValidIndex(index)) return false;
  BuildPaths();
  std::string why;
  // Applies the same test to the installed folder; the reason for a refusal is dropped.
  return CheckVersionValidty(index, localPath[static_cast<size_t>(index)], why);
}

bool LoadAssetBundle::CheckVersionValidty(int index, const fs::path& folder, std::string& why) {
  const size_t i = static_cast<size_t>(index);
  auto text = areaarchive::ReadCapped(folder / "Version.json", areaarchive::kMaxVersionFileBytes, why);
  if (!text) return false;
  dw::Log::Info("Downloaded Asset Bundle Version " + *text);
  auto version = areaarchive::ReadVersion(*text);
  if (!version) {
    why = "Version.json is not a JSON object";
    return false;
  }
  dw::Log::Info("FileVersionNumber ----- " + std::to_string(*version));
  dw::Log::Info("ServerVersionNumber ----- " + std::to_string(VexelConstant::CafeServerAssetBundleVersion[i]));
  // Equality is required, not just a version that is high enough: an archive of version 4 is
  // refused while 3 is announced.
  if (*version != VexelConstant::CafeServerAssetBundleVersion[i]) {
    why = "its version " + std::to_string(*version) + " is not the announced " +
          std::to_string(VexelConstant::CafeServerAssetBundleVersion[i]);
    return false;
  }
  // What the area is played from must read before it is accepted.
  if (!areaarchive::ReadSceneArchive(folder / kSceneArchives[i], why)) {
    why = std::string(kSceneArchives[i]) + ": " + why;
    return false;
  }
  if (!areaarchive::ReadContentArchive(folder / kAssetArchives[i], why)) {
    why = std::string(kAssetArchives[i]) + ": " + why;
    return false;
  }
  dw::Log::Info("============= Valid AssetBundle ===========");
  return true;
}

void LoadAssetBundle::SetDefault() {
  // With the counts at 0, IsAssetBundleAvailable reports the areas as missing while the server is
  // enabled, even if deleting the folder fails.
  CafeFileCount = {};
  CafeLocalAssetBundleVersion = {};
  CafeDefaultLocalAssetBundleVersion = {};
  try {
    const fs::path folder = engine().dataDir() / "AssetBundles";
    std::error_code ec;
    if (fs::is_directory(folder, ec)) DeleteDirectory(folder);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("CAUGHT EXCEIPTION ") + e.what());
  }
}

void LoadAssetBundle::DeleteDirectory(const fs::path& path) {
  // Links are removed, never followed.
  std::error_code ec;
  fs::remove_all(path, ec);
  // The call above reports failure through ec instead of throwing; this passes path and cause on,
  // and SetDefault logs them.
  if (ec) throw fs::filesystem_error("cannot delete the folder", path, ec);
}

// ------------------------------------------------------------------ scenes by area

void LoadAssetBundle::LoadGamePLay(int area) {
  // Reported before the start is counted: a sub-level's first start reports once.
  CustomAnalytics* analytics = CustomAnalytics::Instance();
  analytics->LocationStarted(area);
  LevelDesigner* levels = LevelDesigner::Instance();
  analytics->LevelStarted(area, levels->LevelIndex(), levels->SubLevelIndex());
  GameData::Instance()->IncrementLevelPlayedCount();
  VexelConstant::IsBonusLevel = false;
  constexpr int kBuiltInAreas = 5;  // scenes 2 to 6
  // Areas 0 to 4 map directly onto consecutive scene numbers. Area 5 becomes index 0 of the
  // downloaded ones below, and a number outside both ranges loads no scene.
  if (area >= 0 && area < kBuiltInAreas) {
    dw::Engine::Current().LoadScene(LevelDesigner::CAFE_1_INDEX + area);
    return;
  }
  if (area >= kBuiltInAreas && area < kBuiltInAreas + kAreas) StartCoroutine(loadResortScene(area - kBuiltInAreas));
}

// Opens the scene archive, waits for the content archive, switches scenes and then registers the
// area's pictures. Each archive that cannot be used ends the routine before the switch.
dw::Routine LoadAssetBundle::loadResortScene(int index) {
  if (!ValidIndex(index)) co_return;
  BuildPaths();
  if (!resortScenebundle) {
    auto load = std::make_shared<ResortSceneBundle>();
    // Stored before the wait, so a second call in the meantime finds this record and starts no
    // second read.
    resortScenebundle = load;
    co_await dw::NextFrame();  // read while the current scene goes on drawing
    std::string why;
    load->archive = areaarchive::ReadSceneArchive(scenePath[static_cast<size_t>(index)], why);
    load->isDone = true;
    if (load->archive) {
      dw::Log::Info("Resort Scene Sucessfully Loaded");
    } else {
      dw::Log::Error("Resort Scene Failed To Load: " + why);
      if (resortScenebundle == load) resortScenebundle.reset();
      ArchiveBroken(index, why);
      co_return;
    }
  }
  // The kitchen's and dishes' pictures come with the content archive: it is open before the scene draws.
  const size_t i = static_cast<size_t>(index);
  if (!resortAssetbundle[i]) StartContentLoad(index);
  for (std::shared_ptr<ResortAssetBundle> content = resortAssetbundle[i]; content && !content->isDone;)
    co_await dw::NextFrame();
  if (!IsArchiveOpen(index)) co_return;  // refused: the player is sent back to the map to download it again
  // The local pointer keeps the archive alive to the end of the block, across the wait below, even
  // if UnLoadAsset resets the member meanwhile.
  if (std::shared_ptr<ResortSceneBundle> held = resortScenebundle; held && held->isDone && held->archive) {
    std::string name;
    std::shared_ptr<const dw::Json> scene = held->archive->FirstScene(&name);
    if (!scene) {
      ArchiveBroken(index, "the scene archive holds no scene");
      co_return;
    }
    // The failure callback may run later, so it holds a Ref that it tests instead of a bare this.
    dw::Ref<LoadAssetBundle> self(this);
    engine().LoadSceneJson(scene, scenePath[static_cast<size_t>(index)].string() + ":" + name,
                           [self, index](const std::string& why) {
                             if (self) self->ArchiveBroken(index, why);
                           });
    // The switch clears the sprites: the area's pictures are added again
    // once the scene is in, before its first frame draws.
    co_await dw::NextFrame();
    // Checked again after the wait, since ArchiveBroken may have emptied the slot during it.
    if (IsArchiveOpen(index)) AddAreaPictures(index, *resortAssetbundle[i]->archive);
    co_return;
  }
  co_await dw::NextFrame();
}

void LoadAssetBundle::UnLoadAsset(int area) {
  // Areas below the first downloaded one have no archive to drop. Only the scene archive goes; the
  // content archive stays open for the map and upgrade pictures.
  if (area < VexelConstant::ServerStartAreaIndex) return;
  resortScenebundle.reset();
}

void LoadAssetBundle::UnLoadResortScene() {
  if (resortScenebundle && resortScenebundle->archive) resortScenebundle->archive->files.clear();
}

// Gives up an area whose archive cannot be read: it drops the open archives and picture sets,
// withdraws the install record and sends the player to the map with a message. The files stay on
// disk until a new download replaces them.
void LoadAssetBundle::ArchiveBroken(int index, const std::string& why) {
  if (!ValidIndex(index)) return;
  const size_t i = static_cast<size_t>(index);
  dw::Log::Error("Area " + std::to_string(index + 5) + " cannot be played from its archive (" + why +
                 "); it is to be downloaded again");
  resortScenebundle.reset();
  resortAssetbundle[i].reset();
  for (auto& slot : SpriteRequestList[i].assetBundleRequest) slot.reset();
  // A count of 0 makes IsAssetBundleAvailable fail, and storing it makes that last beyond a
  // restart.
  CafeFileCount[i] = 0;
  StoreRecord(index);
  StartCoroutine(AlertOnMap(StringConstant::Download_Area_Again));
}

dw::Routine LoadAssetBundle::AlertOnMap(std::string message) {
  if (!GameManager::Instance) {
    dw::Engine::Current().LoadScene(LevelDesigner::MAP_SCENE_INDEX);
    // The map's panel manager comes with its scene.
    for (int frames = 0; !GameManager::Instance && frames < 600; ++frames) co_await dw::NextFrame();
  }
  // The wait above is limited to 600 frames; if the map has not come by then, the routine ends
  // without an alert.
  if (GameManager* map = GameManager::Instance.get())
    map->OpenAlertPanel(StringConstant::Notice, message, StringConstant::getFont(), false);
}

// ------------------------------------------------------------------ content archives and picture sets

bool LoadAssetBundle::IsArchiveOpen(int index) const {
  if (!ValidIndex(index)) return false;
  const auto& load = resortAssetbundle[static_cast<size_t>(index)];
  // All three parts are needed: a load that is done but has no archive is one that failed.
  return load && load->isDone && load->archive;
}

void LoadAssetBundle::StartContentLoad(int index) {
  const size_t i = static_cast<size_t>(index);
  auto load = std::make_shared<ResortAssetBundle>();
  // Placed in the slot before reading starts, so others wait for this load instead of starting
  // their own. It replaces whatever was there, so callers check for an empty slot first.
  resortAssetbundle[i] = load;
  // On this long-lived object, so that the load ends whoever asked for it.
  StartCoroutine([](LoadAssetBundle& self, int index, std::shared_ptr<ResortAssetBundle> load) -> dw::Routine {
    // What the routine needs comes in as parameters, which live in its frame; captures would be
    // gone with the lambda object after the first wait.
    co_await dw::NextFrame();
    std::string why;
    load->archive = areaarchive::ReadContentArchive(self.assetPath[static_cast<size_t>(index)], why);
    // Set on failure too, because other routines loop until it is true.
    load->isDone = true;
    if (load->archive) {
      dw::Log::Info("Resort Asset Sucessfully Loaded");
      self.AddAreaPictures(index, *load->archive);
    } else {
      dw::Log::Error("Resort Asset Failed To Load: " + why);
      // Only the load still in the slot may withdraw the area; one that was dropped or replaced
      // meanwhile just logs its failure.
      if (self.resortAssetbundle[static_cast<size_t>(index)] == load) self.ArchiveBroken(index, why);
    }
  }(*this, index, load));
}

void LoadAssetBundle::AddAreaPictures(int index, const areaarchive::ContentArchive& archive) {
  dw::SpriteLibrary& sprites = engine().Module<dw::RenderModule>().sprites();
  for (const auto& [name, set] : archive.assets) {
    if (set.kind != areaarchive::Asset::Kind::Atlas || set.picture.empty()) continue;
    if (name == MapAtlas(index) || name == BackgroundAtlas(index)) continue;  // the map's and upgrades' own loads
    // Scenes and templates name these pictures without their set.
    const std::string prefix = name + "/";
    // The set's own name is cut from the front: in a set Dish, "Dish/Plate" is registered as
    // "Plate", while "Cup" stays as it is. Sprites without a rectangle are skipped.
    std::vector<dw::SpriteLibrary::SheetFrame> frames;
    for (const auto& s : set.sprites)
      if (s.rect) frames.push_back({s.name.rfind(prefix, 0) == 0 ? s.name.substr(prefix.size()) : s.name, *s.rect});
    std::string why;
    // The index in the sheet name keeps sets of the same name in different areas apart, as in
    // Dish@0 and Dish@1. A refused set is logged, and the loop goes on with the next.
    if (!frames.empty() && !sprites.AddSheet(name + "@" + std::to_string(index), archive.pictures.at(set.picture),
                                             areaarchive::kMaxPictureSide, frames, &why))
      dw::Log::Error("Area " + std::to_string(index + 5) + ": the picture set " + name + " is refused: " + why);
  }
}

// Loads the map's set into slot 0 and then the background into slot 1. They run in turn, so the
// second finds the content archive opened by the first.
dw::Routine LoadAssetBundle::loadAsset(int index) {
  if (!LoadAssetBundleEnable || !ValidIndex(index)) co_return;
  co_await loadResortAsset(index, MapAtlas(index), 0);
  co_await loadResortAsset(index, BackgroundAtlas(index), 1);
}

dw::Routine LoadAssetBundle::loadResortAsset(int index, std::string SpriteAtlasName, int imageId) {
  if (!ValidIndex(index)) co_return;
  BuildPaths();
  const size_t i = static_cast<size_t>(index);
  if (!resortAssetbundle[i]) {
    StartContentLoad(index);
    // Waits on its own pointer: a failed load goes through ArchiveBroken, which empties the slot,
    // and reading the slot in the loop would then hit null.
    std::shared_ptr<ResortAssetBundle> load = resortAssetbundle[i];
    while (!load->isDone) co_await dw::NextFrame();
    if (load->archive) co_await LoadMapSpritesFromBundle(index + 5, SpriteAtlasName, imageId);
  } else if (resortAssetbundle[i]->isDone && resortAssetbundle[i]->archive) {
    // Opened before this scene, whose switch cleared the sprites: the area's pictures (its dishes in
    // the daily tasks) come back with the map's set.
    if (imageId == 0) AddAreaPictures(index, *resortAssetbundle[i]->archive);
    co_await LoadMapSpritesFromBundle(index + 5, SpriteAtlasName, imageId);
  }
  co_await dw::NextFrame();
}

// This and the next two loaders share LoadAtlas. They differ in whether they wait for the archive
// and in which screen is told at the end; the daily-task one neither waits nor tells any.
dw::Routine LoadAssetBundle::LoadMapSpritesFromBundle(int area, std::string spriteAtlasName, int imageId) {
  co_await LoadAtlas(area - VexelConstant::ServerStartAreaIndex, spriteAtlasName, imageId, Wait::ForArchive,
                     Completion::Map);
}

dw::Routine LoadAssetBundle::LoadSpritesFromBundle(int index, std::string spriteAtlasName, int imageId) {
  co_await LoadAtlas(index, spriteAtlasName, imageId, Wait::ForArchive, Completion::Upgrades);
}

dw::Routine LoadAssetBundle::LoadDailyTaskSpritesFromBundle(int index, std::string spriteAtlasName, int imageId) {
  co_await LoadAtlas(index, spriteAtlasName, imageId, Wait::NoWait, Completion::None);
}

// Fills one picture-set slot of an area: finds the atlas in the content archive, registers its
// picture, lists its sprites, marks the request done and then informs the screen. An atlas that is
// not found ends the routine with the slot unchanged and no screen informed.
dw::Routine LoadAssetBundle::LoadAtlas(int index, std::string name, int imageId, Wait wait, Completion completion) {
  if (!ValidIndex(index) || imageId < 0 || imageId >= static_cast<int>(SpriteRequest{}.assetBundleRequest.size()))
    co_return;
  BuildPaths();
  const size_t i = static_cast<size_t>(index);
  if (wait == Wait::ForArchive) {
    // An area whose archive nobody loads would be waited for forever: the
    // load starts here when the area is on the device, and nothing is
    // waited for when it is not.
    if (!resortAssetbundle[i]) {
      if (!IsAssetBundleAvailable(index)) co_return;
      StartContentLoad(index);
    }
    while (resortAssetbundle[i] && !resortAssetbundle[i]->isDone) co_await dw::NextFrame();
  }
  // A copy of the pointer, so the archive stays alive over the next wait even if ArchiveBroken
  // empties the slot.
  std::shared_ptr<ResortAssetBundle> content = resortAssetbundle[i];
  const areaarchive::Asset* atlas =
      content && content->isDone && content->archive ? content->archive->Find(name) : nullptr;
  if (!atlas || atlas->kind != areaarchive::Asset::Kind::Atlas) {
    co_await dw::NextFrame();
    co_return;
  }
  auto request = std::make_shared<PictureSetRequest>();
  request->setName = name;
  // The slot is replaced while the request is unfinished; LoadedSet gives nothing for it until
  // isDone is set.
  SpriteRequestList[i].assetBundleRequest[static_cast<size_t>(imageId)] = request;
  // The set's picture is decoded at the next frame, as a load from disk would be.
  const areaarchive::Asset set = *atlas;
  std::string picture;
  if (!set.picture.empty()) picture = content->archive->pictures.at(set.picture);
  co_await dw::NextFrame();
  std::vector<dw::SpriteLibrary::SheetFrame> frames;
  for (const auto& s : set.sprites)
    if (s.rect) frames.push_back({s.name, *s.rect});
  std::string why;
  if (!frames.empty() &&
      !engine().Module<dw::RenderModule>().sprites().AddSheet(name + "@" + std::to_string(index), picture,
                                                              areaarchive::kMaxPictureSide, frames, &why)) {
    dw::Log::Error("Area " + std::to_string(index + 5) + ": the picture set " + name + " is refused: " + why);
    // Emptied to mark the refusal: the loop below then leaves out sprites cut from this picture
    // and keeps those that have no rectangle.
    frames.clear();
  }
  for (const auto& s : set.sprites)
    // A rectangle whose picture was refused is not handed out.
    if (!s.rect || !frames.empty()) request->sprites.emplace_back(s.name);
  // Set before the screens are called, because pictures asked for through LoadSprite come from
  // finished sets only.
  request->isDone = true;
  if (completion == Completion::Map) {
    if (MapScreen* map = engine().FindObjectOfType<MapScreen>(true)) map->LoadMapImages(index + 5, imageId);
  } else if (completion == Completion::Upgrades) {
    if (FoodUpgradeManager* screen = FoodUpgradeManager::instance.get()) screen->LoadAreaImages(imageId);
  }
}

// Gives null for an index out of range, an empty slot or a load still running. The slot keeps
// ownership, so the pointer must not be held beyond the slot's next change.
const PictureSetRequest* LoadAssetBundle::LoadedSet(int index, int imageId) const {
  if (index < 0 || static_cast<size_t>(index) >= SpriteRequestList.size()) return nullptr;
  if (imageId < 0 || imageId >= static_cast<int>(SpriteRequest{}.assetBundleRequest.size())) return nullptr;
  const auto& request = SpriteRequestList[static_cast<size_t>(index)].assetBundleRequest[static_cast<size_t>(imageId)];
  return request && request->isDone ? request.get() : nullptr;
}

void LoadAssetBundle::LoadSprite(int index, int imageId, const std::string& spriteName,
                                 const std::function<void(const dw::Sprite&)>& onLoadAction) {
  if (!onLoadAction) return;
  if (const PictureSetRequest* set = LoadedSet(index, imageId))
    for (const auto& s : set->sprites)
      // The sets name their pictures after themselves ("Map6/UpgradeMachineBg").
      if (s.name == spriteName || s.name == set->setName + "/" + spriteName) {
        onLoadAction(s);
        return;
      }
  // Reached when the set is not loaded or has no such picture. The callback thus runs exactly once
  // per call, here with an empty sprite.
  onLoadAction(dw::Sprite());
}

void LoadAssetBundle::LoadAnimator(int index, const std::string& animatorName,
                                   const std::function<void(const std::string&)>& onLoadAction) {
  // The callback tells the outcomes apart: with no open archive or no such asset it is not called,
  // with an asset that is no usable controller it gets an empty string, and on success it gets the
  // name.
  if (!onLoadAction || !IsArchiveOpen(index)) return;
  const areaarchive::Asset* asset = resortAssetbundle[static_cast<size_t>(index)]->archive->Find(animatorName);
  if (!asset) return;
  if (asset->kind != areaarchive::Asset::Kind::Controller) {
    onLoadAction(std::string());
    return;
  }
  try {
    auto controller = dw::AnimatorController::Parse(*asset->controller, animatorName,
                                                    assetPath[static_cast<size_t>(index)].string() + ":" + animatorName);
    // Provided under its name before the callback runs, so the name handed over already has its
    // controller.
    engine().Module<dw::Animators>().Provide(animatorName, controller);
  } catch (const std::exception& e) {
    dw::Log::Error("Area " + std::to_string(index + 5) + ": the controller " + animatorName + " is refused: " + e.what());
    onLoadAction(std::string());
    return;
  }
  onLoadAction(animatorName);
}

DISHWOLD_COMPONENT(LoadAssetBundle);
