#pragma once
#include "level/Machine.hpp"

class ChipFryerScript : public Machine {
 public:
};

class OvenScript : public Machine {
 public:
};

class GrillScript : public Machine {
 public:
};

class R3_DeepFryerScript : public Machine {
 public:
};

class C5_FryerScript : public Machine {
 public:
};

class C6_BurgerMachineScript : public Machine {
 public:
};

class C6_HotDogMachineScript : public Machine {
 public:
};

class C6_FriedChickenMachineScript : public Machine {
 public:
};

class C7_TackoMakerScript : public Machine {
 public:
};

class C7_ChurosMakerScript : public Machine {
 public:
};

class C8_ChickenFryerScript : public Machine {
 public:
};
