#pragma once
#include <string>

#include "core/Singleton.hpp"

// The transient message; a new one replaces the one shown.
class Toaster : public Singleton<Toaster> {
 public:
  virtual void ShowToastMessage(const std::string& text);
};
