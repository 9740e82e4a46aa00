/*
 * Holds the player's record and turns it into save JSON and back. A save text goes through
 * setJsonObject into a scratch copy, which setJsonNode fills field by field before it replaces the
 * record. Reading only fills outfit items, areas and rooms that already exist, matching them by
 * position, so these lists must be built before a save is read. Balances and booster stocks stay
 * masked throughout: Init masks their start values, the getters unmask on request, and the JSON
 * carries the masked numbers.
 */
#include "data/GAME_DATA.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Constant.hpp"
#include "core/Currency.hpp"
#include "core/StringConstant.hpp"
#include "data/SaveJson.hpp"
#include "engine/Log.hpp"

namespace {

// Gives a reference, so masking and unmasking here work on the one shared Currency object and not
// on a copy of it.
Currency& Mask() { return Constant::currecy; }

// Works for any item type that offers kPurchasedKey and purchasedFlag(). The id is not written, so
// the position in the list is the only link between a saved element and its item: reordering the
// configured items would hand a purchase to another item.
template <class Item>
dw::Json ItemsJson(const std::vector<Item>& items) {
  dw::Json list = dw::Json::array();
  for (const Item& item : items) {
    dw::Json j = dw::Json::object();
    j[Item::kPurchasedKey] = item.purchasedFlag();
    j["FirstTimeUsedCount"] = item.FirstTimeUsedCount;
    list.push_back(std::move(j));
  }
  return list;
}

// Element k into configured item k; items beyond the array keep their values,
// an absent or empty array leaves the list as it is.
template <class Item>
void ReadItems(std::vector<Item>& items, const dw::Json& avatar, const char* key) {
  const dw::Json& array = savejson::Array(avatar, key);
  // The shorter list decides. With 7 saved elements and 5 configured items, elements 5 and 6 are
  // dropped, and the next save no longer holds them.
  size_t n = std::min(array.size(), items.size());
  for (size_t k = 0; k < n; ++k) {
    const dw::Json& j = savejson::ObjectElement(array[k], key);
    // On a non-const item purchasedFlag() returns a reference to the type's own flag, which is why
    // it can be assigned to.
    items[k].purchasedFlag() = savejson::Bool(j, Item::kPurchasedKey);
    items[k].FirstTimeUsedCount = savejson::Clamp(savejson::Int(j, "FirstTimeUsedCount"), 0, INT32_MAX, "FirstTimeUsedCount");
  }
}

// Searches from the front, so with duplicate ids the first one wins. The position comes back as an
// int to leave room for -1 as "not found".
template <class Item, class Id>
int IndexOf(const std::vector<Item>& items, Id id) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].id == id) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the vector itself. It may not be kept across a change of the list's size
// or a call of setJsonObject, which replaces the whole record.
template <class Item, class Id>
Item* Find(std::vector<Item>& items, Id id) {
  int i = IndexOf(items, id);
  return i < 0 ? nullptr : &items[static_cast<size_t>(i)];
}

// Room 0 is stored under "roomDecorData0", room 1 under "roomDecorData1". Writer and reader both
// build the name here, so a change of the pattern makes the rooms of existing saves unfindable.
std::string RoomKey(size_t r) { return "roomDecorData" + std::to_string(r); }

// A masked balance or stock as read: one standing for more than the highest
// amount (or not finite, which JSON cannot hold again) is brought into range.
double MaskedAmount(double masked, const char* key) {
  const Currency& mask = Mask();
  // A value in range is returned exactly as read, still masked; masking it a second time would
  // change the amount it stands for.
  if (std::isfinite(masked) && mask.getOriginal(masked) <= Currency::kMaxAmount) return masked;
  // NaN fails the comparison and minus infinity is below zero, so both become 0, while plus
  // infinity becomes kMaxAmount.
  const double amount = masked > 0 ? Currency::kMaxAmount : 0;
  dw::Log::Once(dw::LogLevel::Warning, std::string("save range ") + key,
                std::string("Save value out of range: ") + key + ", using " + std::to_string(amount));
  return mask.setAtStart(amount);
}

}  // namespace

// --- outfit items

template <class IdType>
std::string GAME_DATA::AvatarItem<IdType>::UnlockedLevel() const {
  static const char* const kSuffix[] = {"-A", "-B", "-C"};
  // Guards the array index below: sub-level 3 of level 7 uses kSuffix[2] and gives "7-C", while
  // sub-level 0 would reach in front of the array.
  if (UnLockAtSubLevel < 1 || UnLockAtSubLevel > 3) return "";
  return std::to_string(UnLockAtLevel) + kSuffix[UnLockAtSubLevel - 1];
}

