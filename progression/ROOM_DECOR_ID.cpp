/*
 * Converts decor ids to names and rooms, and reads them from content given as a name or a number.
 */
#include "progression/ROOM_DECOR_ID.hpp"

namespace {
// Built from the same list as the enum and indexed by id, so the list must run in id order from 0
// without gaps.
const char* const kNames[] = {
#define DW_DECOR_ID(name, id, key, english) #name,
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID
};
// Catches a changed number of entries, but not a changed order.
static_assert(std::size(kNames) == kRoomDecorIdCount);
}  // namespace

std::string RoomDecorIdName(ROOM_DECOR_ID id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < kRoomDecorIdCount ? kNames[i] : "";
}

ROOM_DECOR_ID RoomDecorIdFromName(const std::string& name) {
  for (int i = 0; i < kRoomDecorIdCount; ++i)
    if (name == kNames[i]) return static_cast<ROOM_DECOR_ID>(i);
  return ROOM_DECOR_ID::None;
}

int RoomOfDecorId(ROOM_DECOR_ID id) {
  const int i = static_cast<int>(id);
  // Each range excludes its end: 22 is the last id of room 0 and 23 the first of room 1.
  for (int room = 0; room < 3; ++room)
    if (i >= kRoomFirstDecorId[room] && i < kRoomFirstDecorId[room + 1]) return room;
  return -1;
}

namespace dw {
void FieldTraits<::ROOM_DECOR_ID>::Read(::ROOM_DECOR_ID& out, const Json& v, FieldContext& ctx) {
  if (v.is_string()) {
    const std::string name = v.get<std::string>();
    // Handled before the lookup, which returns None for unknown names too and would make this
    // valid value fail.
    if (name == "None") {
      out = ::ROOM_DECOR_ID::None;
      return;
    }
    ::ROOM_DECOR_ID id = RoomDecorIdFromName(name);
    if (id == ::ROOM_DECOR_ID::None) ctx.Fail("no decor id named '" + name + "'");
    out = id;
    return;
  }
  if (!v.is_number_integer()) detail::FieldTypeError(ctx, v, "a decor id name or number");
  const int n = v.get<int>();
  // The 72 in the message is written out, so it must change along with the count.
  if (n < -1 || n >= kRoomDecorIdCount) ctx.Fail("decor id " + std::to_string(n) + " is outside -1 to 72");
  out = static_cast<::ROOM_DECOR_ID>(n);
}
}  // namespace dw
