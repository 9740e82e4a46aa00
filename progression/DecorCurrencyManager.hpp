#pragma once
#include "progression/DecorCurrencyLitsner.hpp"

// The game's side of the room listener: the wallet and save of GameData, the
// advertising manager's rewarded videos and the way back to the map. The
// save facade makes one at start-up; it lives for the whole process.
class DecorCurrencyManager : public DecorCurrencyLitsner {
 public:
  void OnDecorSceneClose() override;
  void saveDecorData(int roomId, const dw::Json& data) override;
  double GetCurrencyValue(UNLOCK_TYPE type) override;
  bool isVideoAdAvailable() override;
  double subCurrencyValue(UNLOCK_TYPE type, int64_t amount) override;
  double addCurrencyValue(UNLOCK_TYPE type, int64_t amount) override;
  bool watchVideo() override;

  // The advertising manager's report on a room-unlock video.
  void OnWatchVideoComplete(bool completed);
};
