#include "app/DevPopups.hpp"

#include "core/Constant.hpp"
#include "core/StringConstant.hpp"
#include "data/LevelDesigner.hpp"
#include "engine/Engine.hpp"
#include "level_ui/UIManager.hpp"
#include "map/GameManager.hpp"

namespace dishwold {

namespace {
GameManager& Map() { return *GameManager::Instance.get(); }
UIManager& Level() { return *UIManager::Instance(); }
}  // namespace

const std::vector<DevPopup>& DevPopups() {
  static const std::vector<DevPopup> popups = {
      {"level_list", PopupScene::Map, [] { Map().StartCoroutine(Map().OpenLevel(LevelDesigner::Instance()->AreaIndex())); }},
      {"start_screen", PopupScene::Map, [] { Map().OpenTargetPanel(); }},
      {"quit", PopupScene::Map, [] { Map().OpenQuitPanel(); }},
      // The alert's routine, as its opener runs it, with the strip of games.
      {"alert", PopupScene::Map,
       [] {
         Map().StartCoroutine(
             Map().OpenAlertMenu(StringConstant::Notice, StringConstant::Check_NetWork, StringConstant::getFont(), true));
         Map().AlertPopOpen = true;
       }},
      {"free-reward", PopupScene::Map, [] { Map().OpenWatchVideoPopUpPanel(); }},
      {"language", PopupScene::Map, [] { Map().OpenLanguagePanel(); }},
      {"recipe_book", PopupScene::Level, [] { Level().OpenRecipeBook(); }},
      {"leave_level", PopupScene::Level, [] { Level().OnPauseHomePressed(); }},
      {"level_shop", PopupScene::Level, [] { Level().OpenShopPanel(1); }},
  };
  return popups;
}

const DevPopup* FindDevPopup(const std::string& name) {
  for (const DevPopup& p : DevPopups())
    if (name == p.name) return &p;
  return nullptr;
}

std::string DevPopupNames() {
  std::string names;
  for (const DevPopup& p : DevPopups()) names += (names.empty() ? "" : ", ") + std::string(p.name);
  return names;
}

bool DevPopupReady(const DevPopup& popup, dw::Engine& engine) {
  if (popup.scene == PopupScene::Map) {
    GameManager* map = GameManager::Instance.get();
    return map && map->MapEntered();
  }
  return engine.FindObjectOfType<UIManager>() && Constant::CurrentState() == Constant::GAMEPLAY;
}

}  // namespace dishwold
