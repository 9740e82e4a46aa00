#include "economy/MinisPack.hpp"

#include "engine/Registry.hpp"

// The offer's texts and prices come with the sale packs.
void MinisPack::OpenAvatarPanel() {}

DISHWOLD_COMPONENT(MinisPack);
