#pragma once
#include "core/Singleton.hpp"
#include "help/MAP_HELP_ID.hpp"
#include "help/MAP_HELP_POSTION_ID.hpp"

// The map's guided help: the chain of one-time helps shown on the map.
class MapHelpGenerator : public Singleton<MapHelpGenerator> {
 public:
  // A help is on screen.
  bool isShowingHelp = false;
  // The help on screen (or shown last).
  MAP_HELP_ID helpId = MAP_HELP_ID::NONE;
  // The area of the last area press.
  int tempAreaIndex = 0;

  // A help is due to show once the map settles.
  virtual bool IsGoingToShowHelp();
  // Whether a press at that position must be ignored.
  virtual bool IsInValidPress(MAP_HELP_POSTION_ID positionId);
  // A popup the help points into has opened: the pointer starts again.
  virtual void ResetWalking();
  // The map's chain of first-time helps, run every frame by the level list.
  virtual void CheckForHelp();
  // Starts that help when first-time help is on and none runs.
  virtual void CreateHelp(MAP_HELP_ID id);
};
