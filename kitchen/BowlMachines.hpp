#pragma once
#include "level/Machine.hpp"

class DoughnutMakerMachine : public Machine {
 public:
};

class SodaFreezerMachine : public Machine {
 public:
};

class CustardMakerMachine : public Machine {
 public:
};

class R3_IdliMakerMachine : public Machine {
 public:
};

class C5_MelonSodaMachine : public Machine {
 public:
};

class C5_CakeOvenMachine : public Machine {
 public:
};

class C5_Refrigerator : public Machine {
 public:
};

class C6_BeerMachine : public Machine {
 public:
};

class C7_JuiceMaker : public Machine {
 public:
};

class C8_WineMaker : public Machine {
 public:
};
