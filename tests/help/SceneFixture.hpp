/*
 * Starts the engine, brings a chosen sub-level up to play and lets tests look at its help and
 * press on it. SetUp leaves the start-up scene loaded; Open then writes the level into the shared
 * GameData and LevelDesigner objects and steps the engine until play begins. ScreenOf and PressAt
 * share screen coordinates, so one can feed the other.
 */
#pragma once
#include <string>

#include "core/CoreFixture.hpp"
#include "data/DesignTables.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/AvatarDataManager.hpp"
#include "economy/IngameShopManager.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "help/HelpDeiseigner.hpp"
#include "help/HelpGenerator.hpp"
#include "kitchen/BatchCookers.hpp"
#include "kitchen/FlavourAssemblers.hpp"
#include "kitchen/SelfRefillingPots.hpp"
#include "level/CustomerManager.hpp"
#include "level/GameLoader.hpp"
#include "level/MachineDeseigner.hpp"
#include "level/RecipeHandler.hpp"
#include "level_ui/GameHudEffect.hpp"
#include "level_ui/GameOver.hpp"
#include "level_ui/HudEffect.hpp"
#include "level_ui/IngameGameHudEffect.hpp"
#include "level_ui/PlayAnimationManager.hpp"
#include "level_ui/ResultScreen.hpp"
#include "online/LoadAssetBundle.hpp"
#include "telemetry/AdMobSdkManager.hpp"
#include "telemetry/AnalyticsData.hpp"

namespace helptest {

// The game as a player starts it: the start-up scene on a fresh save, then a
// sub-level's gameplay scene opened as the level flag opens it, up to play.
class SceneFixture : public CoreFixture {
 protected:
  // StartEngine comes first because engine() is used right after it. The fixed window size keeps
  // screen positions the same from run to run.
  void SetUp() override {
    StartEngine();
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine().Module<dw::InputModule>();
    engine().Module<dw::UiModule>();
    engine().LoadSceneNow(0);
    Step();
  }

  // Statics outlive a test, so a class whose static state a gameplay scene changes needs a line
  // here, or its values would carry over.
  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
    DesignTables::ResetStatics();
    HelpGenerator::ResetStatics();
    HelpDeiseigner::ResetStatics();
    AvatarDataManager::ResetStatics();
    LoadAssetBundle::ResetStatics();
    DailyTaskRecipeHandler::ResetStatics();
    CustomerManager::ResetStatics();
    ResultScreen::ResetStatics();
    AdMobSdkManager::ResetStatics();
    AnalyticsData::ResetStatics();
    GameRewardDesigner::ResetStatics();
    HudEffect::ResetStatics();
    GameHudEffect::ResetStatics();
    IngameGameHudEffect::ResetStatics();
    PlayAnimationManager::ResetStatics();
    GameOver::ResetStatics();
    GameLoader::ResetStatics();
    IngameShopManager::ResetStatics();
    C5_GrileMakerScript::ResetStatics();
    C5_SushiMaker::ResetStatics();
    C8_OvenMachine::ResetStatics();
    C6_IceCreamMakerScript::ResetStatics();
    C6_PestryMakerScript::ResetStatics();
    C8_MacroonMakerScript::ResetStatics();
    C8_SweetMakerScript::ResetStatics();
    C7_TackoPackerScript::ResetStatics();
    R3_JuicerMachine::ResetStatics();
  }

  // Opens the sub-level and runs until play begins; false when it never does.
  bool Open(int area, int level, int sub, bool firstTimeHelp = true) {
    // The flag and the indices are set before the scene loads, so objects starting up in it find
    // them in place.
    Singleton<GameData>::Instance()->FTUE = firstTimeHelp;
    LevelDesigner& levels = *LevelDesigner::Instance();
    levels.AreaIndex(area);
    levels.LevelIndex(level);
    levels.SubLevelIndex(sub);
    // Areas 0 to 4 are numbered scenes, offset by two: area 4 loads scene 6. Later areas load the
    // first .json file listed in their folder.
    if (area <= 4) {
      engine().LoadScene(area + 2);
    } else {
      auto files = engine().content().ListFiles("areas/" + std::to_string(area), ".json");
      if (files.empty()) return false;
      engine().LoadSceneFile(files.front());
    }
    // Gives up after 1800 steps. The state is tested again below to tell reaching play from
    // running out of steps.
    for (int i = 0; i < 60 * 30 && Constant::CurrentState() != Constant::GAMEPLAY; ++i) Step();
    if (Constant::CurrentState() != Constant::GAMEPLAY) return false;
    StepFrames(3);
    return true;
  }

  HelpGenerator* Help() { return HelpGenerator::Instance(); }
  // An unset reference counts as not shown, and so does an active object under an inactive parent.
  bool Shown(const dw::Ref<dw::GameObject>& o) { return o && o->activeInHierarchy(); }
  dw::Vector2 ScreenOf(dw::GameObject& o) {
    return engine().Module<dw::UiModule>().ScreenPointOf(*o.GetComponent<dw::RectTransform>());
  }
  // A press and its release at a point of the screen.
  void PressAt(dw::Vector2 screen) {
    // Down and up fall in separate steps, and the last step runs before the caller checks the
    // outcome.
    auto& input = engine().Module<dw::InputModule>();
    input.PointerDown(screen);
    Step();
    input.PointerUp(screen);
    Step();
  }
};

}  // namespace helptest
