#include "engine/Registry.hpp"
#include "help/BonusHelpDeiseigner.hpp"
#include "help/MapHelpDeiseigner.hpp"
#include "help/RoomHelpDeiseigner.hpp"

DISHWOLD_COMPONENT(MapHelpDeiseigner);
DISHWOLD_COMPONENT(BonusHelpDeiseigner);
DISHWOLD_COMPONENT(RoomHelpDeiseigner);