template <class IdType>
std::string GAME_DATA::AvatarItem<IdType>::UnlockedTittle() const {
  // Items count areas from 1, but the title is looked up by an index from 0, so an item of area 1
  // asks for title 0.
  return StringConstant::getAreaTittle(UnLockAtArea - 1);
}

// The template bodies live in this source file, so other files can only link to the instances
// generated here. A new kind of item needs its own line, placed after the bodies it uses.
template struct GAME_DATA::AvatarItem<DressIdType>;
template struct GAME_DATA::AvatarItem<HairIdType>;
template struct GAME_DATA::AvatarItem<GoggleIdType>;
template struct GAME_DATA::AvatarItem<HatIdType>;

// The type of the id picks the overload and with it the list that is searched. Callers must be
// ready for nullptr when no item has the id.
GAME_DATA::DressData* GAME_DATA::AvatarData::getCard(DressIdType id) { return Find(DressList, id); }
GAME_DATA::HairData* GAME_DATA::AvatarData::getCard(HairIdType id) { return Find(HairList, id); }
GAME_DATA::HatData* GAME_DATA::AvatarData::getCard(HatIdType id) { return Find(HatList, id); }
GAME_DATA::GoggleData* GAME_DATA::AvatarData::getCard(GoggleIdType id) { return Find(GoggleList, id); }
int GAME_DATA::AvatarData::getDressDataObjectIndex(DressIdType id) const { return IndexOf(DressList, id); }
int GAME_DATA::AvatarData::getHairDataObjectIndex(HairIdType id) const { return IndexOf(HairList, id); }
int GAME_DATA::AvatarData::getHatDataObjectIndex(HatIdType id) const { return IndexOf(HatList, id); }
int GAME_DATA::AvatarData::getGoggleDataObjectIndex(GoggleIdType id) const { return IndexOf(GoggleList, id); }

// --- record operations

void GAME_DATA::Init() {
  // The D_ fields hold plain start amounts and their counterparts the masked ones. Until this has
  // run, the masked fields hold a raw 0 that never went through the mask, so it has to come before
  // the first getter or wallet change.
  Currency& mask = Mask();
  GAME_COINS = mask.setAtStart(D_GAME_COINS);
  GAME_GEMS = mask.setAtStart(D_GAME_GEMS);
  GAME_ENERGY = mask.setAtStart(D_GAME_ENERGY);
  GAME_TICKETS = mask.setAtStart(D_GAME_TICKETS);
  PowerDontBurnCount = mask.setAtStart(D_PowerDontBurnCount);
  PowerDoubleMoneyCount = mask.setAtStart(D_PowerDoubleMoneyCount);
  PowerInstantCookCount = mask.setAtStart(D_PowerInstantCookCount);
}

void GAME_DATA::InitRoomDecorData() {
  // Clearing first matters: resize alone would keep the contents of rooms that already exist. A
  // negative MAX_ROOM_COUNT counts as 0, because cast to size_t it would ask for an enormous list.
  roomDecorData.clear();
  roomDecorData.resize(static_cast<size_t>(std::max(0, MAX_ROOM_COUNT)));
}

namespace {

// Being a template, it serves const and non-const records with one index check: a const list gives
// a pointer to const, so the getters cannot change a room through it.
template <class Rooms>
auto* Room(Rooms& rooms, int roomId, const char* operation) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number and the log
  // should be about the index as given.
  if (roomId < 0 || static_cast<size_t>(roomId) >= rooms.size()) {
    dw::Log::Once(dw::LogLevel::Error, std::string("room index ") + operation,
                  std::string("No decoration room ") + std::to_string(roomId) + " (" + operation + ")");
    // decltype only looks at the type and does not evaluate rooms[0], so this holds for an empty
    // list too. The cast is needed because both returns must deduce the same pointer type.
    return static_cast<decltype(&rooms[0])>(nullptr);
  }
  return &rooms[static_cast<size_t>(roomId)];
}

}  // namespace

