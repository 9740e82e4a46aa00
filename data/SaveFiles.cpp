#include "data/SaveFiles.hpp"

#include <filesystem>

namespace save_files {

bool Move(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec && error) *error = "cannot move " + from + " to " + to + ": " + ec.message();
  return !ec;
}

}  // namespace save_files
