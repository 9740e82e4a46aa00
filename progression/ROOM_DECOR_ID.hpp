#pragma once
#include <string>

#include "engine/Registry.hpp"

// One id per decor item of all three rooms.
enum class ROOM_DECOR_ID : int {
  None = -1,
#define DW_DECOR_ID(name, id, key, english) name = id,
#include "progression/ROOM_DECOR_IDS.inc"
#undef DW_DECOR_ID
};

// Number of ids from 0 up.
constexpr int kRoomDecorIdCount = 73;
// The first id of each room and one past its last.
constexpr int kRoomFirstDecorId[] = {0, 23, 49, 73};

// The id's own name ("R1_Chair"); empty for None and any value outside 0 to 72.
std::string RoomDecorIdName(ROOM_DECOR_ID id);
// The id of a name; None when no id has it.
ROOM_DECOR_ID RoomDecorIdFromName(const std::string& name);
// The room (0 to 2) an id belongs to; -1 outside 0 to 72.
int RoomOfDecorId(ROOM_DECOR_ID id);

namespace dw {
// A decor id in content: its name ("R1_Chair") or its number.
template <>
struct FieldTraits<::ROOM_DECOR_ID> {
  static void Read(::ROOM_DECOR_ID& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw
