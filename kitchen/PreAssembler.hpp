#pragma once
#include "level/Machine.hpp"

class R3_DeepFryerUnfriedIngrdientScript : public Machine {
 public:
};
