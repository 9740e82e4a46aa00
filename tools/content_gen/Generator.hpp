#pragma once
#include <map>
#include <string>

// Builds every content table from the design rules (Rules.hpp) and the
// kitchen model; the result maps a path below the content folder
// ("tables/recipes.json", ...) to the file's text. The same rules always give
// the same text.
namespace content_gen {
std::map<std::string, std::string> Generate();
// A line per sub-level: its shape, target against perfect play, patience, clock.
std::string Report();
}