dw::Json GAME_DATA::getRoomDecorData(int roomId) const {
  const RoomData* room = Room(roomDecorData, roomId, "getRoomDecorData");
  // Hands out a copy, so changing the result does not change the room; it has to go back through
  // setRoomDecorData. A null result can mean a bad index as well as a room without data.
  return room ? room->data : dw::Json();
}
void GAME_DATA::setRoomDecorData(int roomId, dw::Json node) {
  if (RoomData* room = Room(roomDecorData, roomId, "setRoomDecorData")) room->data = std::move(node);
}
bool GAME_DATA::IsRoomDataRewarded(int roomId) const {
  const RoomData* room = Room(roomDecorData, roomId, "IsRoomDataRewarded");
  return room && room->RoomDataRewarded;
}
void GAME_DATA::SetRoomDataRewarded(int roomId, bool flag) {
  if (RoomData* room = Room(roomDecorData, roomId, "SetRoomDataRewarded")) room->RoomDataRewarded = flag;
}
bool GAME_DATA::IsRoomIntroduced(int roomId) const {
  const RoomData* room = Room(roomDecorData, roomId, "IsRoomIntroduced");
  return room && room->RoomIntroduced;
}
void GAME_DATA::SetRoomIntroduced(int roomId, bool flag) {
  if (RoomData* room = Room(roomDecorData, roomId, "SetRoomIntroduced")) room->RoomIntroduced = flag;
}

// These getters unmask on every call and keep no plain copy in the record. Code that needs an
// amount should call them and not read the masked field.
double GAME_DATA::Coin() const { return Mask().getOriginal(GAME_COINS); }
double GAME_DATA::Gem() const { return Mask().getOriginal(GAME_GEMS); }
double GAME_DATA::TICKETS() const { return Mask().getOriginal(GAME_TICKETS); }
double GAME_DATA::Energy() const { return Mask().getOriginal(GAME_ENERGY); }
double GAME_DATA::PowerDontBurn() const { return Mask().getOriginal(PowerDontBurnCount); }
double GAME_DATA::PowerDoubleMoney() const { return Mask().getOriginal(PowerDoubleMoneyCount); }
double GAME_DATA::PowerInstantCook() const { return Mask().getOriginal(PowerInstantCookCount); }

// The number is a change and not the new stock: with 2 in stock, a call with 3 leaves 5, and a
// call with -1 leaves 1.
void GAME_DATA::SetPowerDontBurnCount(int n) {
  PowerDontBurnCount = Mask().getGoldCoinsByAdd(PowerDontBurnCount, n);
}
void GAME_DATA::SetPowerDoubleMoneyCount(int n) {
  PowerDoubleMoneyCount = Mask().getGoldCoinsByAdd(PowerDoubleMoneyCount, n);
}
void GAME_DATA::SetPowerInstantCookCount(int n) {
  PowerInstantCookCount = Mask().getGoldCoinsByAdd(PowerInstantCookCount, n);
}

// --- JSON

