#pragma once
#include <string>
#include <vector>

#include "engine/Content.hpp"

namespace dw {

// The named drawing layers, bottom first, from content/sorting_layers.json.
// Things on a higher layer draw above (and take presses before) things on a
// lower one; within a layer the order in layer decides.
class SortingLayers {
 public:
  SortingLayers();
  // Reads the list; throws ContentError naming the file on a fault. A missing
  // file leaves the single layer "Default".
  void Load(Content& content);
  // The position of a layer; an unknown name is reported once and drawn as "Default".
  int IndexOf(const std::string& name) const;
  bool Has(const std::string& name) const;
  const std::vector<std::string>& names() const { return names_; }

  static constexpr const char* kFile = "sorting_layers.json";

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
};

}  // namespace dw
