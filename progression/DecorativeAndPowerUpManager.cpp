/*
 * Holds the decorative design table and tells, for the current area, what a decorative costs, when
 * it opens and whether its bar can still rise; it also counts, spends and switches off the
 * boosters of a level. Awake fills the table from the content file unless the scene has given one.
 * The queries then go through CurrentArea and Row, so a missing area or id ends in a neutral
 * answer instead of a failure. PurchaseDecorative makes all its refusals before it pays, raises
 * the bar and marks the item bought. Stocks, switches and bar levels live in the shared save
 * record, which callers have to save.
 */
#include "progression/DecorativeAndPowerUpManager.hpp"

#include <set>

#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "engine/Content.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "map/MapScreen.hpp"
#include "telemetry/CustomAnalytics.hpp"

namespace {

// Returns a reference, not a copy, because the setters called on it must change the record that
// the rest of the game reads.
GAME_DATA& Save() { return GameData::Instance()->gameData; }

// The boosters that have both a switch and a stock. CheckPowerUps walks this list; a new booster
// also needs its case in the switch statements below, since an id without one counts as off with a
// stock of 0.
constexpr POWERUP_ID kSwitchable[] = {POWERUP_ID::NO_BURN, POWERUP_ID::TIP, POWERUP_ID::INSTANT_COOK};

// By DecorativeId value, 0 to 62.
constexpr const char* kNames[] = {
    "SurfBoard", "SandCastle", "MotorBoat", "Ball", "FishingRod", "Bush", "TableAndChair", "Bench", "Lamp",
    "Nameboard", "StreetLamp", "C2TableChair", "Flag", "Baner", "Umbrella", "SwimmingTube", "RecipeBoard",
    "Hammock", "Boat", "MoneyPlant", "ShipWheel",
    "C4_DEC1", "C4_DEC2", "C4_DEC3", "C4_DEC4", "C4_DEC5", "C4_DEC6", "C4_DEC7",
    "C5_DEC1", "C5_DEC2", "C5_DEC3", "C5_DEC4", "C5_DEC5", "C5_DEC6", "C5_DEC7",
    "C6_DEC1", "C6_DEC2", "C6_DEC3", "C6_DEC4", "C6_DEC5", "C6_DEC6", "C6_DEC7",
    "C1_DEC8", "C1_DEC9", "C1_DEC10",
    "C2_DEC8", "C2_DEC9", "C2_DEC10", "C2_DEC11",
    "C7_DEC1", "C7_DEC2", "C7_DEC3", "C7_DEC4", "C7_DEC5", "C7_DEC6", "C7_DEC7",
    "C8_DEC1", "C8_DEC2", "C8_DEC3", "C8_DEC4", "C8_DEC5", "C8_DEC6", "C8_DEC7",
};
// The position in kNames is the enum value: ReadRow turns a name into its index and DecorativeName
// goes the other way. A name inserted in the middle would shift every later id, so new names
// belong at the end, in step with the enum. The assert checks the count, not the order.
constexpr int kDecorativeCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
static_assert(kDecorativeCount == 63);

// Sub-level progress runs over A, B and C.
constexpr int kSubLevels = 3;

// Joins file, place and reason, for example "tables/decoratives.json:
// AreaDecoratives[2].decoratives[0].CoinValue: is -5; a price is never negative". It does not
// return, so the code after a call may rely on the check having passed.
[[noreturn]] void Fail(const std::string& where, const std::string& message) {
  throw dw::ContentError(std::string(DecorativeAndPowerUpManager::kFile) + ": " + where + ": " + message);
}

// The result points into row, so it is valid only while the parsed document lives; Load holds that
// document until it returns.
const dw::Json& Member(const dw::Json& row, const char* key, const std::string& where) {
  auto it = row.find(key);
  if (it == row.end()) Fail(where, std::string("has no ") + key);
  return *it;
}

// Refuses instead of converting: a text or a null stops the load, and the message quotes the value
// found.
int Whole(const dw::Json& row, const char* key, const std::string& where) {
  const dw::Json& v = Member(row, key, where);
  if (!v.is_number_integer()) Fail(where + "." + key, "expected a whole number, found " + v.dump());
  return v.get<int>();
}

// Zero is allowed. As a level cap it closes the bar for that area, because a bar level of 0
// already meets it.
int Cap(const dw::Json& row, const char* key, const std::string& where) {
  const int v = Whole(row, key, where);
  if (v < 0) Fail(where + "." + key, "is " + std::to_string(v) + "; a cap is never negative");
  return v;
}

// Makes a misspelt or left-over member an error instead of letting it pass unnoticed. The keys
// come from the object's iterator, so callers check is_object first.
void OnlyKeys(const dw::Json& row, std::initializer_list<const char*> keys, const std::string& where) {
  for (auto it = row.begin(); it != row.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) Fail(where, "has an unknown member " + it.key());
  }
}

