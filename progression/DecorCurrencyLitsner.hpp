#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// The one way the decoration rooms reach the rest of the game: balances,
// rewarded videos, saving the room JSON and leaving the room.
class DecorCurrencyLitsner {
 public:
  // Told when a rewarded video ends: true when it was watched to its reward.
  // Two callbacks are the same when they name the same object and operation.
  // A callback bound to a component that is gone does nothing.
  class VideoWatchComplete {
   public:
    VideoWatchComplete() = default;
    template <class C>
    static VideoWatchComplete Bind(C* object, void (C::*operation)(bool)) {
      VideoWatchComplete v;
      v.target_ = object;
      v.type_ = std::type_index(typeid(C));
      v.operation_.resize(sizeof operation);
      std::memcpy(v.operation_.data(), &operation, sizeof operation);
      if constexpr (std::is_base_of_v<dw::Component, C>) {
        dw::Ref<C> ref(object);
        v.call_ = [ref, operation](bool completed) {
          if (C* live = ref.get()) (live->*operation)(completed);
        };
      } else {
        v.call_ = [object, operation](bool completed) { (object->*operation)(completed); };
      }
      return v;
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const VideoWatchComplete& o) const {
      return target_ == o.target_ && type_ == o.type_ && operation_ == o.operation_;
    }
    void operator()(bool completed) const {
      if (call_) call_(completed);
    }

   private:
    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    std::vector<unsigned char> operation_;
    std::function<void(bool)> call_;
  };

  virtual ~DecorCurrencyLitsner() = default;

  // The registered callback of the current rewarded video, if any.
  VideoWatchComplete videoCompleted;

  // In the order of their virtual slots.
  virtual void OnDecorSceneClose() = 0;
  virtual void saveDecorData(int roomId, const dw::Json& data) = 0;
  virtual double GetCurrencyValue(UNLOCK_TYPE type) = 0;
  virtual bool isVideoAdAvailable() = 0;
  virtual double subCurrencyValue(UNLOCK_TYPE type, int64_t amount) = 0;
  virtual double addCurrencyValue(UNLOCK_TYPE type, int64_t amount) = 0;
  virtual bool watchVideo() = 0;

  void addVideoWatchCompleteCallbackDelegate(VideoWatchComplete callback);
  // Unregisters the callback when it is the one registered.
  void removeListner(const VideoWatchComplete& callback);
  // Tells the registered callback, if any.
  void callVideoComplete(bool completed);
};
