#include <filesystem>
#include <string>

#include "core/ZipUtil.hpp"
#include "data/GameData.hpp"
#include "data/GameDataInternal.hpp"
#include "data/SaveFiles.hpp"
#include "data/SaveText.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"
#include "online/AccountMerge.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/HttpRequestHandler.hpp"

using gamedata_detail::Guarded;
using save_files::Move;

namespace fs = std::filesystem;

namespace {

// A save is a few KiB; anything far larger is not one of ours.
constexpr uint64_t kMaxSaveFileBytes = uint64_t{16} << 20;

}  // namespace

void GameData::saveData() {
  if (!AllowDataSaving) return;
  Guarded([&] {
    const std::string text = SaveText(gameData);
    dw::Log::Info("Saved Data " + text);
    const std::string encoded = ZipUtil::CompressToString(text);

    // A file in place that was read cleanly, or written here, is the last good
    // save: it becomes the backup. Should the new file not be written, the
    // backup is still there to load. Any other file in place (a damaged save
    // that could not be set aside) is replaced and never becomes the backup,
    // which may be the only good copy left.
    const std::string backup = dataPath + kBackupSuffix;
    std::string error;
    std::error_code ec;
    if (fs::exists(dataPath, ec)) {
      if (!saveInPlaceIsGood_)
        dw::Log::Warning("Save file " + dataPath + " was not read cleanly; it is replaced, the backup is kept");
      else if (Move(dataPath, backup, &error))
        saveInPlaceIsGood_ = false;  // nothing in place until the write below
      else
        dw::Log::Error("Caught Exception :" + error);
    }
    if (!dw::WriteFileAtomic(dataPath, encoded, &error)) throw std::runtime_error(error);
    saveInPlaceIsGood_ = true;

    if (FacebookEnable && FacebookLoginScript::IsFBLogin()) {
      // Mid-merge the cloud copy may belong to the other account: it waits.
      if (AccountMerge::UploadsHeld()) {
        AccountMerge::NoteHeldUpload();
        dw::Log::Info("Account merge under way: the save is not uploaded");
        return;
      }
      HttpRequestHandler* backend = Singleton<HttpRequestHandler>::Instance();
      backend->addHttpRequest(VEXEL_HTTP_STATE::STORE_DATA_API, nullptr, "", nullptr);
      backend->addHttpRequest(VEXEL_HTTP_STATE::UPDATE_PROFILE_GAMEDATA, nullptr, "", nullptr);
    }
  });
}

bool GameData::TakeOver(const std::string& path, std::string* why) {
  const std::optional<std::string> text = save_files::ReadCompressed(path, kMaxSaveFileBytes, "save", why);
  if (!text) return false;
  // The record takes the text over whole or not at all.
  if (!gameData.setJsonObject(*text)) {
    *why = "its JSON could not be taken over";
    return false;
  }
  return true;
}

bool GameData::loadData() {
  bool loaded = false;
  Guarded([&] {
    const std::string backup = dataPath + kBackupSuffix;
    std::error_code ec;
    const bool haveSave = fs::exists(dataPath, ec);
    const bool haveBackup = fs::exists(backup, ec);
    if (!haveSave && !haveBackup) return;  // a first start

    std::string why;
    if (haveSave) {
      if (TakeOver(dataPath, &why)) {
        saveInPlaceIsGood_ = true;
        loaded = true;
        return;
      }
      // Never replaced by a new game: kept aside for a look later.
      const std::string damaged = dataPath + kDamagedSuffix;
      std::string error;
      if (Move(dataPath, damaged, &error))
        dw::Log::Error("Save file " + dataPath + " cannot be read (" + why + "); set aside as " + damaged);
      else
        dw::Log::Error("Save file " + dataPath + " cannot be read (" + why + ") nor set aside: " + error);
    } else {
      dw::Log::Warning("No save file " + dataPath + "; the last save was interrupted, taking its backup");
    }

    if (haveBackup) {
      if (TakeOver(backup, &why)) {
        dw::Log::Warning("Game restored from the backup " + backup);
        loaded = true;
        return;
      }
      const std::string damaged = backup + kDamagedSuffix;
      std::string error;
      if (!Move(backup, damaged, &error)) dw::Log::Error(error);
      dw::Log::Error("Backup " + backup + " cannot be read either (" + why + ")");
    }
    dw::Log::Error("No readable save: a new game starts");
  });
  return loaded;
}