// Stops at the first member that fails, so a row that is returned has passed every check. A
// negative levels means that the area's level count is not known. StausChecked is not a table
// member and keeps its default, false.
DECORATIVE_DATA ReadRow(const dw::Json& row, const std::string& where, int levels) {
  if (!row.is_object()) Fail(where, "expected an object");
  OnlyKeys(row, {"decorativeId", "CoinValue", "UnlockLevel", "UnlockSubLevel", "barType"}, where);
  DECORATIVE_DATA d;
  const dw::Json& id = Member(row, "decorativeId", where);
  if (!id.is_string()) Fail(where + ".decorativeId", "expected a decorative's name, found " + id.dump());
  for (int i = 0; i < kDecorativeCount; ++i)
    if (id.get<std::string>() == kNames[i]) d.decorativeId = static_cast<DecorativeId>(i);
  // The loop sets the id only on a match, so None at this point means that no name fitted.
  if (d.decorativeId == DecorativeId::None) Fail(where + ".decorativeId", "unknown decorative " + id.dump());
  d.CoinValue = Whole(row, "CoinValue", where);
  if (d.CoinValue < 0) Fail(where + ".CoinValue", "is " + std::to_string(d.CoinValue) + "; a price is never negative");
  d.UnlockLevel = Whole(row, "UnlockLevel", where);
  // With 40 levels, 1 and 40 pass while 0 and 41 fail; with levels at -1 only the lower bound
  // applies. The floor of 1 matters because IsDecorativeUnlocked subtracts 1 to get the level's
  // index.
  if (d.UnlockLevel < 1 || (levels >= 0 && d.UnlockLevel > levels))
    Fail(where + ".UnlockLevel", "is " + std::to_string(d.UnlockLevel) + "; the area has levels 1 to " +
                                     (levels >= 0 ? std::to_string(levels) : std::string("its last")));
  d.UnlockSubLevel = Whole(row, "UnlockSubLevel", where);
  // Three sub-levels allow 0, 1 and 2. A requirement of 3 would lie beyond the progress a level
  // can show, and the decorative would stay closed.
  if (d.UnlockSubLevel < 0 || d.UnlockSubLevel >= kSubLevels)
    Fail(where + ".UnlockSubLevel", "is " + std::to_string(d.UnlockSubLevel) +
                                        "; a level's sub-level progress runs from 0 to " + std::to_string(kSubLevels - 1));
  const dw::Json& bar = Member(row, "barType", where);
  // A barType that is not a string becomes a name that matches none of the three, so it ends in
  // the same failure as an unknown word.
  const std::string name = bar.is_string() ? bar.get<std::string>() : std::string();
  if (name == "CustomerPatience")
    d.barType = DecorativeBarType::CustomerPatience;
  else if (name == "ExtraTip")
    d.barType = DecorativeBarType::ExtraTip;
  else if (name == "None")
    d.barType = DecorativeBarType::None;
  else
    Fail(where + ".barType", "expected CustomerPatience, ExtraTip or None, found " + bar.dump());
  return d;
}

}  // namespace

// ------------------------------------------------------------------ the design table

std::string DecorativeAndPowerUpManager::DecorativeName(DecorativeId id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kDecorativeCount ? kNames[i] : "";
}

