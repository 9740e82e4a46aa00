#pragma once
#include <cmath>
#include <limits>
#include <string>

#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"

// The readers the tutorial tables share: every fault names where it is.
namespace help_read {

[[noreturn]] inline void Fault(const std::string& where, const std::string& what) {
  throw dw::ContentError(where + ": " + what);
}

inline float ReadFloat(const dw::Json& v, const std::string& where) {
  if (!v.is_number()) Fault(where, "expected a number, found " + v.dump());
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    Fault(where, "the number " + v.dump() + " is out of range");
  return static_cast<float>(d);
}

inline dw::Vector3 ReadVector(const dw::Json& v, const std::string& where, float z = 0) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) Fault(where, "expected [x, y] or [x, y, z], found " + v.dump());
  dw::Vector3 out{ReadFloat(v[0], where), ReadFloat(v[1], where), z};
  if (v.size() == 3) out.z = ReadFloat(v[2], where);
  return out;
}

inline dw::Vector2 ReadVector2(const dw::Json& v, const std::string& where) {
  const dw::Vector3 p = ReadVector(v, where);
  return {p.x, p.y};
}

}  // namespace help_read
