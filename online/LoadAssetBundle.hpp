#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

// One load of a picture set from an area archive, into a request slot.
struct PictureSetRequest {
  std::string setName;
  bool isDone = false;
  std::vector<dw::Sprite> sprites;  // the set's pictures, once done
};

// The picture-set loads of one archive, by slot (slot 1: the daily-task pictures).
struct SpriteRequest {
  std::array<std::shared_ptr<PictureSetRequest>, 5> assetBundleRequest;
};

// The archives of the downloaded areas, indexed 0 to 2 (area minus the first
// downloaded area). Until archives can be opened here, none is open: every
// load ends at once and every look-up finds nothing.
class LoadAssetBundle : public Singleton<LoadAssetBundle> {
 public:
  static inline bool LoadAssetBundleEnable = false;
  // An area archive is being downloaded.
  static inline bool DownLoadingAssetBundle = false;
  static void ResetStatics() {
    LoadAssetBundleEnable = false;
    DownLoadingAssetBundle = false;
  }

  // The current transfer's progress, 0 to 100.
  float progressValue = 0;

  std::vector<SpriteRequest> SpriteRequestList = std::vector<SpriteRequest>(3);

  // Whether the archive of an index is open.
  virtual bool IsArchiveOpen(int index) const;
  // Whether the archive of an index is on the device, current and complete.
  virtual bool IsAssetBundleAvailable(int index);
  // Downloads an area's archive; the download popup hears of its
  // completion, and a failure shows the "Notice" alert and closes the popup.
  // No archive server is reachable here, so every download fails at once.
  virtual void DownloadAsssetBundleZip(int index);
  // Releases the scene archive an area's level was loaded from (areas 5 to 7).
  virtual void UnLoadAsset(int area);
  // Loads a picture set of an open archive into a request slot and waits for it;
  // ends at once when the archive is not open or lacks the set.
  virtual dw::Routine LoadDailyTaskSpritesFromBundle(int index, std::string spriteAtlasName, int imageId);
  // The same load for the upgrades screen, which then fills its pictures of
  // that slot; ends at once, loading and calling nothing, when the archive is
  // not open or lacks the set.
  virtual dw::Routine LoadSpritesFromBundle(int index, std::string spriteAtlasName, int imageId);
  // Hands over at once the named picture of the set loaded in a slot, or none.
  virtual void LoadSprite(int index, int imageId, const std::string& spriteName,
                          const std::function<void(const dw::Sprite&)>& onLoadAction);
  // Hands over at once the named controller of an open archive; nothing when absent.
  virtual void LoadAnimator(int index, const std::string& animatorName,
                            const std::function<void(const std::string&)>& onLoadAction);

  // Counts one more play of the current sub-level and loads the area's
  // gameplay scene (build index 2 + area for areas 0 to 4).
  virtual void LoadGamePLay(int area);

  // The loaded set in a slot, or nullptr when none is done.
  const PictureSetRequest* LoadedSet(int index, int imageId) const;
};
