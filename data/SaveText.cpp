/*
 * Turns a GAME_DATA into one compact JSON text in a single pass, without building a JSON tree of
 * the whole record. SaveText opens the root object and walks the fields in a fixed order, handing
 * areas, levels and avatar items down to the Write functions, which append to the same string
 * through one Writer. The Writer places commas from two flags, so calls must come as Key then
 * value inside objects and as bare values inside arrays, and each Begin needs its End.
 */
#include "data/SaveText.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace {

// Appends compact JSON: objects and arrays with "," between members, keys as
// given (the record's keys are plain identifiers), numbers as the JSON
// library prints them.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // The key of the next member of the open object.
  Writer& Key(std::string_view key) {
    // The comma goes before the key, and afterKey_ then keeps the value from adding another: after
    // {"a":1 the next Key writes ,"b": and its value follows directly.
    Separate();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    afterKey_ = true;
    return *this;
  }

  void Value(bool v) {
    Separate();
    out_ += v ? "true" : "false";
  }
  void Value(int32_t v) { Whole(v); }
  void Value(int64_t v) { Whole(v); }
  // Decimals go through the JSON library because std::to_string would fix them at six decimal
  // places.
  void Value(double v) { Node(dw::Json(v)); }
  void Value(float v) { Node(dw::Json(v)); }
  // Enums are stored as their numbers, so renumbering one changes what existing saves mean.
  template <class E>
  requires std::is_enum_v<E>
  void Value(E v) { Whole(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(v))); }
  // A stored document, as the library writes it.
  void Node(const dw::Json& node) {
    Separate();
    out_ += node.dump();
  }

 private:
  template <class T>
  void Whole(T v) {
    Separate();
    out_ += std::to_string(v);
  }
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (needComma_) out_ += ',';
    needComma_ = true;
  }
  // Separate runs first, for the container is itself a member of the one around it; the flag is
  // cleared after, so that the first member inside gets no comma.
  void Open(char c) {
    Separate();
    out_ += c;
    needComma_ = false;
  }
  // One flag serves all depths, since whatever surrounds a just closed container now has a member.
  // In [{},{}] the first } sets the flag and the second { writes the comma.
  void Close(char c) {
    out_ += c;
    needComma_ = true;
  }

  std::string& out_;
  bool needComma_ = false;
  bool afterKey_ = false;
};

void WriteSubLevel(Writer& w, const SUB_LEVEL_INFO& s) {
  w.BeginObject();
  w.Key("subLevelStatus").Value(s.subLevelStatus);
  w.Key("starValue").Value(s.starValue);
  w.Key("coinsEarned").Value(s.coinsEarned);
  w.Key("levelPlayedCount").Value(s.levelPlayedCount);
  w.EndObject();
}

void WriteLevel(Writer& w, const LEVEL_INFO& l) {
  w.BeginObject();
  w.Key("levelStatus").Value(l.levelStatus);
  w.Key("userCurrentSubLevel").Value(l.userCurrentSubLevel);
  w.Key("subLevelInfo").BeginArray();
  for (const SUB_LEVEL_INFO& s : l.subLevelInfo) WriteSubLevel(w, s);
  w.EndArray();
  w.EndObject();
}

void WriteAreaBase(Writer& w, const AREA_LEVEL_DATA& a) {
  w.BeginObject();
  w.Key("areaId").Value(a.areaId);
  w.Key("userCurrentLevel").Value(a.userCurrentLevel);
  w.Key("unlockedLevel").Value(a.unlockedLevel);
  w.Key("CustomerPatience").Value(a.CustomerPatience);
  w.Key("ExtraTip").Value(a.ExtraTip);
  w.Key("levelInfo").BeginArray();
  for (const LEVEL_INFO& l : a.levelInfo) WriteLevel(w, l);
  w.EndArray();
  w.Key("usedRecipeIds").BeginArray();
  for (RECEIPE_ID r : a.usedRecipeIds) w.Value(r);
  w.EndArray();
  w.EndObject();
}

