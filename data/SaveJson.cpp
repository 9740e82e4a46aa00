/*
 * Reads typed members out of a parsed save and stops at the first one that does not fit.
 * ParseObject comes first and yields the root object; the getters then look a key up through
 * Member, which folds absent and null together, and check the kind before converting. Integers go
 * through Whole, and mismatches end in WrongKind, which throws with the key in its text. Clamp
 * stands apart: it mends a number already read instead of throwing.
 */
#include "data/SaveJson.hpp"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"

namespace savejson {
namespace {

[[noreturn]] void WrongKind(const char* key, const char* expected) {
  throw SaveFormatError(std::string("member \"") + key + "\" is not " + expected);
}

// The pointer leads into obj, so it is good only while obj lives and is unchanged.
const dw::Json* Member(const dw::Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

// A whole number of the given range, or a decimal number inside it (cut
// towards zero, as the records read numbers).
template <class T>
T Whole(const dw::Json& v, const char* key) {
  constexpr auto lo = std::numeric_limits<T>::min();
  constexpr auto hi = std::numeric_limits<T>::max();
  // Unsigned values are compared as uint64_t, since one above the int64_t maximum would not fit
  // the signed branch below. For int32_t, 2147483648 is refused here.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) WrongKind(key, "a number in range");
    return static_cast<T>(u);
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    if (i < static_cast<int64_t>(lo) || i > static_cast<int64_t>(hi)) WrongKind(key, "a number in range");
    return static_cast<T>(i);
  }
  if (v.is_number_float()) {
    // Cutting comes before the range test, so 2147483647.9 still reads as 2147483647 for int32_t.
    // The negated test also refuses NaN, which fails both comparisons.
    double d = std::trunc(v.get<double>());
    // hi + 1 is a power of two, exact as a double.
    if (!(d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0))
      WrongKind(key, "a number in range");
    return static_cast<T>(d);
  }
  WrongKind(key, "a number");
}

}  // namespace

dw::Json ParseObject(std::string_view text) {
  dw::json::ParseLimits limits;
  limits.maxDepth = kMaxDepth;
  dw::Json root;
  std::string error;
  if (!dw::json::TryParse(text, root, error, limits)) throw SaveFormatError("not a JSON text: " + error);
  if (!root.is_object()) throw SaveFormatError("not a JSON object");
  return root;
}

int32_t Int(const dw::Json& obj, const char* key) {
  const dw::Json* v = Member(obj, key);
  return v ? Whole<int32_t>(*v, key) : 0;
}

int64_t Int64(const dw::Json& obj, const char* key) {
  const dw::Json* v = Member(obj, key);
  return v ? Whole<int64_t>(*v, key) : 0;
}

double Double(const dw::Json& obj, const char* key) {
  const dw::Json* v = Member(obj, key);
  if (!v) return 0;
  if (!v->is_number()) WrongKind(key, "a number");
  return v->get<double>();
}

float Float(const dw::Json& obj, const char* key) {
  double d = Double(obj, key);
  // Tested while still a double, because converting one beyond float's range, such as 1e39, is
  // undefined.
  if (std::fabs(d) > FLT_MAX) WrongKind(key, "a number in range");
  return static_cast<float>(d);
}

bool Bool(const dw::Json& obj, const char* key) {
  const dw::Json* v = Member(obj, key);
  if (!v) return false;
  if (!v->is_boolean()) WrongKind(key, "true or false");
  return v->get<bool>();
}

void Require(const dw::Json& obj, const char* key) {
  if (!Member(obj, key)) throw SaveFormatError(std::string("member \"") + key + "\" is missing");
}

// Unlike in Int, a null here is not 0 but a SaveFormatError, because Member is not asked.
int32_t IntValue(const dw::Json& value, const char* what) { return Whole<int32_t>(value, what); }

const dw::Json* Object(const dw::Json& obj, const char* key) {
  const dw::Json* v = Member(obj, key);
  if (v && !v->is_object()) WrongKind(key, "an object");
  return v;
}

const dw::Json& Array(const dw::Json& obj, const char* key) {
  // Static, so that the returned reference outlives the call.
  static const dw::Json kEmpty = dw::Json::array();
  const dw::Json* v = Member(obj, key);
  if (!v) return kEmpty;
  if (!v->is_array()) WrongKind(key, "an array");
  return *v;
}

const dw::Json& ObjectElement(const dw::Json& value, const char* what) {
  if (!value.is_object()) WrongKind(what, "a list of objects");
  return value;
}

int Clamp(int value, int lo, int hi, const char* what) {
  // An inverted range shrinks to lo alone: with value 5, lo 1 and hi 0, hi becomes 1 and the
  // result is 1.
  if (hi < lo) hi = lo;
  if (value >= lo && value <= hi) return value;
  int clamped = value < lo ? lo : hi;
  dw::Log::Once(dw::LogLevel::Warning, std::string("save range ") + what,
                std::string("Save value out of range: ") + what + " " + std::to_string(value) + ", using " +
                    std::to_string(clamped));
  return clamped;
}

}  // namespace savejson