// Builds the list in local storage and returns it only when each area and row has passed, so a
// caller gets the whole table or an exception.
std::vector<AREA_DECORATIVE_DATA> DecorativeAndPowerUpManager::Load(dw::Content& content,
                                                                    const std::vector<size_t>& levelsPerArea) {
  std::shared_ptr<const dw::Json> json = content.ReadJson(kFile);
  if (!json->is_object() || !json->contains("AreaDecoratives") || !(*json)["AreaDecoratives"].is_array())
    Fail("(top)", "expected an object with the list AreaDecoratives");
  const dw::Json& areas = (*json)["AreaDecoratives"];
  // Areas are matched by position: entry 3 here is checked against the levels of area 3, and
  // CurrentArea later picks it by the same index. A left-out area would shift all that follow.
  if (!levelsPerArea.empty() && areas.size() != levelsPerArea.size())
    Fail("AreaDecoratives", "holds " + std::to_string(areas.size()) + " areas; the level tables have " +
                                std::to_string(levelsPerArea.size()));
  std::vector<AREA_DECORATIVE_DATA> out(areas.size());
  // Lives outside the area loop, so an id may appear once in the whole table, not once per area:
  // "Ball" in areas 0 and 3 is refused at the second place.
  std::set<DecorativeId> seen;
  for (size_t a = 0; a < areas.size(); ++a) {
    const std::string at = "AreaDecoratives[" + std::to_string(a) + "]";
    const dw::Json& area = areas[a];
    if (!area.is_object()) Fail(at, "expected an object");
    OnlyKeys(area, {"MaxCustomerPatienceLevel", "MaxCustomerPatienceValue", "MaxExtraTipLevel", "MaxExtraTipValue",
                    "decoratives"},
             at);
    AREA_DECORATIVE_DATA& d = out[a];
    d.MaxCustomerPatienceLevel = Cap(area, "MaxCustomerPatienceLevel", at);
    d.MaxCustomerPatienceValue = Cap(area, "MaxCustomerPatienceValue", at);
    d.MaxExtraTipLevel = Cap(area, "MaxExtraTipLevel", at);
    d.MaxExtraTipValue = Cap(area, "MaxExtraTipValue", at);
    const dw::Json& rows = Member(area, "decoratives", at);
    if (!rows.is_array()) Fail(at + ".decoratives", "expected a list of decoratives");
    // An empty levelsPerArea has no count to offer, and -1 tells ReadRow to skip the upper bound.
    const int levels = levelsPerArea.empty() ? -1 : static_cast<int>(levelsPerArea[a]);
    for (size_t r = 0; r < rows.size(); ++r) {
      const std::string where = at + ".decoratives[" + std::to_string(r) + "]";
      DECORATIVE_DATA row = ReadRow(rows[r], where, levels);
      if (!seen.insert(row.decorativeId).second)
        Fail(where + ".decorativeId", DecorativeName(row.decorativeId) + " is listed twice");
      d.decoratives.push_back(row);
    }
  }
  return out;
}

void DecorativeAndPowerUpManager::Awake() {
  // A table configured in the scene wins and is used as it stands; the checks in Load apply to the
  // content file only.
  if (!AreaDecoratives.empty()) return;
  std::vector<size_t> levels;
  for (const AREA_DATA& area : DesignTables::Current().levels.areaData) levels.push_back(area.levelData.size());
  try {
    // The assignment happens only after Load has returned, so a table that fails halfway never
    // becomes visible.
    AreaDecoratives = Load(engine().content(), levels);
  } catch (const std::exception& e) {
    // The game goes on without decoratives: prices read 0, nothing counts as unlocked, and caps of
    // 0 make PurchaseDecorative refuse.
    dw::Log::Error(std::string("Decorative table refused: ") + e.what());
    AreaDecoratives.clear();
  }
}

// ------------------------------------------------------------------ power-ups

bool DecorativeAndPowerUpManager::IsPowerUpEnabled(POWERUP_ID powerId) {
  const GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return save.IsDontBurnActive();
    case POWERUP_ID::TIP:
      return save.IsDoubleMoneyActive();
    case POWERUP_ID::INSTANT_COOK:
      return save.IsInstantCookActive();
    default:
      return false;
  }
}

bool DecorativeAndPowerUpManager::IsBoosterUnlocked(BOOSTER_PACK_ID packId) {
  GameData* game = GameData::Instance();
  if (game->GetUnlockedAreaCardCount() < 2) return false;
  // Area 1 is asked about only once a second area card is open. With 6 open levels there, NOBURN
  // and EXTRA_TIP are unlocked, while INSTANT_COOK and COMBOPACK2 wait for the seventh.
  const int openLevels = game->GetAreaUnlockedLevel(1);
  switch (packId) {
    case BOOSTER_PACK_ID::NOBURN:
      return openLevels > 4;
    case BOOSTER_PACK_ID::EXTRA_TIP:
      return openLevels > 5;
    case BOOSTER_PACK_ID::INSTANT_COOK:
    case BOOSTER_PACK_ID::COMBOPACK2:
      return openLevels > 6;
    default:
      return false;
  }
}

