#pragma once
#include <stdexcept>

namespace dw {

// A platform or SDK service could not do what was asked.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dw
