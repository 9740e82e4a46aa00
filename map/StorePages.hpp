#pragma once
#include <array>
#include <string>

// Store pages of the game and of the maker's other games, from the build
// settings: "store.appLink" and "store.webLink" for the game, and per promoted
// game "crosspromo.<game>PackageId", "...AppLink" and "...WebLink". A page
// opens as a link into the store application and, when that fails, as the
// store's web page.
class StorePages {
 public:
  // The four promoted games, in the order of the alert's strip and the house-ad cards.
  static const std::array<std::string, 4>& PromotedGames();
  // The settings key of a promoted game's value ("PackageId", "AppLink", "WebLink").
  static std::string PromotedKey(const std::string& game, const std::string& what);

  // False when neither page opened (each failure is logged).
  static bool Open(const std::string& appLinkKey, const std::string& webLinkKey);
  static bool OpenOwnPage();
  // index 0 to 3 of PromotedGames; false for any other.
  static bool OpenPromotedGame(int index);
  // A game's page by its settings name; true only when the store application
  // took the link (the web page is tried otherwise).
  static bool OpenInStoreApp(const std::string& game);
};