int DecorativeAndPowerUpManager::GetPowerUpCount(POWERUP_ID powerId) {
  const GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return static_cast<int>(save.PowerDontBurn());
    case POWERUP_ID::TIP:
      return static_cast<int>(save.PowerDoubleMoney());
    case POWERUP_ID::INSTANT_COOK:
      return static_cast<int>(save.PowerInstantCook());
    default:
      return 0;
  }
}

void DecorativeAndPowerUpManager::DecrementPowerUpCount(POWERUP_ID powerId) {
  // The task counter moves before the stock is looked at, so a call with an empty stock still
  // counts as a use. Callers that want only paid uses test the stock first, as CheckPowerUps does.
  Singleton<TaskDesigner>::Instance()->IncrementObjectiveCount(TASK_ID::N_BOOSTERS, RECEIPE_ID::NONE, powerId, 0);
  if (GetPowerUpCount(powerId) <= 0) return;
  GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      // These setters take a change, not a new total: -1 removes one, and AddPowerUpCount hands
      // its count to the same setters.
      save.SetPowerDontBurnCount(-1);
      break;
    case POWERUP_ID::TIP:
      save.SetPowerDoubleMoneyCount(-1);
      break;
    case POWERUP_ID::INSTANT_COOK:
      save.SetPowerInstantCookCount(-1);
      break;
    default:
      break;
  }
}

void DecorativeAndPowerUpManager::AddPowerUpCount(POWERUP_ID powerId, int count) {
  GAME_DATA& save = Save();
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      save.SetPowerDontBurnCount(count);
      break;
    case POWERUP_ID::TIP:
      save.SetPowerDoubleMoneyCount(count);
      break;
    case POWERUP_ID::INSTANT_COOK:
      save.SetPowerInstantCookCount(count);
      break;
    default:
      break;
  }
}

std::string DecorativeAndPowerUpManager::getPowerUpTittle(POWERUP_ID powerId) const {
  switch (powerId) {
    case POWERUP_ID::NO_BURN:
      return StringConstant::No_Burn;
    case POWERUP_ID::TIP:
      return StringConstant::Tip;
    case POWERUP_ID::INSTANT_COOK:
      return StringConstant::Instant_Cook;
    default:
      return "";
  }
}

// Spends stock but leaves the switches alone. A booster whose last piece is taken here therefore
// still reads as enabled during the level, with a stock of 0.
void DecorativeAndPowerUpManager::CheckPowerUps() {
  for (POWERUP_ID id : kSwitchable)
    if (IsPowerUpEnabled(id) && GetPowerUpCount(id) > 0) DecrementPowerUpCount(id);
}

void DecorativeAndPowerUpManager::DisablePowerUps() {
  GAME_DATA& save = Save();
  save.IsDontBurnActive(false);
  save.IsDoubleMoneyActive(false);
  save.IsInstantCookActive(false);
}

// Belongs after the booster's use, not between CheckPowerUps and play: with a stock of 1,
// CheckPowerUps leaves 0, and a call right then would switch off the booster just spent. While
// stock remains, the switch stays on for the next level. The two methods below follow the same
// rule.
void DecorativeAndPowerUpManager::ResetDontBurnPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::NO_BURN) <= 0) Save().IsDontBurnActive(false);
}

void DecorativeAndPowerUpManager::ResetDoubleMoneyPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::TIP) <= 0) Save().IsDoubleMoneyActive(false);
}

void DecorativeAndPowerUpManager::ResetInstantCookPowerUps() {
  if (GetPowerUpCount(POWERUP_ID::INSTANT_COOK) <= 0) Save().IsInstantCookActive(false);
}

// ------------------------------------------------------------------ decoratives of the current area

const AREA_DECORATIVE_DATA* DecorativeAndPowerUpManager::CurrentArea() const {
  const int area = LevelDesigner::Instance()->AreaIndex();
  // The area index is asked for on each call and not cached, so all queries follow a change of
  // area at once.
  if (area < 0 || static_cast<size_t>(area) >= AreaDecoratives.size()) return nullptr;
  return &AreaDecoratives[static_cast<size_t>(area)];
}

const DECORATIVE_DATA* DecorativeAndPowerUpManager::Row(DecorativeId id) const {
  const int i = getDecorativeDataObjectIndex(id);
  // An index of 0 or more proves that CurrentArea is not null, so it needs no second test. The
  // pointer is good only until AreaDecoratives changes.
  return i < 0 ? nullptr : &CurrentArea()->decoratives[static_cast<size_t>(i)];
}

int DecorativeAndPowerUpManager::GetMaxCustomerPatienceLevel() const {
  const auto* a = CurrentArea();
  return a ? a->MaxCustomerPatienceLevel : 0;
}
int DecorativeAndPowerUpManager::GetMaxCustomerPatienceValue() const {
  const auto* a = CurrentArea();
  return a ? a->MaxCustomerPatienceValue : 0;
}
int DecorativeAndPowerUpManager::GetMaxExtraTipLevel() const {
  const auto* a = CurrentArea();
  return a ? a->MaxExtraTipLevel : 0;
}
int DecorativeAndPowerUpManager::GetMaxExtraTipValue() const {
  const auto* a = CurrentArea();
  return a ? a->MaxExtraTipValue : 0;
}
// Uses "at least", so a saved level above the cap also counts as full: with a cap of 5, level 4
// can rise and 5 or 6 cannot. Without an area record the cap is 0 and a level of 0 is already
// full.
bool DecorativeAndPowerUpManager::IsCustomerPatienceMaxUpgraded() const {
  return GameData::Instance()->CustomerPatience() >= GetMaxCustomerPatienceLevel();
}
bool DecorativeAndPowerUpManager::IsExtraTipMaxUpgraded() const {
  return GameData::Instance()->ExtraTip() >= GetMaxExtraTipLevel();
}

int DecorativeAndPowerUpManager::getDecorativeDataObjectIndex(DecorativeId id) const {
  const auto* a = CurrentArea();
  if (!a) return -1;
  for (size_t i = 0; i < a->decoratives.size(); ++i)
    if (a->decoratives[i].decorativeId == id) return static_cast<int>(i);
  return -1;
}

int DecorativeAndPowerUpManager::getDecorativePrice(DecorativeId id) const {
  const auto* r = Row(id);
  return r ? r->CoinValue : 0;
}
int DecorativeAndPowerUpManager::getDecorativeUnlockLevel(DecorativeId id) const {
  const auto* r = Row(id);
  return r ? r->UnlockLevel : 0;
}
int DecorativeAndPowerUpManager::getDecorativeUnlockSubLevel(DecorativeId id) const {
  const auto* r = Row(id);
  return r ? r->UnlockSubLevel : 0;
}
DecorativeBarType DecorativeAndPowerUpManager::GetBarType(DecorativeId id) const {
  const auto* r = Row(id);
  return r ? r->barType : DecorativeBarType::None;
}
// Gives the enum's number for callers that work with plain ints: 1 for CustomerPatience, 0 for
// ExtraTip, -1 for None or an id not in the area.
int DecorativeAndPowerUpManager::GetBarType(int decorativeId) {
  return static_cast<int>(GetBarType(static_cast<DecorativeId>(decorativeId)));
}
bool DecorativeAndPowerUpManager::IsStatusChecked(DecorativeId id) const {
  const auto* r = Row(id);
  // An unlisted id counts as checked, so whoever refreshes unchecked decoratives finds nothing to
  // do for it.
  return r ? r->StausChecked : true;
}
void DecorativeAndPowerUpManager::setStatusChecked(DecorativeId id, bool value) {
  // Row is shared with the const queries and returns a const pointer. The cast is allowed because
  // this method is not const and the rows themselves are not const objects.
  if (auto* r = const_cast<DECORATIVE_DATA*>(Row(id))) r->StausChecked = value;
}
void DecorativeAndPowerUpManager::ResetStatusChecked() {
  const int area = LevelDesigner::Instance()->AreaIndex();
  // Repeats the bounds test of CurrentArea because that one gives only const access and the marks
  // are written here.
  if (area < 0 || static_cast<size_t>(area) >= AreaDecoratives.size()) return;
  for (DECORATIVE_DATA& r : AreaDecoratives[static_cast<size_t>(area)].decoratives) r.StausChecked = false;
}

