#include "map/SubLevelData.hpp"

#include <exception>

#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
void SetShown(const dw::Ref<dw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
const dw::Sprite* At(const std::vector<dw::Sprite>& list, size_t i) { return i < list.size() ? &list[i] : nullptr; }
}  // namespace

void SubLevelData::OnEnable() { Refresh(); }

void SubLevelData::Refresh() {
  if (!GameData::loadedGameData) return;
  try {
    if (levelText) levelText->text(std::to_string(levelNumber + 1));
    levelStatus = GameData::Instance()->GetLevelStatus(levelNumber);
    const bool locked = levelStatus == LEVEL_STATUS::LOCKED;
    if (levelText) levelText->gameObject().SetActive(!locked);
    SetShown(levelLockObject, locked);
    SetShown(SublevelObject, !locked);
    SetLevelData();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}

void SubLevelData::SetLevelData() {
  GameData* game = GameData::Instance();
  const bool levelLocked = levelStatus == LEVEL_STATUS::LOCKED;
  for (size_t i = 0; i < Sublevels.size(); ++i) {
    dw::Image* mark = Sublevels[i].get();
    if (!mark) continue;
    mark->gameObject().SetActive(true);
    const int sub = static_cast<int>(i);
    const dw::Sprite* look = nullptr;
    if (levelLocked || game->GetSubLevelStatus(levelNumber, sub) == LEVEL_STATUS::LOCKED)
      look = At(LockSublevels, i);
    else if (game->GetSubLevelStarCount(levelNumber, sub) != 0)
      look = At(WinSublevels, i);
    else
      look = At(UnLockSublevels, i);
    if (look) mark->sprite(*look);
  }
}

DISHWOLD_COMPONENT(SubLevelData)
    .field("Sublevels", &SubLevelData::Sublevels)
    .field("LockSublevels", &SubLevelData::LockSublevels)
    .field("UnLockSublevels", &SubLevelData::UnLockSublevels)
    .field("WinSublevels", &SubLevelData::WinSublevels)
    .field("levelText", &SubLevelData::levelText)
    .field("levelLockObject", &SubLevelData::levelLockObject)
    .field("SublevelObject", &SubLevelData::SublevelObject);
