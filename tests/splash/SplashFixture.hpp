#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreFixture.hpp"
#include "core/SoundManager.hpp"
#include "data/GameData.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/platform/Preferences.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/Tap.hpp"

// The engine as the program starts it (drawing, input and interface
// modules, a 1280 x 720 screen), with every static the splash road touches
// at its process-start value.
class SplashFixture : public CoreFixture {
 protected:
  void SetUp() override { Restart(); }

  void ResetStatics() override {
    CoreFixture::ResetStatics();
    GameData::ResetStatics();
  }

  // A new process on the same data folder (preferences and saves survive).
  void Restart() {
    StartEngine();
    engine().Module<dw::RenderModule>().SetWindowSize(1280, 720);
    engine().Module<dw::InputModule>();
    engine().Module<dw::UiModule>();
  }

  void Screen(int width, int height) { engine().Module<dw::RenderModule>().SetWindowSize(width, height); }

  // Loads a scene written by the test (objects as a JSON array) at once.
  void LoadObjects(const std::string& objects, int buildIndex = 50) {
    std::filesystem::path file = scratch_.path() / ("scene" + std::to_string(++sceneCount_) + ".json");
    std::ofstream(file) << R"({"name": "Test", "objects": )" << objects << "}";
    engine().LoadSceneFileNow(file, buildIndex);
  }

  dwtest::StepFn Stepper() {
    return [this] { Step(); };
  }

  // A sound manager with the given list, set up as the scene's would be.
  SoundManager* PlaceSoundManager(std::vector<Sound> sounds, const std::string& name = "Sounds") {
    dw::GameObject* o = engine().CreateGameObject(name);
    o->SetActive(false);
    auto* manager = o->AddComponent<SoundManager>();
    manager->Sounds = std::move(sounds);
    o->SetActive(true);
    return manager;
  }
  static Sound Entry(SoundId id, bool loop = false, const std::string& clip = "") {
    Sound s;
    s.SoundId = id;
    s.SoundClip = clip.empty() ? SoundIdName(id) : clip;
    s.loop = loop;
    return s;
  }
  // Every id, the music and two cooking sounds looping.
  static std::vector<Sound> AllSounds() {
    std::vector<Sound> out;
    for (int i = 0; i < kSoundIdCount; ++i) {
      SoundId id = static_cast<SoundId>(i);
      bool loop = IsMusicId(id) || id == SoundId::OVEN_COOKING_SOUND || id == SoundId::GRILE_COOKING_SOUND;
      out.push_back(Entry(id, loop));
    }
    return out;
  }

  // The text of a preference as the file on disk holds it.
  std::string StoredPreference(const std::string& key) {
    dw::Preferences onDisk(dw::PlayerPrefs::Store().file());
    onDisk.Load();
    return onDisk.HasKey(key) ? onDisk.GetString(key, "<not text>") : "<absent>";
  }

 private:
  dwtest::TempDir scratch_;
  int sceneCount_ = 0;
};
