#pragma once
#include <string>

#include "engine/Registry.hpp"

// One clip of an animator controller, named in content as
// {"controller": "Chef", "clip": "Happy"}; panels wait for its length.
struct AnimClipRef {
  std::string controller;
  std::string clip;

  explicit operator bool() const { return !controller.empty() && !clip.empty(); }
  // The clip's length in seconds; 0 (and a warning) when it cannot be found.
  float Length() const;
};

namespace dw {
template <>
struct FieldTraits<::AnimClipRef> {
  static void Read(::AnimClipRef& out, const Json& v, FieldContext& ctx);
};
}  // namespace dw
