/*
 * Schedules and cancels the player's local notifications through the platform's notification
 * service, under a choice kept in the preferences. Start reads that choice, registers the channel
 * and then books the reminder with id 0; later scheduling by other code goes through
 * RegisterLocalNotification, which asks the choice first. Cancelling does not ask it, so switching
 * off can still clear what was booked earlier. Exceptions from the service end as warnings in the
 * log and do not reach the caller.
 */
#include "online/LocalNotificationManager.hpp"

#include <exception>

#include "core/VexelConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Registry.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "engine/platform/Preferences.hpp"

namespace {
dw::Notifications& Service() { return dw::Engine::Current().Module<dw::PlatformModule>().notifications(); }
}  // namespace

// With no stored value the default 1 counts as on. A stored value other than 1 counts as off.
void LocalNotificationManager::ReadChoice() {
  notificationOn = dw::PlayerPrefs::GetInt(kPreferenceKey, 1) == 1;
  choiceRead_ = true;
}

bool LocalNotificationManager::Notification() {
  if (!choiceRead_) ReadChoice();
  return notificationOn;
}

// Marking the choice as read keeps the getter from replacing this value with the stored one. Start
// reads the store regardless.
void LocalNotificationManager::Notification(bool value) {
  choiceRead_ = true;
  notificationOn = value;
}

// The channel comes first because Schedule names it by ChannelId. If its registration throws, the
// reminder is skipped as well.
void LocalNotificationManager::Start() {
  try {
    ReadChoice();
    dw::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = "Generic notifications";
    Service().RegisterChannel(channel);
    dw::Log::Info("Local Notification Registered");
    if (notificationOn) {
      CancelNotification(0);
      RegisterLocalNotification(DAY_IN_SECONDS,
                                getMessegeForNotification(LocalNotificationType::NON_REWARDED, ""),
                                getTitleForNotification(LocalNotificationType::NON_REWARDED), 0);
    }
  } catch (const std::exception& e) {
    dw::Log::Warning(e.what());
  }
}

// Goes through the getter, not the bare field, so a call made before Start still sees the stored
// choice.
void LocalNotificationManager::RegisterLocalNotification(int delay, std::string messege, std::string title, int id) {
  if (!Notification()) {
    dw::Log::Info("Notification " + std::to_string(id) + " not registered: notifications are switched off");
    return;
  }
  dw::Log::Info(std::to_string(id) + " Notification Register After " + std::to_string(delay));
  try {
    Service().Schedule(id, delay, title, messege, ChannelId);
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Notification register Ecception : ") + e.what());
  }
}

void LocalNotificationManager::CancelNotification(int id) {
  dw::Log::Info(std::to_string(id) + "Notification Cancelled");
  try {
    Service().Cancel(id);
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Notification canceled Ecception : ") + e.what());
  }
}

std::string LocalNotificationManager::getMessegeForNotification(LocalNotificationType type, const std::string&) {
  switch (type) {
    case LocalNotificationType::SUPPLIES_FULL:
      return "Come back! Your supplies are full";
    case LocalNotificationType::NON_REWARDED: {
      const auto& texts = VexelConstant::NON_REWARD_BASED_ALERTS_TEXT;
      return texts[dw::Random::Range(0, static_cast<int>(texts.size()))];
    }
    default:
      return "Your Cafe is flooding with customers, come back to attend them.";
  }
}

std::string LocalNotificationManager::getTitleForNotification(LocalNotificationType) { return "Dishwold"; }

// The old state is taken through the getter first, as the field alone may still hold its default.
void LocalNotificationManager::toggleNotification() {
  const bool wasOn = Notification();
  notificationOn = !wasOn;
  if (wasOn) {
    CancelNotification(0);
    CancelNotification(1);
    dw::PlayerPrefs::SetInt(kPreferenceKey, 0);
  } else {
    dw::PlayerPrefs::SetInt(kPreferenceKey, 1);
  }
  dw::PlayerPrefs::Save();
}

void LocalNotificationManager::CancelAllNotification() {
  CancelNotification(0);
  CancelNotification(1);
}

DISHWOLD_COMPONENT(LocalNotificationManager);
