#pragma once
#include <string>

namespace dw {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default
  bool bypassDoNotDisturb = false;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
  int lockScreenVisibility = 0;  // private
};

// Local notifications. A notification with an id replaces an earlier one with
// the same id. Failures throw PlatformError.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Shows the notification `delaySeconds` from now (device local time).
  virtual void Schedule(int id, int delaySeconds, const std::string& title, const std::string& text,
                        const std::string& channelId) = 0;
  // Cancels a scheduled notification, or removes it when already shown.
  virtual void Cancel(int id) = 0;
};

}  // namespace dw
