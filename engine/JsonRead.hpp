#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Json.hpp"

namespace dw::json {

// The lenient reading rules of the game's records: an absent or null member
// reads as 0, false, empty text or an empty array; a member of the wrong kind
// too (callers that must know use Present, the Is* checks of the JSON, or the
// Require* readers below, which throw JsonError).

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Caps for text that comes from outside (files, replies, archives).
struct ParseLimits {
  size_t maxBytes = 32u << 20;  // 32 MiB
  int maxDepth = 128;           // objects and arrays inside each other
};

// Parses JSON text keeping member order. A duplicate member keeps its first
// place and takes the last value. Returns false with a readable error (and
// leaves `out` untouched) on bad text or when a limit is passed.
bool TryParse(std::string_view text, Json& out, std::string& error, const ParseLimits& limits = {});
// The same, throwing JsonError.
Json Parse(std::string_view text, const ParseLimits& limits = {});

// The same document to the bit: kinds (== holds 1, 1u and 1.0 equal),
// members in the same order, floating numbers bit for bit.
bool SameDocument(const Json& a, const Json& b);

namespace detail {
// A number as a 64-bit integer: integers as they are, fractions cut towards
// zero; nothing when it is not a number or does not fit.
inline std::optional<int64_t> AsInt64(const Json& v) {
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  return std::nullopt;
}
inline std::optional<int> AsInt(const Json& v) {
  auto i = AsInt64(v);
  if (!i || *i > std::numeric_limits<int>::max() || *i < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(*i);
}
// A digit string (optionally with a leading minus) as a 64-bit integer.
inline std::optional<int64_t> DigitsToInt64(std::string_view s) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  uint64_t limit = i ? 9223372036854775808ull : 9223372036854775807ull;
  uint64_t v = 0;
  for (size_t j = i; j < s.size(); ++j) {
    char c = s[j];
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t d = static_cast<uint64_t>(c - '0');
    if (v > (limit - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  if (i) return v == 9223372036854775808ull ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(v);
  return static_cast<int64_t>(v);
}
inline const Json* Member(const Json& obj, const char* key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}
}  // namespace detail

// Exists and is not null.
inline bool Present(const Json& obj, const char* key) { return detail::Member(obj, key) != nullptr; }
inline bool IsNumber(const Json& obj, const char* key) {
  const Json* v = detail::Member(obj, key);
  return v && v->is_number();
}

inline int Int(const Json& obj, const char* key, int fallback = 0) {
  const Json* v = detail::Member(obj, key);
  if (!v) return fallback;
  return detail::AsInt(*v).value_or(fallback);
}
inline double Double(const Json& obj, const char* key, double fallback = 0) {
  const Json* v = detail::Member(obj, key);
  return v && v->is_number() ? v->get<double>() : fallback;
}
inline float Float(const Json& obj, const char* key, float fallback = 0) {
  const Json* v = detail::Member(obj, key);
  if (!v || !v->is_number()) return fallback;
  double d = v->get<double>();
  // A double outside the float range would be undefined to convert.
  if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return fallback;
  return static_cast<float>(d);
}
inline bool Bool(const Json& obj, const char* key, bool fallback = false) {
  const Json* v = detail::Member(obj, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}
inline std::string String(const Json& obj, const char* key, const std::string& fallback = "") {
  const Json* v = detail::Member(obj, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}
// A 64-bit time that may be stored as a number or as a string of digits.
inline int64_t Int64(const Json& obj, const char* key, int64_t fallback = 0) {
  const Json* v = detail::Member(obj, key);
  if (!v) return fallback;
  if (v->is_string()) return detail::DigitsToInt64(v->get_ref<const std::string&>()).value_or(fallback);
  return detail::AsInt64(*v).value_or(fallback);
}
// A member as text: a string as it is, a number or boolean as its JSON text;
// empty when absent, null, an object or an array.
inline std::string ValueText(const Json& obj, const char* key) {
  const Json* v = detail::Member(obj, key);
  if (!v) return {};
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number() || v->is_boolean()) return v->dump();
  return {};
}
// The array member, or an empty array.
inline const Json& Array(const Json& obj, const char* key) {
  static const Json kEmpty = Json::array();
  const Json* v = detail::Member(obj, key);
  return v && v->is_array() ? *v : kEmpty;
}
// The object member, or an empty object.
inline const Json& Object(const Json& obj, const char* key) {
  static const Json kEmpty = Json::object();
  const Json* v = detail::Member(obj, key);
  return v && v->is_object() ? *v : kEmpty;
}

// Members that must be numbers: a missing member, a quoted number or one that
// does not fit is a JsonError naming the member.
double RequireDouble(const Json& obj, const char* key);
int RequireInt(const Json& obj, const char* key);
int64_t RequireInt64(const Json& obj, const char* key);

// A copy for the log: the values of the named members, at any depth, read
// "***" (secrets, tokens, deletion keys).
Json Redacted(const Json& doc, std::initializer_list<std::string_view> keys);

inline bool Present(const Json& obj, const std::string& key) { return Present(obj, key.c_str()); }
inline bool IsNumber(const Json& obj, const std::string& key) { return IsNumber(obj, key.c_str()); }
inline int Int(const Json& obj, const std::string& key, int fallback = 0) {
  return Int(obj, key.c_str(), fallback);
}
inline double Double(const Json& obj, const std::string& key, double fallback = 0) {
  return Double(obj, key.c_str(), fallback);
}
inline float Float(const Json& obj, const std::string& key, float fallback = 0) {
  return Float(obj, key.c_str(), fallback);
}
inline bool Bool(const Json& obj, const std::string& key, bool fallback = false) {
  return Bool(obj, key.c_str(), fallback);
}
inline std::string String(const Json& obj, const std::string& key, const std::string& fallback = "") {
  return String(obj, key.c_str(), fallback);
}
inline int64_t Int64(const Json& obj, const std::string& key, int64_t fallback = 0) {
  return Int64(obj, key.c_str(), fallback);
}
inline std::string ValueText(const Json& obj, const std::string& key) { return ValueText(obj, key.c_str()); }
inline const Json& Array(const Json& obj, const std::string& key) { return Array(obj, key.c_str()); }
inline const Json& Object(const Json& obj, const std::string& key) { return Object(obj, key.c_str()); }

}  // namespace dw::json
