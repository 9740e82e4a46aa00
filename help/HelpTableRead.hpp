#pragma once
#include <cmath>
#include <limits>
#include <string>

#include "engine/Content.hpp"
#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "help/HelpIds.hpp"
#include "help/HelpSteps.hpp"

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

// A member of a step's target ("target", "targetSize", "targetOffset");
// false for any other key.
inline bool ReadTargetMember(HELP_TARGET& target, const std::string& key, const dw::Json& v, const std::string& at) {
  if (key == "target") {
    if (!v.is_string() || v.get<std::string>().empty()) Fault(at, "expected an object path");
    target.path = v.get<std::string>();
  } else if (key == "targetSize") {
    target.size = ReadVector2(v, at);
    if (target.size.x < 0 || target.size.y < 0) Fault(at, "a size cannot be negative");
  } else if (key == "targetOffset") {
    target.offset = ReadVector2(v, at);
  } else {
    return false;
  }
  return true;
}

// A member every kind of step has ("Desc", "waitTime", "HandId"); false for
// any other key.
template <class Step>
bool ReadStepMember(Step& s, const std::string& key, const dw::Json& v, const std::string& at) {
  if (key == "Desc") {
    if (!v.is_string()) Fault(at, "expected a text");
    s.Desc = v.get<std::string>();
  } else if (key == "waitTime") {
    s.waitTime = ReadFloat(v, at);
    if (s.waitTime < 0) Fault(at, "a step's timer cannot be negative");
  } else if (key == "HandId") {
    if (v.is_string()) {
      auto hand = help_ids::HandByName(v.get<std::string>());
      if (!hand) Fault(at, "unknown hand direction '" + v.get<std::string>() + "'");
      s.HandId = *hand;
    } else if (v.is_number_integer() && v.get<int>() >= -1 && v.get<int>() < 6) {
      s.HandId = static_cast<HAND_ID>(v.get<int>());
    } else {
      Fault(at, "expected a hand direction name or number, found " + v.dump());
    }
  } else {
    return false;
  }
  return true;
}

// A read step names its position, and takes its lens from its target or
// from its own rectangles (`hasRect`), not both.
inline void CheckStep(bool hasId, const HELP_TARGET& target, bool hasRect, const dw::Json& v, const std::string& where) {
  if (!hasId) Fault(where, "no \"Step_Id\"");
  if (!target.empty() && hasRect)
    Fault(where, "a step takes its lens from its \"target\" or from \"helpPosition\" and \"HandPos\", not both");
  if (target.empty() && (v.contains("targetSize") || v.contains("targetOffset")))
    Fault(where, "\"targetSize\" and \"targetOffset\" belong to a \"target\"");
}

}  // namespace help_read
