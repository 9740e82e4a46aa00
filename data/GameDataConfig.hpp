#pragma once
#include <string>
#include <vector>

#include "data/GAME_DATA.hpp"
#include "engine/Content.hpp"
#include "engine/Json.hpp"

// The configured values of the save facade, from the content table: the
// areas a new game creates and the start record (start wallet and booster
// stocks, caps, prices, video values, outfit items, room count). Kept whole
// so that an account reset can build the same new game again.
struct GameDataConfig {
  static constexpr const char* kTable = "tables/GameDataConfig.json";

  // One entry per area, in area order.
  std::vector<int> maxLevels;
  std::vector<int> maxUnlockedLevels;
  std::vector<int> maxUnlockedSubLevels;
  bool AllAreaUnlock = false;
  bool FTUE = true;
  std::string DefaultProfileImage;
  // Package names of the maker's two other games, for the cross-promotion.
  std::string LadlecovePackage;
  std::string TillbrookPackage;
  // No areas and no rooms yet: the start-up adds them.
  GAME_DATA start;

  // Reads and checks the table; throws dw::ContentError naming the file and
  // the entry at the first fault.
  static GameDataConfig Load(dw::Content& content);
  static GameDataConfig FromJson(const dw::Json& node, const std::string& file);
};
