#pragma once
#include <map>
#include <string>

#include "engine/Json.hpp"

// Named extra parameters handed with a request to its body and to its reply
// ("Gift", "additionalData"). Setting a name again replaces its value.
class ExtraData {
 public:
  std::map<std::string, dw::Json> extraData;

  ExtraData() = default;
  ExtraData(const std::string& key, dw::Json value) { extraData[key] = std::move(value); }

  // The value of a name, or nullptr.
  const dw::Json* Get(const std::string& key) const {
    auto it = extraData.find(key);
    return it == extraData.end() ? nullptr : &it->second;
  }
};
