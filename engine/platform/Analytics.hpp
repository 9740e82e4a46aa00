/*
 * Declares the interfaces through which the engine reports events, reads remote settings and
 * tracks installs; implementations derive from them. EngineAnalytics takes typed values, while the
 * LogEvent calls of the other two take text, so numbers must be turned into text by the caller.
 * The remote calls give their results through callbacks, and lastFetchStatus can be asked at other
 * times.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dw {

using AnalyticsValue = std::variant<bool, int32_t, int64_t, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
using AnalyticsTextParams = std::vector<std::pair<std::string, std::string>>;

// The engine's own analytics service: custom events with typed values.
class EngineAnalytics {
 public:
  virtual ~EngineAnalytics() = default;
  virtual void CustomEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

enum class RemoteFetchOutcome : int { Completed = 0, Failed, Cancelled };
// Pending has no counterpart among the outcomes above, which are handed over once a fetch has
// ended.
enum class RemoteFetchStatus : int { Success = 0, Failure, Pending };

// The analytics SDK with its remote configuration. Callbacks run on the main thread.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsTextParams& params = {}) = 0;
  virtual void SetRemoteDefaults(const AnalyticsParams& defaults, std::function<void()> done) = 0;
  virtual void FetchRemote(double cacheSeconds, std::function<void(RemoteFetchOutcome)> done) = 0;
  virtual RemoteFetchStatus lastFetchStatus() const = 0;
  virtual void ActivateRemote(std::function<void(bool changed)> done) = 0;
  // The plain bool gives no sign of whether the key was known.
  virtual bool RemoteBool(const std::string& key) const = 0;
};

// The install-attribution SDK.
class Attribution {
 public:
  using ConversionData = std::map<std::string, std::string>;
  virtual ~Attribution() = default;
  // `onConversionData` may be empty: no listener.
  virtual void Init(const std::string& devKey, const std::string& appId, bool debug,
                    std::function<void(const ConversionData&)> onConversionData) = 0;
  virtual void Start() = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsTextParams& params) = 0;
};

}  // namespace dw
