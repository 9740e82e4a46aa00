#pragma once

// The settings panel; what the login tells it.
class SettingManager {
 public:
  // Cleared when a new profile picture arrives, so an open panel shows the new picture and name.
  static inline bool ResetFaceBook = false;
  static void ResetStatics() { ResetFaceBook = false; }
};
