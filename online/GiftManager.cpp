#include "online/GiftManager.hpp"

#include "engine/Registry.hpp"

void GiftManager::Awake() { Instance = this; }

// The payout and the redraw come with the gifts screen.
void GiftManager::CollectGift(int, int) {}
void GiftManager::reset() {}

DISHWOLD_COMPONENT(GiftManager);
