/*
 * Keeps a single callback slot for rewarded videos: registering replaces the earlier callback,
 * removal needs an equal one, and reporting a result leaves the slot filled.
 */
#include "progression/DecorCurrencyLitsner.hpp"

#include <utility>

void DecorCurrencyLitsner::addVideoWatchCompleteCallbackDelegate(VideoWatchComplete callback) {
  videoCompleted = std::move(callback);
}

void DecorCurrencyLitsner::removeListner(const VideoWatchComplete& callback) {
  if (videoCompleted && videoCompleted == callback) videoCompleted = VideoWatchComplete();
}

void DecorCurrencyLitsner::callVideoComplete(bool completed) {
  if (!videoCompleted) return;
  // A copy: the callback may unregister itself while it runs.
  VideoWatchComplete call = videoCompleted;
  call(completed);
}
