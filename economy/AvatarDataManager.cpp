#include "economy/AvatarDataManager.hpp"

#include "engine/Registry.hpp"

void AvatarDataManager::Awake() { Instance = this; }

DISHWOLD_COMPONENT(AvatarDataManager);