dw::Json GAME_DATA::getJsonObject() const {
  dw::Json j = dw::Json::object();
  j["CurrentArea"] = CurrentArea;
  j["UnlockedAreaCount"] = UnlockedAreaCount;
  // Balances go out in the masked form in which they are held, and setJsonNode expects that form
  // back. Writing plain amounts here would make the reader unmask numbers that were never masked.
  j["GAME_COINS"] = GAME_COINS;
  j["GAME_GEMS"] = GAME_GEMS;
  j["GAME_ENERGY"] = GAME_ENERGY;
  j["GAME_TICKETS"] = GAME_TICKETS;
  j["GAME_EXTRA_CUSTOMERS"] = GAME_EXTRA_CUSTOMERS;
  j["GAME_EXTRA_TIME"] = GAME_EXTRA_TIME;
  j["GAME_LOLLIPOP_COUNT"] = GAME_LOLLIPOP_COUNT;
  j["RichestChefCoins"] = RichestChefCoins;
  j["PlayedlevelCount"] = PlayedlevelCount;
  j["WatchedVideoCount"] = WatchedVideoCount;
  j["EnergyRefillCompleted"] = EnergyRefillCompleted;
  j["InstantCookBoosterHelpCompleted"] = InstantCookBoosterHelpCompleted;
  j["ExtraTipBoosterHelpCompleted"] = ExtraTipBoosterHelpCompleted;
  j["NoBurnBoosterHelpCompleted"] = NoBurnBoosterHelpCompleted;
  j["IsFacebookRewardGiven"] = IsFacebookRewardGiven;
  // The outfit ids are stored as their enum numbers, so renumbering an enum would dress players of
  // existing saves differently.
  j["DressId"] = static_cast<int>(DressId);
  j["HairId"] = static_cast<int>(HairId);
  j["HatId"] = static_cast<int>(HatId);
  j["GoggleId"] = static_cast<int>(GoggleId);
  dw::Json avatar = dw::Json::object();
  avatar["DressList"] = ItemsJson(avatardata.DressList);
  avatar["HairList"] = ItemsJson(avatardata.HairList);
  avatar["GoggleList"] = ItemsJson(avatardata.GoggleList);
  avatar["HatList"] = ItemsJson(avatardata.HatList);
  j["avatardata"] = std::move(avatar);
  j["PowerDontBurnCount"] = PowerDontBurnCount;
  j["PowerDoubleMoneyCount"] = PowerDoubleMoneyCount;
  j["PowerInstantCookCount"] = PowerInstantCookCount;
  j["PowerDontBurnIsActive"] = PowerDontBurnIsActive;
  j["PowerDoubleMoneyIsActive"] = PowerDoubleMoneyIsActive;
  j["PowerInstantCookIsActive"] = PowerInstantCookIsActive;
  j["DailyTaskHelpCompleted"] = DailyTaskHelpCompleted;
  j["IsLadlecoveGameRewarded"] = IsLadlecoveGameRewarded;
  j["IsTillbrookGameRewarded"] = IsTillbrookGameRewarded;
  j["RoomHelpCompleted"] = RoomHelpCompleted;
  j["RoomGenericHelpCompleted"] = RoomGenericHelpCompleted;
  j["RoomSecondHelpCompleted"] = RoomSecondHelpCompleted;
  dw::Json areaList = dw::Json::array();
  const size_t written = std::min<size_t>(areas.size(), AREA_LEVEL_DATA::kAreaCount);
  for (size_t i = 0; i < written; ++i) areaList.push_back(areas[i].getJsonObject());
  j["areas"] = std::move(areaList);
  // Rooms become separate members of the top object and not an array. Both limits count: with 5
  // rooms held and MAX_ROOM_COUNT 3, only rooms 0 to 2 are written.
  const size_t rooms = std::min(roomDecorData.size(), static_cast<size_t>(std::max(0, MAX_ROOM_COUNT)));
  for (size_t r = 0; r < rooms; ++r) {
    const RoomData& room = roomDecorData[r];
    dw::Json rj = dw::Json::object();
    rj["RoomData"] = room.data;
    rj["RoomIntroduced"] = room.RoomIntroduced;
    rj["RoomDataRewarded"] = room.RoomDataRewarded;
    j[RoomKey(r)] = std::move(rj);
  }
  return j;
}

