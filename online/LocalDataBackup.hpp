#pragma once
#include <filesystem>
#include <string>

// Copies of the player's local files, kept before the backend's word replaces
// them: one folder before a wipe the server asked for, one before a cloud
// save takes the local save's place. Each is replaced only by the next copy
// of its kind.
class LocalDataBackup {
 public:
  static constexpr const char* kFolder = "Backups";
  static constexpr const char* kBeforeServerWipe = "BeforeServerWipe";
  static constexpr const char* kBeforeCloudSave = "BeforeCloudSave";
  static constexpr const char* kDailyTaskFileName = "DishwoldDailyTask.json";

  // The save file, the daily-task file and the player profile, each with its
  // ".bak" copy (those that exist), into the wipe folder, which is replaced whole. The start pop-up
  // wipes a deleted account only when this answers true; false (logged) when
  // the copy could not be made whole, and the last folder is then kept.
  static bool BeforeServerWipe();
  // The local save, in its file form, into the cloud-save folder. False
  // (logged) when it could not be written: the cloud save is then not taken.
  static bool BeforeCloudSave(const std::string& encodedSave);

  static std::filesystem::path Folder(const char* name);
};
