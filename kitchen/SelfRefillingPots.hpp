#pragma once
#include "level/Machine.hpp"

class CoconutMachine : public Machine {
 public:
};

class ChocoJuicerMachine : public Machine {
 public:
};

class R3_JuicerMachine : public Machine {
 public:
};
