// The interface layout runs only where something changed since it last ran.
// Played levels check that this gives what a whole layout gives: after every
// frame the layout of what changed runs, then the whole layout, and no
// rectangle may move or change size between the two.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "support/LevelRun.hpp"

namespace {

struct RectState {
  dw::Vector3 local;
  dw::Vector2 anchored, size, anchorMin, anchorMax, pivot;
};

// (The anchored position as read: a move made through the Transform counts.)
RectState StateOf(const dw::RectTransform& r) {
  return {r.transform().localPosition(), r.anchoredPosition(), r.sizeDelta_, r.anchorMin_, r.anchorMax_, r.pivot_};
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f * std::max(1.0f, std::fabs(a)); }
bool Near(dw::Vector2 a, dw::Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
bool Near(dw::Vector3 a, dw::Vector3 b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

std::string PathOf(const dw::GameObject& o) {
  std::string path = o.name();
  for (const dw::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// Lays out what changed, then everything, and logs each rectangle the whole
// layout still moved (a few per run).
struct LayoutCheck {
  int logged = 0;
  void operator()(dw::Engine& engine) {
    auto& ui = engine.Module<dw::UiModule>();
    ui.UpdateLayout();
    std::map<const dw::RectTransform*, RectState> before;
    for (const dw::RectTransform* r : engine.FindObjectsOfType<dw::RectTransform>()) before[r] = StateOf(*r);
    engine.MarkAllLayout();
    ui.UpdateLayout();
    for (const dw::RectTransform* r : engine.FindObjectsOfType<dw::RectTransform>()) {
      auto it = before.find(r);
      if (it == before.end() || logged >= 5) continue;
      const RectState& a = it->second;
      const RectState b = StateOf(*r);
      if (Near(a.local, b.local) && Near(a.anchored, b.anchored) && Near(a.size, b.size) &&
          Near(a.anchorMin, b.anchorMin) && Near(a.anchorMax, b.anchorMax) && Near(a.pivot, b.pivot))
        continue;
      ++logged;
      std::ostringstream what;
      what << "layout of what changed differs from the whole layout at frame " << engine.time().frameCount << ": "
           << PathOf(r->gameObject()) << " at (" << a.local.x << ", " << a.local.y << ") size (" << a.size.x << ", "
           << a.size.y << "), whole layout (" << b.local.x << ", " << b.local.y << ") size (" << b.size.x << ", "
           << b.size.y << ")";
      dw::Log::Error(what.str());
    }
  }
};

TEST(LayoutCheck, LayingOutWhatChangedGivesTheWholeLayoutInPlayedLevels) {
  // Tutorials (panels, hands, helps), a timer level, one of each other area
  // and the busiest four-slot level.
  const std::vector<autoplay::LevelId> ids = {{0, 0, 0}, {0, 4, 0}, {0, 6, 0}, {1, 0, 0}, {2, 1, 0},
                                              {3, 2, 1}, {4, 22, 2}, {5, 0, 0}, {7, 1, 2}};
  autoplay::RunOptions options;
  options.maxSeconds = 240;
  auto check = std::make_shared<LayoutCheck>();
  options.afterFrame = [check](dw::Engine& engine) { (*check)(engine); };
  for (const autoplay::LevelResult& r : autoplay::PlayLevels(ids, options, 3)) {
    EXPECT_TRUE(r.started) << r.id.Name() << ": " << r.outcome;
    std::string errors;
    for (const std::string& e : r.errors) errors += "  " + e + "\n";
    EXPECT_TRUE(r.errors.empty()) << r.id.Name() << "\n" << errors;
  }
}

}  // namespace
