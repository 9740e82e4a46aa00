#include "economy/AvatarDataManager.hpp"

#include "engine/Registry.hpp"

void AvatarDataManager::Awake() { Instance = this; }

// The outfit pictures come with the outfit shop; until then the figure keeps its look.
void AvatarDataManager::ChangeDress(DressIdType, HairIdType, HatIdType, GoggleIdType) {}

DISHWOLD_COMPONENT(AvatarDataManager);
