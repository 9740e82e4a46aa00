#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Routine.hpp"
#include "engine/platform/Http.hpp"
#include "engine/render/RenderTypes.hpp"
#include "online/AreaArchive.hpp"

// One load of a picture set from an area archive, into a request slot.
struct PictureSetRequest {
  std::string setName;
  bool isDone = false;
  std::vector<dw::Sprite> sprites;  // the set's pictures, once done
};

// The picture-set loads of one archive, by slot (0: the map set, 1: the background set).
struct SpriteRequest {
  int id = 0;
  std::array<std::shared_ptr<PictureSetRequest>, 5> assetBundleRequest;
};

// A load of a scene or content archive: pending until the frame after it was asked for.
struct ResortSceneBundle {
  bool isDone = false;
  std::optional<areaarchive::SceneArchive> archive;  // none when it could not be read
};
struct ResortAssetBundle {
  bool isDone = false;
  std::optional<areaarchive::ContentArchive> archive;
};

// The owner of the downloaded areas 5 to 7, addressed by download index 0 to
// 2 (the area minus VexelConstant::ServerStartAreaIndex), except
// LoadGamePLay, UnLoadAsset and LoadMapSpritesFromBundle, which take the area.
// It downloads an area's archive (the primary content server, else the
// fallback one), unpacks it into a staged folder, accepts it by its version
// and records it in the preferences; it loads the area's scene, picture sets
// and animator controllers from what it accepted. Long-lived: it survives
// scene loads, and so do its routines.
class LoadAssetBundle : public Singleton<LoadAssetBundle> {
 public:
  // False: every area counts as on the device.
  static inline bool EnableServer = true;
  // False: no picture set of a downloaded area is requested.
  static inline bool LoadAssetBundleEnable = true;
  // An area archive is being downloaded.
  static inline bool DownLoadingAssetBundle = false;
  static inline const std::array<std::string, 4> StringFileName = {"DishwoldLoc6_Oct18", "DishwoldLoc7_Oct18",
                                                                   "DishwoldLoc8_Oct18", ""};
  static void ResetStatics() {
    EnableServer = true;
    LoadAssetBundleEnable = true;
    DownLoadingAssetBundle = false;
  }

  static constexpr int kAreas = 3;
  // What a download may bring.
  static constexpr uint64_t kMaxDownloadBytes = uint64_t{128} << 20;
  static constexpr double kDownloadTimeoutSeconds = 600;

  std::vector<SpriteRequest> SpriteRequestList = std::vector<SpriteRequest>(3);
  std::array<std::string, 4> Server1Path, Server2Path;
  std::vector<std::filesystem::path> ZipPath, localPath, scenePath, assetPath;
  std::shared_ptr<ResortSceneBundle> resortScenebundle;
  std::array<std::shared_ptr<ResortAssetBundle>, 4> resortAssetbundle;
  std::array<int, 4> CafeFileCount{}, CafeLocalAssetBundleVersion{}, CafeDefaultLocalAssetBundleVersion{};
  // The current transfer's progress, 0 to 100.
  float progressValue = 0;
  dw::HttpHandle www1, www2, www3;

  // Builds the paths and reads the records.
  void Awake() override;
  float ProgressValue() const { return progressValue; }

  // ---- availability, download, unpack and version
  // Whether the archive of an index is on the device, current and complete.
  virtual bool IsAssetBundleAvailable(int index);
  // Starts the download of an area's archive; the download popup hears of
  // its progress and completion, a failure shows the "Notice" alert and
  // closes the popup. Ignored while a download runs.
  virtual void DownloadAsssetBundleZip(int index);
  dw::Routine DownloadAsssetBundleFromServer(int index);
  // Writes, unpacks, checks and records one downloaded archive; true when accepted.
  bool SaveDownloadedAsset(const dw::HttpResponse& response, int index);
  // Whether the unpacked archive of an index is the one the backend announces.
  bool CheckVersionValidty(int index);
  bool CheckNetwork();
  // Forgets every downloaded area (the account deletion).
  void SetDefault();
  static void DeleteDirectory(const std::filesystem::path& path);

  // ---- scenes, picture sets and controllers by area
  // Reports and counts the start and loads the area's gameplay scene: build
  // index 2 + area for areas 0 to 4, the scene archive for areas 5 to 7.
  virtual void LoadGamePLay(int area);
  void RealoadloadScene(int area) { LoadGamePLay(area); }
  dw::Routine loadResortScene(int index);
  // Releases the held scene archive (areas 5 to 7 only).
  virtual void UnLoadAsset(int area);
  void UnLoadResortScene();
  // The content archive and both picture sets of an area, for the map.
  dw::Routine loadAsset(int index);
  dw::Routine loadResortAsset(int index, std::string SpriteAtlasName, int imageId);
  dw::Routine LoadMapSpritesFromBundle(int area, std::string spriteAtlasName, int imageId);
  // The same load for the upgrades screen, which then fills its pictures of that slot.
  virtual dw::Routine LoadSpritesFromBundle(int index, std::string spriteAtlasName, int imageId);
  // The same load for the daily-task dish view; nothing while the content archive is not loaded.
  virtual dw::Routine LoadDailyTaskSpritesFromBundle(int index, std::string spriteAtlasName, int imageId);
  // Hands over at once the named picture of the set loaded in a slot, or none.
  virtual void LoadSprite(int index, int imageId, const std::string& spriteName,
                          const std::function<void(const dw::Sprite&)>& onLoadAction);
  // Hands over at once the name of the named controller of a loaded content
  // archive (none when that asset is no controller); nothing at all before
  // the archive has loaded or when it lacks the name.
  virtual void LoadAnimator(int index, const std::string& animatorName,
                            const std::function<void(const std::string&)>& onLoadAction);
  std::array<std::shared_ptr<ResortAssetBundle>, 4>& ResortAssetbundles() { return resortAssetbundle; }

  // Whether the content archive of an index is loaded.
  virtual bool IsArchiveOpen(int index) const;
  // The loaded set in a slot, or nullptr when none is done.
  const PictureSetRequest* LoadedSet(int index, int imageId) const;

  // The map atlas and background atlas of an index ("Map6", "6thBg", ...).
  static std::string MapAtlas(int index);
  static std::string BackgroundAtlas(int index);

 private:
  enum class Wait { ForArchive, NoWait };
  enum class Completion { Map, Upgrades, None };
  dw::Routine LoadAtlas(int index, std::string name, int imageId, Wait wait, Completion completion);
  dw::HttpHandle Get(const std::string& url);
  // Follows a request once a frame until it ends or the network goes away.
  dw::Routine PollRequest(dw::HttpHandle call, bool& lostNetwork);
  // Ends a download that failed: the alert with `message`, the popup closed.
  void FailDownload(const std::string& message);
  bool Accept(const dw::HttpResponse& response, int index, std::string& why);
  bool CheckVersionValidty(int index, const std::filesystem::path& folder, std::string& why);
  void StoreRecord(int index);
  void StartContentLoad(int index);
  // Adds the area's own picture sets (all but the map's and the background's)
  // to the sprites, under the names its scenes and templates use.
  void AddAreaPictures(int index, const areaarchive::ContentArchive& archive);
  // A scene or content archive of an accepted area cannot be read: the
  // record goes, the player is told to download the restaurant again, on the map.
  void ArchiveBroken(int index, const std::string& why);
  dw::Routine AlertOnMap(std::string message);
  bool ValidIndex(int index) const { return index >= 0 && index < kAreas; }
  bool pathsBuilt_ = false;
  void BuildPaths();
};
