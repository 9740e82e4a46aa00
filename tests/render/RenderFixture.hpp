#pragma once
#include <string>
#include <vector>

#include "engine/input/Collider2D.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/EngineFixture.hpp"
#include "support/Tap.hpp"
#include "engine/Engine.hpp"

namespace rendertest {

// Counts what reaches it: presses on its collider, overlaps, calls by name.
class Probe : public dw::Component {
 public:
  void Update() override {
    if (engine().GetKeyDown(dw::KeyCode::Escape)) ++backs;
  }
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
  void OnTriggerEnter2D(dw::GameObject& other) override { touched.push_back(other.name()); }
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
  void OnApplicationPause(bool p) override { pauses.push_back(p); }
  void Clicked() { ++clicks; }
  void Pick(int v) { picks.push_back(v); }
  void Say(std::string s) { said.push_back(std::move(s)); }
  void Switch(bool on) { switches.push_back(on); }
  void Boom() { throw std::runtime_error("boom"); }

  int downs = 0, ups = 0, clicks = 0, backs = 0;
  std::vector<std::string> touched, said;
  std::vector<int> picks;
  std::vector<bool> switches, focus, pauses;
};

// A headless engine with a 1280 x 720 screen; scenes come from JSON text.
class RenderTest : public dwtest::EngineFixture {
 protected:
  void SetUp() override;
  dw::RenderModule& render() { return engine().Module<dw::RenderModule>(); }
  dw::UiModule& ui() { return engine().Module<dw::UiModule>(); }
  dw::InputModule& input() { return engine().Module<dw::InputModule>(); }
  // Loads a scene file written from the text; answers its roots.
  std::vector<dw::GameObject*> Load(const std::string& json);
  dwtest::StepFn stepper() {
    return [this] { Step(); };
  }
  dw::GameObject* Tap(const std::string& path) { return dwtest::TapPath(engine(), path, stepper()); }
  dw::GameObject* TapAt(dw::Vector2 p) { return dwtest::TapAt(engine(), p, stepper()); }
  template <class T>
  T& C(const std::string& path) {
    T* t = Get<T>(path);
    if (!t) throw std::runtime_error("no component at " + path);
    return *t;
  }

 private:
  int scenes_ = 0;
};

// A screen-space canvas root with a reference resolution of 1280 x 720
// (scale 1 on the default screen), holding the given children.
std::string CanvasJson(const std::string& children, const std::string& extraCanvasFields = "");

// An element with an image, at x from its canvas's middle, size x size.
std::string ImageElementJson(const std::string& name, float x, float size = 200);

// A named screen-space canvas root (1280 x 720) at the given sorting order.
std::string NamedCanvasJson(const std::string& name, int order, const std::string& children, bool active = true);

// An object's path of names from its root ("Ui/Panel/Button"); "-" for none.
std::string PathOf(const dw::GameObject* o);

}  // namespace rendertest
