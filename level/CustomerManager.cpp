#include "level/CustomerManager.hpp"

#include "engine/Registry.hpp"

void CustomerManager::Awake() { _instance = this; }

// The waves, the clock and the popups come with the customers themselves.
void CustomerManager::AddExtraTime() {}
void CustomerManager::AddOneCustomers() {}
void CustomerManager::CreateVideoCoinEffect(dw::Transform*, int) {}

DISHWOLD_COMPONENT(CustomerManager);
