#pragma once
#include <functional>
#include <string>

namespace dw {

struct AdvertisingIdInfo {
  std::string id;
  bool trackingLimited = true;
  std::string error;
};

// Facts and operations of the device.
class Device {
 public:
  virtual ~Device() = default;
  // Answered on the main thread, never inside the call.
  virtual void RequestAdvertisingId(std::function<void(const AdvertisingIdInfo&)> done) = 0;
  virtual std::string DeviceId() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual bool IsPackageInstalled(const std::string& package) const = 0;
  // Opens a store page or a link; false when it cannot be opened.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void Share(const std::string& title, const std::string& text) = 0;
  virtual void Quit(int status = 0) = 0;
  virtual void KeepScreenOn(bool on) = 0;
};

}  // namespace dw
