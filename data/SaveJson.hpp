#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Json.hpp"

// Reading of save texts (the local file and the cloud copy), which may be
// damaged or foreign. An absent or null member reads as 0, false or an empty
// list, as the records expect; a member of the wrong kind, a number out of
// the field's range or a text that is not JSON throws SaveFormatError, so the
// caller can drop the whole take-over.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace savejson {

// Deeper than any record the game writes (the rooms reach about eight).
inline constexpr int kMaxDepth = 32;

// Parses a save text; it must be one JSON object no deeper than kMaxDepth.
dw::Json ParseObject(std::string_view text);

int32_t Int(const dw::Json& obj, const char* key);
int64_t Int64(const dw::Json& obj, const char* key);
double Double(const dw::Json& obj, const char* key);
float Float(const dw::Json& obj, const char* key);
bool Bool(const dw::Json& obj, const char* key);
// An element of a list of numbers.
int32_t IntValue(const dw::Json& value, const char* what);

// Throws SaveFormatError when the member is absent or null: for the members
// without which a text is not a save of this game at all.
void Require(const dw::Json& obj, const char* key);

// The member as an object, or nullptr when absent or null.
const dw::Json* Object(const dw::Json& obj, const char* key);
// The member as an array; an empty array when absent or null.
const dw::Json& Array(const dw::Json& obj, const char* key);
// An element that must be an object.
const dw::Json& ObjectElement(const dw::Json& value, const char* what);

// Brings a value read from a save into [lo, hi]; a value outside is logged
// once per kind of value (what) and replaced by the nearest bound.
int Clamp(int value, int lo, int hi, const char* what);

}  // namespace savejson