// The field's own name becomes its key, so renaming a field in the record changes the saved text.
#define DW_WRITE_FIELD(name) w.Key(#name).Value(r.name);
// Nests the shared part under AreaLevelData and puts the area's own numbers and flags beside it.
// The record's name is pasted into the list names, so BROTHMERE1_DATA needs BROTHMERE1_DATA_INTS
// and BROTHMERE1_DATA_BOOLS.
#define DW_WRITE_AREA(Record)                    \
  void WriteArea(Writer& w, const Record& r) {   \
    w.BeginObject();                             \
    w.Key("AreaLevelData");                      \
    WriteAreaBase(w, r);                         \
    Record##_INTS(DW_WRITE_FIELD)                \
    Record##_BOOLS(DW_WRITE_FIELD)               \
    w.EndObject();                               \
  }
DW_WRITE_AREA(BROTHMERE1_DATA)
DW_WRITE_AREA(BROTHMERE2_DATA)
DW_WRITE_AREA(BROTHMERE3_DATA)
DW_WRITE_AREA(BROTHMERE4_DATA)
DW_WRITE_AREA(BROTHMERE5_DATA)
DW_WRITE_AREA(BROTHMERE6_DATA)
DW_WRITE_AREA(BROTHMERE7_DATA)
DW_WRITE_AREA(BROTHMERE8_DATA)
#undef DW_WRITE_AREA
#undef DW_WRITE_FIELD

void WriteArea(Writer& w, const AreaRecord& record) {
  // recordArea counts from 0 and the type names from 1, so area 2 is written as BROTHMERE3_DATA.
  // The default takes every other number, so a further area needs a case of its own. The result of
  // As is dereferenced at once: the number must match the type held.
  switch (record.recordArea()) {
    case 0: return WriteArea(w, *record.As<BROTHMERE1_DATA>());
    case 1: return WriteArea(w, *record.As<BROTHMERE2_DATA>());
    case 2: return WriteArea(w, *record.As<BROTHMERE3_DATA>());
    case 3: return WriteArea(w, *record.As<BROTHMERE4_DATA>());
    case 4: return WriteArea(w, *record.As<BROTHMERE5_DATA>());
    case 5: return WriteArea(w, *record.As<BROTHMERE6_DATA>());
    case 6: return WriteArea(w, *record.As<BROTHMERE7_DATA>());
    default: return WriteArea(w, *record.As<BROTHMERE8_DATA>());
  }
}

// Item supplies the key of its purchase flag, so that key can differ from list to list.
template <class Item>
void WriteItems(Writer& w, const char* key, const std::vector<Item>& items) {
  w.Key(key).BeginArray();
  for (const Item& item : items) {
    w.BeginObject();
    w.Key(Item::kPurchasedKey).Value(item.purchasedFlag());
    w.Key("FirstTimeUsedCount").Value(item.FirstTimeUsedCount);
    w.EndObject();
  }
  w.EndArray();
}

}  // namespace

