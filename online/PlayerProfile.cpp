/*
 * Keeps the player's backend identity in one shared object and moves it to and from a record file
 * with a backup beside it. getInstance loads it on first use through loadData, and callers change
 * the fields in memory, which reach the disk only with saveData. A damaged file is renamed out of
 * the way before the backup is tried. setDefault removes both files and resets the shared profile.
 */
#include "online/PlayerProfile.hpp"

#include <filesystem>

#include "core/Singleton.hpp"
#include "economy/RewardManager.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/platform/Files.hpp"

namespace fs = std::filesystem;

namespace {

// A profile is a few hundred bytes.
constexpr uint64_t kMaxProfileBytes = uint64_t{1} << 20;

// symlink_status does not follow links, so a link whose target is gone still counts as existing
// and can be removed.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

void Remove(const std::string& path) {
  std::error_code ec;
  if (fs::remove(path, ec)) dw::Log::Info("Deleted " + path);
  if (ec) dw::Log::Error("Caught Exception :cannot delete " + path + ": " + ec.message());
}

// Keeps an unreadable file for a look later instead of losing it.
void SetAside(const std::string& path, const std::string& why) {
  // Moving the file away also keeps a later saveData from writing over it.
  const std::string damaged = path + PlayerProfile::kDamagedSuffix;
  std::error_code ec;
  fs::rename(path, damaged, ec);
  if (ec)
    dw::Log::Error("Player profile " + path + " cannot be read (" + why + ") nor set aside: " + ec.message());
  else
    dw::Log::Error("Player profile " + path + " cannot be read (" + why + "); set aside as " + damaged);
}

// Null means there was no record to read, while an exception means it was unreadable. loadData
// tries the backup only for the exception.
std::unique_ptr<PlayerProfile> Read(const std::string& path) {
  auto record = dw::ReadRecordFile(path, PlayerProfile::kRecordType);
  if (!record) return nullptr;
  return std::make_unique<PlayerProfile>(PlayerProfile::FromRecord(*record));
}

// Failure is thrown as a RecordError. saveData catches it for the backup but lets it through for
// the profile itself.
void WriteOwnerOnly(const std::string& path, std::string_view bytes) {
  std::string error;
  dw::WriteOptions options;
  options.ownerOnly = true;  // it holds the account's data-deletion key
  if (!dw::WriteFileAtomic(path, bytes, &error, options)) throw dw::RecordError(error);
}

}  // namespace

// Without a running engine the path is the bare file name, relative to the working directory.
std::string PlayerProfile::FilePath() {
  dw::Engine* engine = dw::Engine::CurrentOrNull();
  fs::path dir = engine ? engine->dataDir() : fs::path();
  return (dir / kFileName).string();
}

PlayerProfile* PlayerProfile::getInstance() {
  loadData();
  return instance.get();
}

// Returns at once when a profile is in memory, so changes not yet saved are not lost to a second
// load. The CLEAR_DATA removal must precede the reading, or the old account would be loaded again.
void PlayerProfile::loadData() {
  if (instance) return;
  fileName = FilePath();
  const std::string backup = fileName + kBackupSuffix;
  if (dw::Engine::CurrentOrNull()) {
    RewardManager* rewards = Singleton<RewardManager>::Instance();
    if (rewards && rewards->CLEAR_DATA) {
      if (Exists(fileName)) Remove(fileName);
      if (Exists(backup)) Remove(backup);
    }
  }

  std::unique_ptr<PlayerProfile> loaded;
  try {
    loaded = Read(fileName);
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
    SetAside(fileName, e.what());
    try {
      loaded = Read(backup);
      if (loaded) dw::Log::Warning("Player profile restored from the backup " + backup);
    } catch (const std::exception& b) {
      dw::Log::Error(std::string("Caught Exception :") + b.what());
      SetAside(backup, b.what());
    }
    if (!loaded) dw::Log::Error("No readable player profile: a new one starts");
  }
  // The default constructor is private, so make_unique cannot build the default profile and a
  // plain new is used here.
  instance = loaded ? std::move(loaded) : std::unique_ptr<PlayerProfile>(new PlayerProfile());
}

// The backup is written before the new content, while the old bytes are still in place. A failed
// backup is logged and the save goes on.
void PlayerProfile::saveData() {
  fileName = FilePath();
  // The file in place becomes the backup, when it is one of ours.
  if (Exists(fileName)) {
    std::string error;
    if (auto bytes = dw::ReadFileBytes(fileName, &error, kMaxProfileBytes)) {
      bool ours = false;
      try {
        // Only bytes that decode as a profile record may replace the backup; a damaged file would
        // otherwise push out a good copy.
        ours = dw::Record::Decode(*bytes).type() == kRecordType;
      } catch (const dw::RecordError&) {
      }
      if (ours) {
        try {
          WriteOwnerOnly(fileName + kBackupSuffix, *bytes);
        } catch (const dw::RecordError& e) {
          dw::Log::Error(std::string("Player profile backup not written: ") + e.what());
        }
      }
    }
  }
  WriteOwnerOnly(fileName, ToRecord().Encode());
}

void PlayerProfile::setDefault() {
  fileName = FilePath();
  const std::string backup = fileName + kBackupSuffix;
  if (Exists(fileName)) Remove(fileName);
  // The backup names the old account too.
  if (Exists(backup)) Remove(backup);
  *this = PlayerProfile();
  // When called on the shared profile, the assignment above has reset it in place and pointers
  // from getInstance stay valid. Called on another object, the shared one is replaced and such
  // pointers dangle.
  if (instance.get() != this) instance.reset(new PlayerProfile());
}

// The field names must match those in FromRecord: a name changed on one side reads back as its
// default without an error.
dw::Record PlayerProfile::ToRecord() const {
  dw::Record r(kRecordType, kRecordVersion);
  r.SetInt("dataGlobalVersion", dataGlobalVersion)
      .SetString("fbid", fbid)
      .SetString("apple_id", apple_id)
      .SetString("userid", userid)
      .SetString("secretKeyForDataDeletion", secretKeyForDataDeletion)
      .SetString("mode", mode)
      .SetInt("area", area)
      .SetInt("key", key)
      .SetInt("level", level)
      .SetInt("subLevel", subLevel);
  return r;
}

PlayerProfile PlayerProfile::FromRecord(const dw::Record& r) {
  PlayerProfile p;
  auto text = [&](const char* name, std::string& out) {
    if (r.Has(name)) out = r.GetString(name);
  };
  auto number = [&](const char* name, int& out) {
    if (r.Has(name)) out = r.GetInt(name);
  };
  number("dataGlobalVersion", p.dataGlobalVersion);
  text("fbid", p.fbid);
  text("apple_id", p.apple_id);
  text("userid", p.userid);
  text("secretKeyForDataDeletion", p.secretKeyForDataDeletion);
  text("mode", p.mode);
  number("area", p.area);
  number("key", p.key);
  number("level", p.level);
  number("subLevel", p.subLevel);
  return p;
}