bool DecorativeAndPowerUpManager::IsDecorativeUnlocked(DecorativeId id) const {
  // Another area's decorative (or none) would read level index -1: never unlocked.
  const DECORATIVE_DATA* r = Row(id);
  if (!r) return false;
  GameData* game = GameData::Instance();
  // A save not yet holding the area's record has nothing of it unlocked.
  const int area = LevelDesigner::Instance()->AreaIndex();
  // Row has found an entry, so area is not negative and the cast keeps its value.
  if (static_cast<size_t>(area) >= game->gameData.areas.size()) return false;
  if (game->UnlockedLevel() < r->UnlockLevel) return false;
  // UnlockLevel counts from 1 and the save's levels from 0. For UnlockLevel 5 and UnlockSubLevel
  // 2, the area must have level 5 open and the level at index 4 must show progress of at least 2.
  return game->getUnlockedSubLevel(area, r->UnlockLevel - 1) >= r->UnlockSubLevel;
}

bool DecorativeAndPowerUpManager::IsNewDecorative(DecorativeId id) const {
  GameData* game = GameData::Instance();
  if (!IsDecorativeUnlocked(id) || game->IsDecorativePurChased(id)) return false;
  // Only the first open, unbought entry is new, so at most one decorative is marked at a time. If
  // A is bought and B and C are both open, B gives true and C false until B is bought.
  for (const DECORATIVE_DATA& r : CurrentArea()->decoratives)
    if (IsDecorativeUnlocked(r.decorativeId) && !game->IsDecorativePurChased(r.decorativeId))
      return r.decorativeId == id;
  return false;
}

// Takes barType and price from the caller without looking them up, so they must be the values of
// this id's row. Whether the decorative is unlocked or already bought is also for the caller to
// check.
bool DecorativeAndPowerUpManager::PurchaseDecorative(DecorativeId id, DecorativeBarType barType, int price) {
  Singleton<SoundManager>::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  switch (barType) {
    case DecorativeBarType::CustomerPatience:
      if (IsCustomerPatienceMaxUpgraded()) return false;
      break;
    case DecorativeBarType::ExtraTip:
      if (IsExtraTipMaxUpgraded()) return false;
      break;
    default:
      return false;
  }
  GameData* game = GameData::Instance();
  // Having exactly the price is enough.
  if (game->GEM() < price) {
    game->NotEnoughGems();
    return false;
  }
  // From here on nothing refuses, so a result of false means that no gems were taken.
  game->SubGems(price);
  if (barType == DecorativeBarType::CustomerPatience)
    game->CustomerPatience(game->CustomerPatience() + 1);
  else
    game->ExtraTip(game->ExtraTip() + 1);
  game->PurChaseDecorative(id);
  // Looked up, not made: outside the map there is no background to show it on.
  if (MapScreen* map = engine().FindObjectOfType<MapScreen>()) map->PlayDecorativeEffect(id);
  // Clears the marks of the whole area so that its decorations on the map check their look again
  // with the new purchase counted.
  ResetStatusChecked();
  CustomAnalytics::Instance()->logSinkEvent(CustomAnalytics::Gems_Key, price, "Decorative");
  return true;
}

namespace dw {
template <>
struct FieldTraits<DECORATIVE_DATA> {
  // Reads a row from scene data. StausChecked is left out because it is a run-time mark and not
  // configured.
  static void Read(DECORATIVE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("decorativeId", out.decorativeId)("CoinValue", out.CoinValue)("UnlockLevel", out.UnlockLevel)(
        "UnlockSubLevel", out.UnlockSubLevel)("barType", out.barType)
        .Finish();
  }
};
template <>
struct FieldTraits<AREA_DECORATIVE_DATA> {
  static void Read(AREA_DECORATIVE_DATA& out, const Json& v, FieldContext& ctx) {
    StructReader(v, ctx)("MaxCustomerPatienceLevel", out.MaxCustomerPatienceLevel)(
        "MaxCustomerPatienceValue", out.MaxCustomerPatienceValue)("MaxExtraTipLevel", out.MaxExtraTipLevel)(
        "MaxExtraTipValue", out.MaxExtraTipValue)("decoratives", out.decoratives)
        .Finish();
  }
};
}  // namespace dw

// Registers the table under the name scenes use for it; renaming the string would cut existing
// scene data off from the member.
DISHWOLD_COMPONENT(DecorativeAndPowerUpManager).field("AreaDecoratives", &DecorativeAndPowerUpManager::AreaDecoratives);
