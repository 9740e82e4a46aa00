#include "online/LoadAssetBundle.hpp"

#include "engine/Registry.hpp"

bool LoadAssetBundle::IsArchiveOpen(int) const { return false; }

// No archive is open (see IsArchiveOpen), so there is never a set to load.
dw::Routine LoadAssetBundle::LoadDailyTaskSpritesFromBundle(int, std::string, int) { co_return; }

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
      if (s.name == spriteName) {
        onLoadAction(s);
        return;
      }
  onLoadAction(dw::Sprite());
}

// No archive is open, so no controller is found.
void LoadAssetBundle::LoadAnimator(int, const std::string&, const std::function<void(const std::string&)>&) {}

DISHWOLD_COMPONENT(LoadAssetBundle);
