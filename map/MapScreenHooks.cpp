// The hub's hooks that the level list and the key flight call: the redraw
// shows the area as setBgImage does until the hub has decorations to redraw,
// and the starter offer opens nothing until the offer is in the game.
#include "map/MapScreen.hpp"

void MapScreen::ResetGame(int areaIndex) { setBgImage(areaIndex); }
void MapScreen::OpenNewStarterPack() {}
