#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace dw {
class Engine;
}

namespace dishwold {

// The popups --popup can open, each through its own open operation, once
// the scene it belongs to has loaded (Either: the map or the level of
// --level, whichever the run shows; Bonus: the bonus level of --bonus).
enum class PopupScene : int { Map, Level, Either, Bonus };

struct DevPopup {
  const char* name;
  PopupScene scene;
  void (*open)();
};

// The registry: one line per popup.
const std::vector<DevPopup>& DevPopups();
// The entry of a name; nullptr when there is none.
const DevPopup* FindDevPopup(const std::string& name);
// Every name, separated by commas, for the error of an unknown one.
std::string DevPopupNames();
// Whether the popup's scene has loaded and settled, so that it can open now.
bool DevPopupReady(const DevPopup& popup, dw::Engine& engine);
// The file of --social-fixture, read when --popup social opens.
void SetSocialFixture(const std::filesystem::path& file);
// Closes the map's start popup as its Play button does, when it shows; true
// once the map has entered (whether or not the popup was shown).
bool CloseStartPopup();

}  // namespace dishwold