void GAME_DATA::setJsonNode(const dw::Json& node) {
  using namespace savejson;
  // Every save this game writes holds the wallet and the list of areas. A text
  // without them (an empty object, an error reply in place of a cloud copy) is
  // no save: taken over, it would empty the wallet.
  for (const char* key : {"GAME_COINS", "GAME_GEMS", "GAME_ENERGY", "GAME_TICKETS", "areas"}) Require(node, key);
  // The limits come from the areas this record already has and not from those in the file, so the
  // areas must have been created first.
  const int areaCount = static_cast<int>(areas.size());
  // This is an index and the next field is a count, hence the different upper limits: with eight
  // areas, 0 to 7 here and 0 to 8 for UnlockedAreaCount.
  CurrentArea = Clamp(Int(node, "CurrentArea"), 0, areaCount - 1, "CurrentArea");
  UnlockedAreaCount = Clamp(Int(node, "UnlockedAreaCount"), 0, areaCount, "UnlockedAreaCount");
  GAME_COINS = MaskedAmount(Double(node, "GAME_COINS"), "GAME_COINS");
  GAME_GEMS = MaskedAmount(Double(node, "GAME_GEMS"), "GAME_GEMS");
  GAME_ENERGY = MaskedAmount(Double(node, "GAME_ENERGY"), "GAME_ENERGY");
  GAME_TICKETS = MaskedAmount(Double(node, "GAME_TICKETS"), "GAME_TICKETS");
  GAME_EXTRA_CUSTOMERS = Clamp(Int(node, "GAME_EXTRA_CUSTOMERS"), 0, INT32_MAX, "GAME_EXTRA_CUSTOMERS");
  GAME_EXTRA_TIME = Float(node, "GAME_EXTRA_TIME");
  GAME_LOLLIPOP_COUNT = Clamp(Int(node, "GAME_LOLLIPOP_COUNT"), 0, INT32_MAX, "GAME_LOLLIPOP_COUNT");
  RichestChefCoins = Int64(node, "RichestChefCoins");
  PlayedlevelCount = Clamp(Int(node, "PlayedlevelCount"), 0, INT32_MAX, "PlayedlevelCount");
  WatchedVideoCount = Clamp(Int(node, "WatchedVideoCount"), 0, INT32_MAX, "WatchedVideoCount");
  EnergyRefillCompleted = Bool(node, "EnergyRefillCompleted");
  InstantCookBoosterHelpCompleted = Bool(node, "InstantCookBoosterHelpCompleted");
  ExtraTipBoosterHelpCompleted = Bool(node, "ExtraTipBoosterHelpCompleted");
  NoBurnBoosterHelpCompleted = Bool(node, "NoBurnBoosterHelpCompleted");
  IsFacebookRewardGiven = Bool(node, "IsFacebookRewardGiven");
  DressId = static_cast<DressIdType>(Int(node, "DressId"));
  HairId = static_cast<HairIdType>(Int(node, "HairId"));
  HatId = static_cast<HatIdType>(Int(node, "HatId"));
  GoggleId = static_cast<GoggleIdType>(Int(node, "GoggleId"));
  // Without this object the item lists stay untouched. As setJsonObject reads into a copy of the
  // current record, the purchases made so far then carry over.
  if (const dw::Json* avatar = Object(node, "avatardata")) {
    ReadItems(avatardata.DressList, *avatar, "DressList");
    ReadItems(avatardata.HairList, *avatar, "HairList");
    ReadItems(avatardata.GoggleList, *avatar, "GoggleList");
    ReadItems(avatardata.HatList, *avatar, "HatList");
  }
  PowerDontBurnCount = MaskedAmount(Double(node, "PowerDontBurnCount"), "PowerDontBurnCount");
  PowerDoubleMoneyCount = MaskedAmount(Double(node, "PowerDoubleMoneyCount"), "PowerDoubleMoneyCount");
  PowerInstantCookCount = MaskedAmount(Double(node, "PowerInstantCookCount"), "PowerInstantCookCount");
  PowerDontBurnIsActive = Bool(node, "PowerDontBurnIsActive");
  PowerDoubleMoneyIsActive = Bool(node, "PowerDoubleMoneyIsActive");
  PowerInstantCookIsActive = Bool(node, "PowerInstantCookIsActive");
  DailyTaskHelpCompleted = Bool(node, "DailyTaskHelpCompleted");
  IsLadlecoveGameRewarded = Bool(node, "IsLadlecoveGameRewarded");
  IsTillbrookGameRewarded = Bool(node, "IsTillbrookGameRewarded");
  RoomHelpCompleted = Bool(node, "RoomHelpCompleted");
  RoomGenericHelpCompleted = Bool(node, "RoomGenericHelpCompleted");
  RoomSecondHelpCompleted = Bool(node, "RoomSecondHelpCompleted");

  // Only the first eight entries have a record class; later ones are skipped.
  const dw::Json& areaList = Array(node, "areas");
  const size_t n =
      std::min({areaList.size(), areas.size(), static_cast<size_t>(AREA_LEVEL_DATA::kAreaCount)});
  // Areas past n keep what they had: a save with 5 areas read into a record with 8 leaves areas 5
  // to 7 in their present state.
  for (size_t i = 0; i < n; ++i) areas[i].setJsonNode(ObjectElement(areaList[i], "areas"));

  const size_t rooms = std::min(roomDecorData.size(), static_cast<size_t>(std::max(0, MAX_ROOM_COUNT)));
  for (size_t r = 0; r < rooms; ++r) {
    const std::string key = RoomKey(r);
    RoomData& room = roomDecorData[r];
    const dw::Json* rj = Object(node, key.c_str());
    if (!rj) {
      // A room the save does not mention is emptied, unlike the outfit items, which keep their
      // state. Otherwise decorations of the replaced game would show up in the loaded one.
      room = RoomData{};
      continue;
    }
    // Searched with find because a const JSON object cannot gain a member through indexing; a room
    // without this member gets null data.
    auto data = rj->find("RoomData");
    room.data = data == rj->end() ? dw::Json() : *data;
    room.RoomIntroduced = Bool(*rj, "RoomIntroduced");
    room.RoomDataRewarded = Bool(*rj, "RoomDataRewarded");
  }
}

bool GAME_DATA::setJsonObject(const std::string& text) {
  try {
    // Starting from a copy and not from an empty record keeps what the JSON does not hold, such as
    // prices, caps, start values and the configured items.
    GAME_DATA fresh = *this;
    // Both calls may throw, and up to this point only the copy has been changed, so the catch
    // below has nothing to undo.
    fresh.setJsonNode(savejson::ParseObject(text));
    *this = std::move(fresh);
    return true;
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Save not taken over, the record is kept: ") + e.what());
    return false;
  }
}
