#pragma once
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/Registry.hpp"

namespace dw {
class Content;
}

// The percentages of a level's first, second and third star.
struct STAR_POSITION_DATA {
  int FirtStarPercentage = 0;
  int SecondStarPercentage = 0;
  int ThirdStarPercentage = 0;
};

// The star rows of one area, one per level.
struct STAR_DATA {
  std::vector<STAR_POSITION_DATA> StarPositionList;
};

namespace dw {
template <>
struct FieldTraits<STAR_POSITION_DATA> {
  static void Read(STAR_POSITION_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("FirtStarPercentage", out.FirtStarPercentage)(
        "SecondStarPercentage", out.SecondStarPercentage)("ThirdStarPercentage", out.ThirdStarPercentage)
        .Finish();
  }
};
template <>
struct FieldTraits<STAR_DATA> {
  static void Read(STAR_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("StarPositionList", out.StarPositionList).Finish();
  }
};
}  // namespace dw

// A small design table beside the recipe table: three star percentages per
// area and level. Nothing in play reads it. Its rows come from the scene or,
// when the scene gives none, from the content's star table. InsertLevel is
// the designers' row mover.
class StarPositionSystem : public Singleton<StarPositionSystem> {
 public:
  static constexpr const char* kFile = "tables/stars.json";

  // Configured.
  std::vector<STAR_DATA> StarList;  // by area index
  bool EnableInsertion = false;
  int InsertAreaId = 0;
  int CopyLevelId = 0;    // the row InsertLevel moves
  int InsertLevelId = 0;  // where it goes: before the row that stands there now

  // Takes the content's table when the scene set no rows.
  void Awake() override;

  // The row of the current area and level; zeros (logged once) when there is none.
  STAR_POSITION_DATA GetStarPositionData() const;
  // Moves row CopyLevelId of area InsertAreaId to stand before the row now at
  // InsertLevelId; only with EnableInsertion and every id in range.
  void InsertLevel();

  // Reads the star table and checks it against the level counts of the
  // areas (one row per level, percentages from 0 to 100 and growing).
  // Throws dw::ContentError naming the file and the entry.
  static std::vector<STAR_DATA> Load(dw::Content& content, const std::vector<size_t>& levelsPerArea);
};
