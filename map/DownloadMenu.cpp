#include "map/DownloadMenu.hpp"

#include "engine/Registry.hpp"

// The asking, downloading and done states come with the popup's own work.
void DownloadMenu::AreaIndex(int index) { areaIndex = index; }

DISHWOLD_COMPONENT(DownloadMenu);
