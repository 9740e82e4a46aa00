/*
 * Turns layer names into positions that order drawing. Load replaces the built-in single-layer
 * list with the one from the JSON file, and IndexOf then looks names up in it, falling back to the
 * position of "Default". Load therefore insists that "Default" is listed.
 */
#include "engine/render/SortingLayers.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"

namespace dw {

SortingLayers::SortingLayers() : names_{"Default"} {}

void SortingLayers::Load(Content& content) {
  // Resetting first means a missing or faulty file leaves only "Default", not an earlier list.
  names_ = {"Default"};
  defaultIndex_ = 0;
  if (!content.Exists(kFile)) return;
  auto doc = content.ReadJson(kFile);
  auto fail = [](const std::string& m) { throw ContentError(std::string(kFile) + ": " + m); };
  if (!doc->is_object() || !doc->contains("layers") || !(*doc)["layers"].is_array())
    fail("expected {\"layers\": [\"Background\", \"Default\", ...]}");
  for (auto it = doc->begin(); it != doc->end(); ++it)
    if (it.key() != "layers" && it.key() != "comment") fail("unknown member '" + it.key() + "'");
  std::vector<std::string> names;
  for (const auto& v : (*doc)["layers"]) {
    if (!v.is_string() || v.get<std::string>().empty()) fail("every layer is a non-empty name");
    std::string n = v.get<std::string>();
    if (std::find(names.begin(), names.end(), n) != names.end()) fail("layer '" + n + "' is listed twice");
    names.push_back(n);
  }
  auto def = std::find(names.begin(), names.end(), "Default");
  if (def == names.end()) fail("the list must hold the layer \"Default\"");
  names_ = std::move(names);
  // The move hands over the vector's storage, so `def` still points into names_.
  defaultIndex_ = static_cast<int>(def - names_.begin());
}

int SortingLayers::IndexOf(const std::string& name) const {
  // An empty name means the default layer and is not reported.
  if (name.empty()) return defaultIndex_;
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  Log::Once(LogLevel::Warning, "sorting-layer:" + name,
            "Unknown sorting layer '" + name + "' (not in " + kFile + "); drawn on \"Default\"");
  return defaultIndex_;
}

bool SortingLayers::Has(const std::string& name) const {
  return std::find(names_.begin(), names_.end(), name) != names_.end();
}

}  // namespace dw
