#pragma once
#include <string>

#include "core/Singleton.hpp"

enum class LocalNotificationType : int { NON_REWARDED = 0, SUPPLIES_FULL = 1 };

// The game's local notifications, scheduled by explicit id so that a new
// scheduling replaces the old one: id 0 reminds the player a day after the
// last start, id 1 tells that the supplies are full again.
class LocalNotificationManager : public Singleton<LocalNotificationManager> {
 public:
  static constexpr int DAY_IN_SECONDS = 86400;
  static constexpr const char* ChannelId = "Brothmere_game_channel";
  static constexpr const char* ChannelName = "Brothmere Game Channel";
  static constexpr const char* kPreferenceKey = "Notification";

  // Registers the channel and moves the reminder to a day from now.
  void Start() override;

  // Nothing is scheduled while the player has switched notifications off.
  virtual void RegisterLocalNotification(int delay, std::string messege, std::string title, int id);
  virtual void CancelNotification(int id);

  static std::string getMessegeForNotification(LocalNotificationType type, const std::string& factoryName);
  static std::string getTitleForNotification(LocalNotificationType type);

  // Off cancels both notifications; on schedules nothing before the next start.
  void toggleNotification();
  void CancelAllNotification();

  // The wish in memory, not stored.
  bool Notification();
  void Notification(bool value);

 private:
  // The stored choice, read once before the first scheduling (the countdown
  // engine may schedule before this manager starts).
  void ReadChoice();
  bool notificationOn = true;
  bool choiceRead_ = false;
};