std::string SaveText(const GAME_DATA& g) {
  std::string out;
  out.reserve(64 * 1024);
  Writer w(out);
  w.BeginObject();
  w.Key("CurrentArea").Value(g.CurrentArea);
  w.Key("UnlockedAreaCount").Value(g.UnlockedAreaCount);
  w.Key("GAME_COINS").Value(g.GAME_COINS);
  w.Key("GAME_GEMS").Value(g.GAME_GEMS);
  w.Key("GAME_ENERGY").Value(g.GAME_ENERGY);
  w.Key("GAME_TICKETS").Value(g.GAME_TICKETS);
  w.Key("GAME_EXTRA_CUSTOMERS").Value(g.GAME_EXTRA_CUSTOMERS);
  w.Key("GAME_EXTRA_TIME").Value(g.GAME_EXTRA_TIME);
  w.Key("GAME_LOLLIPOP_COUNT").Value(g.GAME_LOLLIPOP_COUNT);
  w.Key("RichestChefCoins").Value(g.RichestChefCoins);
  w.Key("PlayedlevelCount").Value(g.PlayedlevelCount);
  w.Key("WatchedVideoCount").Value(g.WatchedVideoCount);
  w.Key("EnergyRefillCompleted").Value(g.EnergyRefillCompleted);
  w.Key("InstantCookBoosterHelpCompleted").Value(g.InstantCookBoosterHelpCompleted);
  w.Key("ExtraTipBoosterHelpCompleted").Value(g.ExtraTipBoosterHelpCompleted);
  w.Key("NoBurnBoosterHelpCompleted").Value(g.NoBurnBoosterHelpCompleted);
  w.Key("IsFacebookRewardGiven").Value(g.IsFacebookRewardGiven);
  w.Key("DressId").Value(g.DressId);
  w.Key("HairId").Value(g.HairId);
  w.Key("HatId").Value(g.HatId);
  w.Key("GoggleId").Value(g.GoggleId);
  w.Key("avatardata").BeginObject();
  WriteItems(w, "DressList", g.avatardata.DressList);
  WriteItems(w, "HairList", g.avatardata.HairList);
  WriteItems(w, "GoggleList", g.avatardata.GoggleList);
  WriteItems(w, "HatList", g.avatardata.HatList);
  w.EndObject();
  w.Key("PowerDontBurnCount").Value(g.PowerDontBurnCount);
  w.Key("PowerDoubleMoneyCount").Value(g.PowerDoubleMoneyCount);
  w.Key("PowerInstantCookCount").Value(g.PowerInstantCookCount);
  w.Key("PowerDontBurnIsActive").Value(g.PowerDontBurnIsActive);
  w.Key("PowerDoubleMoneyIsActive").Value(g.PowerDoubleMoneyIsActive);
  w.Key("PowerInstantCookIsActive").Value(g.PowerInstantCookIsActive);
  w.Key("DailyTaskHelpCompleted").Value(g.DailyTaskHelpCompleted);
  w.Key("IsLadlecoveGameRewarded").Value(g.IsLadlecoveGameRewarded);
  w.Key("IsTillbrookGameRewarded").Value(g.IsTillbrookGameRewarded);
  w.Key("RoomHelpCompleted").Value(g.RoomHelpCompleted);
  w.Key("RoomGenericHelpCompleted").Value(g.RoomGenericHelpCompleted);
  w.Key("RoomSecondHelpCompleted").Value(g.RoomSecondHelpCompleted);
  w.Key("areas").BeginArray();
  // Records past kAreaCount are left out; a shorter list is written as it is, without filling up.
  const size_t areas = std::min<size_t>(g.areas.size(), AREA_LEVEL_DATA::kAreaCount);
  for (size_t i = 0; i < areas; ++i) WriteArea(w, g.areas[i]);
  w.EndArray();
  // MAX_ROOM_COUNT is raised to 0 before the cast, as a negative one would become a huge size_t
  // and lift the limit. With 5 rooms and a maximum of 3, three are written; with -1, none.
  const size_t rooms = std::min(g.roomDecorData.size(), static_cast<size_t>(std::max(0, g.MAX_ROOM_COUNT)));
  for (size_t r = 0; r < rooms; ++r) {
    const GAME_DATA::RoomData& room = g.roomDecorData[r];
    // Rooms are numbered members of the root, not an array: the first is roomDecorData0, so
    // reordering the list moves rooms to other keys.
    w.Key("roomDecorData" + std::to_string(r)).BeginObject();
    w.Key("RoomData").Node(room.data);
    w.Key("RoomIntroduced").Value(room.RoomIntroduced);
    w.Key("RoomDataRewarded").Value(room.RoomDataRewarded);
    w.EndObject();
  }
  w.EndObject();
  return out;
}
