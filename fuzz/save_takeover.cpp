// Taking a save text over never crashes; a text that is refused leaves the
// record as it was, and a text that is taken over reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/GameData.hpp"
#include "engine/Log.hpp"

namespace {

GAME_DATA Configured() {
  GameData facade;
  const int levels[] = {3, 3, 2, 2, 2, 2, 2, 2};
  for (int i = 0; i < 8; ++i) facade.AddArea(i, levels[i], 1, 1);
  GAME_DATA& g = facade.gameData;
  g.MAX_ROOM_COUNT = 3;
  g.avatardata.DressList.resize(3);
  g.avatardata.HairList.resize(3);
  g.avatardata.GoggleList.resize(2);
  g.avatardata.HatList.resize(2);
  g.Init();
  g.InitRoomDecorData();
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dw::Log::SetSink([](dw::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const GAME_DATA kConfigured = Configured();
  static const std::string kConfiguredText = kConfigured.getJsonObject().dump();

  GAME_DATA record = kConfigured;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!record.setJsonObject(text)) {
    if (record.getJsonObject().dump() != kConfiguredText) __builtin_trap();
    return 0;
  }
  const std::string written = record.getJsonObject().dump();
  GAME_DATA again = kConfigured;
  if (!again.setJsonObject(written) || again.getJsonObject().dump() != written) __builtin_trap();
  return 0;
}
