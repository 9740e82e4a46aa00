/*
 * Turns JSON text into live scenes for the rendering tests. The helpers return fragments, not
 * whole scene files: elements are joined with commas into a canvas's children, and the canvas goes
 * into the caller's "objects" list. Load then puts the finished text through a real file and the
 * engine's own scene loader.
 */
#include "render/RenderFixture.hpp"

#include <fstream>

namespace rendertest {

// Scene JSON reaches these methods by the quoted names, as in an onClick entry with "method":
// "Pick", so the strings must match what the scenes write.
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
  // The counter gives each Load within a test its own file, starting at scene1.json.
  auto file = dataDir() / ("scene" + std::to_string(++scenes_) + ".json");
  {
    // The inner scope closes the stream, so the text is flushed to disk before the loader opens
    // the file.
    std::ofstream out(file);
    out << json;
  }
  int handle = engine().LoadSceneFileNow(file);
  return engine().RootObjects(handle);
}

std::string CanvasJson(const std::string& children, const std::string& extra) {
  // The extra text lands directly behind the resolution's closing bracket, so when not empty it
  // must begin with a comma.
  return R"({"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720])" +
         extra + R"(}}], "children": [)" + children + "]}";
}

std::string ImageElementJson(const std::string& name, float x, float size) {
  return R"({"name": ")" + name + R"(", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [)" + std::to_string(x) + R"(, 0], "sizeDelta": [)" +
         std::to_string(size) + ", " + std::to_string(size) + R"(]}},
      {"type": "Image"}]})";
}

std::string NamedCanvasJson(const std::string& name, int order, const std::string& children, bool active) {
  return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "sortingOrder": )" +
         std::to_string(order) + R"(}}], "children": [)" + children + "]}";
}

std::string PathOf(const dw::GameObject* o) {
  if (!o) return "-";
  std::string path = o->name();
  // Walks from the object up to its root, putting each parent's name in front.
  for (const dw::Transform* p = o->transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

}  // namespace rendertest
