#include "kitchen/BowlMachines.hpp"

#include "engine/Registry.hpp"

DISHWOLD_COMPONENT(DoughnutMakerMachine).base<Machine>();
DISHWOLD_COMPONENT(SodaFreezerMachine).base<Machine>();
DISHWOLD_COMPONENT(CustardMakerMachine).base<Machine>();
DISHWOLD_COMPONENT(R3_IdliMakerMachine).base<Machine>();
DISHWOLD_COMPONENT(C5_MelonSodaMachine).base<Machine>();
DISHWOLD_COMPONENT(C5_CakeOvenMachine).base<Machine>();
DISHWOLD_COMPONENT(C5_Refrigerator).base<Machine>();
DISHWOLD_COMPONENT(C6_BeerMachine).base<Machine>();
DISHWOLD_COMPONENT(C7_JuiceMaker).base<Machine>();
DISHWOLD_COMPONENT(C8_WineMaker).base<Machine>();
