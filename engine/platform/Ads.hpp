#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dw {

enum class AdFormat : int { Interstitial = 0, Rewarded = 1 };

// One loaded advertisement. Its events run on the main thread.
class Ad {
 public:
  struct Events {
    std::function<void()> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;  // full-screen content opened
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToOpen;
  };

  Ad(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}
  virtual ~Ad() = default;
  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }

  Events events;
  virtual bool CanShow() const = 0;
  // Full screen; for a rewarded ad `earned` runs when the viewer has earned
  // the reward (before `closed`).
  virtual void Show(std::function<void()> earned = {}) = 0;
  virtual void Destroy() = 0;

 private:
  AdFormat format_;
  std::string unitId_;
};

// The user-consent flow of the advertising network.
class AdConsent {
 public:
  virtual ~AdConsent() = default;
  virtual bool CanRequestAds() const = 0;
  // `done` gets an empty text once consent is gathered, else the error.
  virtual void GatherConsent(std::function<void(const std::string& error)> done) = 0;
  virtual std::string ConsentStatus() const = 0;
};

// What is on screen while an advertisement shows.
struct ShowingAd {
  AdFormat format;
  std::string unitId;
  double secondsLeft;
};

// The advertising network. Callbacks run on the main thread.
class Ads {
 public:
  using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

  virtual ~Ads() = default;
  virtual AdConsent& consent() = 0;
  // Pause the application while an ad covers the screen; raise ad events on the main thread.
  virtual void Configure(bool pauseAppWhileFullScreen, bool eventsOnMainThread) = 0;
  // `done` gets the initialisation status, or nothing when it failed.
  virtual void Initialize(std::function<void(std::optional<std::string> status)> done) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, Loaded done) = 0;
  virtual bool isShowing() const = 0;
  virtual std::optional<ShowingAd> showing() const = 0;
  // The viewer closes the ad before its end (a rewarded ad then earns nothing).
  virtual void CloseShowing() = 0;
  // Driven by the engine once a frame with the unscaled frame time.
  virtual void Tick(double /*unscaledDt*/) {}
};

}  // namespace dw
