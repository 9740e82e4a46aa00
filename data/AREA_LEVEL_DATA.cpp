/*
 * Converts an area's progress to JSON and back through three nested records: an area holds levels,
 * a level holds sub-levels. Writing calls getJsonObject down the chain and builds a new tree.
 * Reading starts at setJsonObject, which parses the text, or at setJsonNode, and overwrites the
 * existing records in place through ReadEntries. The level list must therefore already have its
 * proper length before reading, as the JSON never changes it.
 */
#include "data/AREA_LEVEL_DATA.hpp"

#include <algorithm>
#include <cstdint>

#include "data/SaveJson.hpp"

namespace {

// Clamps before the cast, so the result is one of the four named states: a stored 7 becomes
// GOING_TO_UNLOCKED, an absent member LOCKED.
LEVEL_STATUS ReadStatus(const dw::Json& node, const char* key) {
  int v = savejson::Clamp(savejson::Int(node, key), static_cast<int>(LEVEL_STATUS::LOCKED),
                          static_cast<int>(LEVEL_STATUS::GOING_TO_UNLOCKED), key);
  return static_cast<LEVEL_STATUS>(v);
}

// Element k of a present, non-empty array goes into entry k; entries beyond
// the array keep their values, elements beyond the entries are ignored.
template <class Entries>
void ReadEntries(Entries& entries, const dw::Json& node, const char* key) {
  const dw::Json& array = savejson::Array(node, key);
  // With 3 entries and an array of 5, elements 0 to 2 are read; with an array of 2, entry 2 stays
  // as it was.
  size_t n = std::min(array.size(), entries.size());
  for (size_t k = 0; k < n; ++k) entries[k].setJsonNode(savejson::ObjectElement(array[k], key));
}

}  // namespace

// --- SUB_LEVEL_INFO

dw::Json SUB_LEVEL_INFO::getJsonObject() const {
  dw::Json j = dw::Json::object();
  j["subLevelStatus"] = static_cast<int>(subLevelStatus);
  j["starValue"] = starValue;
  j["coinsEarned"] = coinsEarned;
  j["levelPlayedCount"] = levelPlayedCount;
  return j;
}

void SUB_LEVEL_INFO::setJsonObject(const std::string& text) { setJsonNode(savejson::ParseObject(text)); }

void SUB_LEVEL_INFO::setJsonNode(const dw::Json& node) {
  subLevelStatus = ReadStatus(node, "subLevelStatus");
  // These counters are taken as stored, without a range, unlike the status above.
  starValue = savejson::Int(node, "starValue");
  coinsEarned = savejson::Int(node, "coinsEarned");
  levelPlayedCount = savejson::Int(node, "levelPlayedCount");
}

// --- LEVEL_INFO

dw::Json LEVEL_INFO::getJsonObject() const {
  dw::Json j = dw::Json::object();
  j["levelStatus"] = static_cast<int>(levelStatus);
  j["userCurrentSubLevel"] = userCurrentSubLevel;
  dw::Json subs = dw::Json::array();
  for (const SUB_LEVEL_INFO& s : subLevelInfo) subs.push_back(s.getJsonObject());
  j["subLevelInfo"] = std::move(subs);
  return j;
}

void LEVEL_INFO::setJsonObject(const std::string& text) { setJsonNode(savejson::ParseObject(text)); }

// Members are assigned one after another, so an exception part-way leaves the earlier ones already
// changed.
void LEVEL_INFO::setJsonNode(const dw::Json& node) {
  levelStatus = ReadStatus(node, "levelStatus");
  userCurrentSubLevel =
      savejson::Clamp(savejson::Int(node, "userCurrentSubLevel"), 0, kSubLevels - 1, "userCurrentSubLevel");
  ReadEntries(subLevelInfo, node, "subLevelInfo");
}

// --- AREA_LEVEL_DATA

dw::Json AREA_LEVEL_DATA::getJsonObject() const {
  dw::Json j = dw::Json::object();
  j["areaId"] = areaId;
  j["userCurrentLevel"] = userCurrentLevel;
  j["unlockedLevel"] = unlockedLevel;
  j["CustomerPatience"] = CustomerPatience;
  j["ExtraTip"] = ExtraTip;
  dw::Json levels = dw::Json::array();
  for (const LEVEL_INFO& l : levelInfo) levels.push_back(l.getJsonObject());
  j["levelInfo"] = std::move(levels);
  dw::Json recipes = dw::Json::array();
  for (RECEIPE_ID r : usedRecipeIds) recipes.push_back(static_cast<int>(r));
  j["usedRecipeIds"] = std::move(recipes);
  return j;
}

void AREA_LEVEL_DATA::setJsonObject(const std::string& text) { setJsonNode(savejson::ParseObject(text)); }

void AREA_LEVEL_DATA::setJsonNode(const dw::Json& node) {
  // levelInfo's length sets the bounds below, so the list has to be filled before this call.
  const int levels = static_cast<int>(levelInfo.size());
  areaId = savejson::Clamp(savejson::Int(node, "areaId"), 0, kAreaCount - 1, "areaId");
  userCurrentLevel =
      savejson::Clamp(savejson::Int(node, "userCurrentLevel"), 0, levels - 1, "userCurrentLevel");
  // The upper bound is levels, not levels - 1, because this is a count: with 40 levels all are
  // open at 40, while userCurrentLevel ends at 39.
  unlockedLevel = savejson::Clamp(savejson::Int(node, "unlockedLevel"), 0, levels, "unlockedLevel");
  // Decorative bar levels: tables are indexed by them, so never below 0.
  CustomerPatience =
      savejson::Clamp(savejson::Int(node, "CustomerPatience"), 0, INT32_MAX, "CustomerPatience");
  ExtraTip = savejson::Clamp(savejson::Int(node, "ExtraTip"), 0, INT32_MAX, "ExtraTip");
  ReadEntries(levelInfo, node, "levelInfo");

  const dw::Json& recipes = savejson::Array(node, "usedRecipeIds");
  // An absent or empty array keeps the ids the record already holds. Otherwise the list is
  // replaced as a whole and takes the array's length, unlike levelInfo.
  if (!recipes.empty()) {
    // Collected aside first, so that an element that throws leaves usedRecipeIds untouched.
    std::vector<RECEIPE_ID> ids;
    ids.reserve(recipes.size());
    for (const dw::Json& r : recipes)
      ids.push_back(static_cast<RECEIPE_ID>(savejson::IntValue(r, "usedRecipeIds")));
    usedRecipeIds = std::move(ids);
  }
}
