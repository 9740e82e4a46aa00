#include "online/LocalNotificationManager.hpp"

#include "core/VexelConstant.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

void LocalNotificationManager::RegisterLocalNotification(int delay, std::string messege, std::string title, int id) {
  dw::Log::Info("Notification " + std::to_string(id) + " in " + std::to_string(delay) + " s: " + title + " - " +
                messege);
}

void LocalNotificationManager::CancelNotification(int id) {
  dw::Log::Info(std::to_string(id) + "Notification Cancelled");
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

DISHWOLD_COMPONENT(LocalNotificationManager);
