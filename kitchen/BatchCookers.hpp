#pragma once
#include "level/Machine.hpp"

class C5_SushiMaker : public Machine {
 public:
};

class C5_GrileMakerScript : public Machine {
 public:
};

class C8_OvenMachine : public Machine {
 public:
};
