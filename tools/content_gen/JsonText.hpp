#pragma once
#include <string>

#include "engine/Json.hpp"

// The text of a content table: one member per line, with short objects and
// lists kept on one line, so that the files read and diff well.
namespace content_gen {
std::string JsonText(const dw::Json& value);
}
