#pragma once
#include <optional>
#include <string>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "telemetry/ANALYTICS_STATE.hpp"

class CustomAnalytics;

// Process-wide state of AnalyticsRequest, with its process-start values.
struct AnalyticsRequestState {
  std::optional<std::string> sessionID;
};

// One pooled request object of the analytics client; it carries one request
// at a time and goes back to its owner's pool at the end of it.
class AnalyticsRequest : public dw::Component {
  static inline AnalyticsRequestState s_;

 public:
  // The session id of a reply header; diagnostics only, never sent.
  static inline std::optional<std::string>& sessionID = s_.sessionID;
  static void ResetStatics() { s_ = AnalyticsRequestState{}; }

  ANALYTICS_STATE state = ANALYTICS_STATE::CREATE_ANALYTICS_PROFILE;

  // Starts sending `jc` to `url`; the object returns to `owner`'s pool when
  // the reply or the failure has been handled.
  void request(const std::string& url, ANALYTICS_STATE _state, const dw::Json& jc, CustomAnalytics* owner);
  // Handles a reply that arrived, whatever its status.
  virtual void responce(const std::string& json);
  bool busy() const { return busy_; }

 protected:
  dw::Routine apiRequest(std::string jsonString, std::string url);

 private:
  // Network errors and replies that do not say "OK".
  void Failed();
  // The session is closed; quits when the close was the quit's.
  void CloseSteps();
  void BackToPool();

  dw::Ref<CustomAnalytics> owner_;
  bool busy_ = false;
};
