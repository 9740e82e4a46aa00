#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.hpp"

namespace dw::json {

// The lenient reading rules of the game's records: an absent or null member
// reads as 0, false, empty text or an empty array; a member of the wrong kind
// too (callers that must know use Present and the Is* checks of the JSON).

// Exists and is not null.
inline bool Present(const Json& obj, const char* key) {
  if (!obj.is_object()) return false;
  auto it = obj.find(key);
  return it != obj.end() && !it->is_null();
}
inline int Int(const Json& obj, const char* key, int fallback = 0) {
  if (!Present(obj, key)) return fallback;
  const Json& v = obj[key];
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_number()) return static_cast<int>(v.get<double>());
  return fallback;
}
inline double Double(const Json& obj, const char* key, double fallback = 0) {
  if (!Present(obj, key)) return fallback;
  const Json& v = obj[key];
  return v.is_number() ? v.get<double>() : fallback;
}
inline float Float(const Json& obj, const char* key, float fallback = 0) {
  return static_cast<float>(Double(obj, key, fallback));
}
inline bool Bool(const Json& obj, const char* key, bool fallback = false) {
  if (!Present(obj, key)) return fallback;
  const Json& v = obj[key];
  return v.is_boolean() ? v.get<bool>() : fallback;
}
inline std::string String(const Json& obj, const char* key, const std::string& fallback = "") {
  if (!Present(obj, key)) return fallback;
  const Json& v = obj[key];
  return v.is_string() ? v.get<std::string>() : fallback;
}
// A 64-bit time that may be stored as a number or as a string of digits.
inline int64_t Int64(const Json& obj, const char* key, int64_t fallback = 0) {
  if (!Present(obj, key)) return fallback;
  const Json& v = obj[key];
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number()) return static_cast<int64_t>(v.get<double>());
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > 20) return fallback;
    size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size()) return fallback;
    for (size_t j = i; j < s.size(); ++j)
      if (s[j] < '0' || s[j] > '9') return fallback;
    try {
      return std::stoll(s);
    } catch (...) {
      return fallback;
    }
  }
  return fallback;
}
// The array member, or an empty array.
inline const Json& Array(const Json& obj, const char* key) {
  static const Json kEmpty = Json::array();
  if (!Present(obj, key)) return kEmpty;
  const Json& v = obj[key];
  return v.is_array() ? v : kEmpty;
}

}  // namespace dw::json
