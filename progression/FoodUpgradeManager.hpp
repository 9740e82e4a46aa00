#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "progression/UpGradeScreenId.hpp"

// The scroll bar of one area's upgrade list.
struct UpgradeScrollData {
  dw::Ref<dw::Scrollbar> Scrollbar;
};

// The upgrades screen.
class FoodUpgradeManager : public dw::Component {
 public:
  // The screen that exists now; empty while there is none.
  static inline dw::Ref<FoodUpgradeManager> instance;
  static void ResetStatics() { instance.reset(); }

  // Configured: one entry per area.
  std::vector<UpgradeScrollData> ScrollData;

  void Awake() override;

  // The effect of a bought upgrade.
  virtual void PlayUpgradeEffect();
  // Prepares the screen for the current area.
  virtual void Reset();
  // Shows a page and remembers it as the area's last one.
  virtual void SetUpgradeScreen(UpGradeScreenId screenId);
};

namespace dw {
template <>
struct FieldTraits<::UpgradeScrollData> {
  static void Read(::UpgradeScrollData& out, const Json& v, FieldContext& ctx) {
    StructReader r(v, ctx);
    r("Scrollbar", out.Scrollbar);
    r.Finish();
  }
};
}  // namespace dw
