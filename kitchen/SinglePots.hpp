#pragma once
#include "level/Machine.hpp"

class HamMaker : public Machine {
 public:
};

class R3_PavBhajiScript : public Machine {
 public:
};

class ClampSoupBowl : public Machine {
 public:
};
