#pragma once
#include <memory>
#include <string>

#include "engine/platform/RecordFile.hpp"

// The player's identity on the game-services backend, kept in
// "PlayerProfile.txt" in the data folder. Profiles come only from
// getInstance and setDefault.
class PlayerProfile {
 public:
  static constexpr const char* kFileName = "PlayerProfile.txt";
  static constexpr const char* kBackupSuffix = ".bak";
  // A file that cannot be read is kept under this suffix, never overwritten.
  static constexpr const char* kDamagedSuffix = ".bad";
  static constexpr const char* kRecordType = "PlayerProfile";
  static constexpr uint32_t kRecordVersion = 1;

  // The one profile (none until first use) and the file's full path.
  static inline std::unique_ptr<PlayerProfile> instance;
  static inline std::string fileName;
  static void ResetStatics() {
    instance.reset();
    fileName.clear();
  }

  // Loads the profile on first use and returns it; never null.
  static PlayerProfile* getInstance();
  // Loads the profile once per run: the file, else its backup when the file
  // is damaged, else a default profile.
  static void loadData();
  // Writes this profile, keeping the file it replaces as the backup. Throws
  // dw::RecordError when the file cannot be written.
  void saveData();
  // Deletes the file and its backup and starts again from a default profile.
  void setDefault();
  // A server user id is known.
  bool isUserPresent() const { return !userid.empty() && userid != "-1"; }

  dw::Record ToRecord() const;
  // Fields the record lacks keep their defaults; a field of another kind is a dw::RecordError.
  static PlayerProfile FromRecord(const dw::Record& record);

  int dataGlobalVersion = 0;
  std::string fbid;
  std::string apple_id;
  std::string userid = "-1";
  std::string secretKeyForDataDeletion = "-1";
  std::string mode = "Guest";
  int area = 0;
  int key = 0;
  int level = 0;
  int subLevel = 0;

  int DataGlobalVersion() const { return dataGlobalVersion; }
  void DataGlobalVersion(int v) { dataGlobalVersion = v; }
  const std::string& Fbid() const { return fbid; }
  void Fbid(std::string v) { fbid = std::move(v); }
  const std::string& Apple_id() const { return apple_id; }
  void Apple_id(std::string v) { apple_id = std::move(v); }
  const std::string& UserID() const { return userid; }
  void UserID(std::string v) { userid = std::move(v); }
  const std::string& SecretKeyDataDeletion() const { return secretKeyForDataDeletion; }
  void SecretKeyDataDeletion(std::string v) { secretKeyForDataDeletion = std::move(v); }
  const std::string& Mode() const { return mode; }
  void Mode(std::string v) { mode = std::move(v); }
  int Area() const { return area; }
  void Area(int v) { area = v; }
  int Key() const { return key; }
  void Key(int v) { key = v; }
  int Level() const { return level; }
  void Level(int v) { level = v; }
  int SubLevel() const { return subLevel; }
  void SubLevel(int v) { subLevel = v; }

 private:
  PlayerProfile() = default;
  static std::string FilePath();
};
