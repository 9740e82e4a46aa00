#pragma once
#include <string>

#include "core/Singleton.hpp"

enum class LocalNotificationType : int { NON_REWARDED = 0, SUPPLIES_FULL = 1 };

// The game's local notifications, scheduled by explicit id so that a new
// scheduling replaces the old one.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
 public:
  virtual void RegisterLocalNotification(int delay, std::string messege, std::string title, int id);
  virtual void CancelNotification(int id);

  static std::string getMessegeForNotification(LocalNotificationType type, const std::string& factoryName);
  static std::string getTitleForNotification(LocalNotificationType type);
};
