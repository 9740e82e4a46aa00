#pragma once
#include <functional>
#include <string>

#include "engine/Json.hpp"

namespace dwtest {

// Runs `work` in a child process, so that it starts from this process's
// values and leaves nothing behind, and answers the JSON object it returned.
// An exception in the child, a crash or no object at all answers nothing and
// sets `fault` to what happened ("exception: ...", "crashed (...)", ...).
dw::Json RunInChild(const std::function<dw::Json()>& work, std::string& fault);

}  // namespace dwtest
