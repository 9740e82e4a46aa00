#include "level/CustomerManager.hpp"

#include "engine/Registry.hpp"

void CustomerManager::Awake() { _instance = this; }

DISHWOLD_COMPONENT(CustomerManager);
