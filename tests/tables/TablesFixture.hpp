#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/FixturesDir.hpp"
#include "core/Singleton.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "data/ReceipeDeseigner.hpp"
#include "data/UpgradeDeseigner.hpp"
#include "engine/Json.hpp"
#include "support/EngineFixture.hpp"

// A headless engine on the small test content (two areas), with every static
// holder the tables use back at its process-start value.
class TablesFixture : public dwtest::EngineFixture {
 protected:
  void SetUp() override { StartEngine(FixtureContent()); }

  void ResetStatics() override {
    dwtest::EngineFixture::ResetStatics();
    SingletonRegistry::ResetStatics();
    DesignTables::ResetStatics();
  }

  static std::filesystem::path FixtureTables() { return FixtureContent() / "tables"; }

 public:
  // A new game of the given areas (levels per area), every level open, made
  // before the tables are first asked, so their check sees the configuration.
  GameData& NewGame(std::vector<int> levelsPerArea = {3, 2}) {
    GameData& g = *GameData::Instance();
    g.maxLevels = levelsPerArea;
    for (size_t a = 0; a < levelsPerArea.size(); ++a)
      g.AddArea(static_cast<int>(a), levelsPerArea[a], levelsPerArea[a], 3);
    return g;
  }
  AREA_LEVEL_DATA& Area(int area) {
    return GameData::Instance()->gameData.areas[static_cast<size_t>(area)].base();
  }
  SUB_LEVEL_INFO& Sub(int area, int level, int sub) {
    return Area(area).levelInfo[static_cast<size_t>(level)].subLevelInfo[static_cast<size_t>(sub)];
  }
  template <class Record>
  Record& RecordOf(int area) {
    return *GameData::Instance()->gameData.areas[static_cast<size_t>(area)].As<Record>();
  }
  // The current area, level and sub-level, through the level table.
  void Position(int area, int level, int sub) {
    levels().AreaIndex(area);
    levels().LevelIndex(level);
    levels().SubLevelIndex(sub);
  }

  ReceipeDeseigner& recipes() { return *ReceipeDeseigner::Instance(); }
  UpgradeDeseigner& upgrades() { return *UpgradeDeseigner::Instance(); }
  LevelDesigner& levels() { return *LevelDesigner::Instance(); }
};

// A scratch copy of the test content's tables that a test may break.
class ContentCopy {
 public:
  ContentCopy() {
    std::filesystem::copy(TablesFixture_Tables(), dir_.path() / "tables",
                          std::filesystem::copy_options::recursive);
  }
  const std::filesystem::path& root() const { return dir_.path(); }

  // Reads a table file, lets the test change it, writes it back.
  void Edit(const std::string& relative, const std::function<void(dw::Json&)>& change) {
    auto path = dir_.path() / relative;
    dw::Json j;
    {
      std::ifstream in(path);
      j = dw::Json::parse(in);
    }
    change(j);
    std::ofstream out(path, std::ios::trunc);
    out << j.dump(1);
  }
  void Remove(const std::string& relative) { std::filesystem::remove(dir_.path() / relative); }
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream out(dir_.path() / relative, std::ios::trunc);
    out << text;
  }

 private:
  static std::filesystem::path TablesFixture_Tables() {
    return dwtest::FixturesDir() / "content" / "tables";
  }
  dwtest::TempDir dir_;
};
