#include "render/RenderFixture.hpp"

#include <fstream>

namespace rendertest {

DISHWOLD_COMPONENT(Probe)
    .method("Clicked", &Probe::Clicked)
    .method("Pick", &Probe::Pick)
    .method("Say", &Probe::Say)
    .method("Switch", &Probe::Switch)
    .method("Boom", &Probe::Boom);

void RenderTest::SetUp() {
  EngineFixture::SetUp();
  render().SetWindowSize(1280, 720);
}

std::vector<dw::GameObject*> RenderTest::Load(const std::string& json) {
  auto file = dataDir() / ("scene" + std::to_string(++scenes_) + ".json");
  {
    std::ofstream out(file);
    out << json;
  }
  int handle = engine().LoadSceneFileNow(file);
  return engine().RootObjects(handle);
}

std::string CanvasJson(const std::string& children, const std::string& extra) {
  return R"({"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720])" +
         extra + R"(}}], "children": [)" + children + "]}";
}

}  // namespace rendertest
