/*
 * Keeps copies of the player's local files under the data folder, one subfolder for each occasion.
 * Before a server wipe the files are copied from disk into a staging folder that then replaces the
 * last copy; before a cloud save the caller hands over the encoded save, which is written
 * directly. Both report failure by logging it and returning false.
 */
#include "online/LocalDataBackup.hpp"

#include <system_error>
#include <vector>

#include "data/GameData.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"
#include "online/PlayerProfile.hpp"

namespace fs = std::filesystem;

namespace {

// Larger than any file of ours.
constexpr uint64_t kMaxCopiedBytes = uint64_t{64} << 20;

// Owner-only: the profile holds the account's data-deletion key.
bool Write(const fs::path& file, const std::string& bytes, std::string* error) {
  dw::WriteOptions options;
  options.ownerOnly = true;
  return dw::WriteFileAtomic(file, bytes, error, options);
}

// Judges by the error code, since create_directories also returns false when the folder already
// exists.
bool MakeFolder(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) *error = "cannot create " + folder.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

fs::path LocalDataBackup::Folder(const char* name) {
  dw::Engine* engine = dw::Engine::CurrentOrNull();
  // With no engine the path is relative, so it resolves against the working directory.
  return (engine ? engine->dataDir() : fs::path()) / kFolder / name;
}

bool LocalDataBackup::BeforeServerWipe() {
  const fs::path folder = Folder(kBeforeServerWipe);
  // Two steps up undo the two parts Folder appended, giving the data folder itself.
  const fs::path data = folder.parent_path().parent_path();
  fs::path building = folder;
  building += ".new";
  std::string error;
  std::error_code ec;
  // The copy is made beside the last one and takes its place only when whole.
  bool ok = dw::RemoveTree(building, &error) && MakeFolder(building, &error);
  // With the copies the files keep of their last version: the welcome that
  // reported the deletion has already written the profile once.
  std::vector<std::string> names;
  for (const char* name : {GameData::kSaveFileName, kDailyTaskFileName, PlayerProfile::kFileName}) {
    names.emplace_back(name);
    names.push_back(std::string(name) + GameData::kBackupSuffix);
  }
  for (const std::string& name : names) {
    if (!ok) break;
    const fs::path from = data / name;
    // A file that does not exist is skipped and does not fail the backup; one that exists but
    // cannot be read does.
    if (!fs::exists(from, ec)) continue;
    std::optional<std::string> bytes = dw::ReadFileBytes(from, &error, kMaxCopiedBytes);
    ok = bytes && Write(building / name, *bytes, &error);
  }
  // The last copy has to go first, because a rename cannot replace a folder that still has files
  // in it.
  if (ok) ok = dw::RemoveTree(folder, &error);
  if (ok) {
    fs::rename(building, folder, ec);
    if (ec) {
      error = "cannot move " + building.string() + " to " + folder.string() + ": " + ec.message();
      ok = false;
    }
  }
  if (!ok) {
    dw::Log::Error("Caught Exception :the local data could not be backed up before the wipe: " + error);
    // A cleanup error is dropped, as the cause is already logged and the result is false either
    // way.
    std::string ignored;
    dw::RemoveTree(building, &ignored);
    return false;
  }
  dw::Log::Info("Local data backed up in " + folder.string() + " before the wipe");
  return true;
}

bool LocalDataBackup::BeforeCloudSave(const std::string& encodedSave) {
  const fs::path folder = Folder(kBeforeCloudSave);
  std::string error;
  if (!MakeFolder(folder, &error) || !Write(folder / GameData::kSaveFileName, encodedSave, &error)) {
    dw::Log::Error("Caught Exception :the local save could not be backed up before the cloud save: " + error);
    return false;
  }
  dw::Log::Info("Local save backed up in " + folder.string() + " before the cloud save");
  return true;
}
