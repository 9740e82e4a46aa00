#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Registry.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/EventSystem.hpp"

namespace dw {

class Graphic;
class ToggleGroup;

// A payload of a configured call: a number, text or boolean.
struct UiArg {
  MethodArg value;
};

// A call configured in content:
//   {"target": "Canvas/Popup", "component": "SplashLoader", "method": "OnLangSelection", "arg": 2}
// "target" is an object path of the same file (default: the control's own
// object); without "component" the first component of the target that has
// the method is called. Without "arg" the control's own value is passed
// (a toggle's state), if any.
struct UiCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  UiArg arg;
  bool hasArg = false;
};

template <>
struct FieldTraits<UiArg> {
  static void Read(UiArg& out, const Json& v, FieldContext& ctx);
};
template <>
struct FieldTraits<UiCall> {
  static void Read(UiCall& out, const Json& v, FieldContext& ctx);
};

namespace detail {
// Runs one configured call; false (and a logged error, once) when it names nothing callable.
bool RunUiCall(Component& owner, const UiCall& call, const MethodArg& value);
// Runs a listener of a control, logging anything it throws.
void GuardUi(Component& owner, const std::function<void()>& f);
}

// What a control does: the calls configured in content, then the callables
// added in code. Each is guarded: a throw is logged and the rest still run.
template <class... A>
class UiEvent {
 public:
  using Listener = std::function<void(A...)>;
  int AddListener(Listener l) {
    listeners_.push_back({++nextId_, std::move(l)});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& e) { return e.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  std::vector<UiCall>& calls() { return calls_; }

  void Invoke(Component& owner, A... args) {
    MethodArg value = ToArg(args...);
    auto calls = calls_;
    Ref<Component> self(&owner);
    for (const UiCall& c : calls) {
      if (!self) return;
      detail::RunUiCall(owner, c, value);
    }
    auto listeners = listeners_;
    for (auto& entry : listeners) {
      if (!self) return;
      Listener& l = entry.second;
      detail::GuardUi(owner, [&] { l(args...); });
    }
  }

  std::vector<UiCall> calls_;

 private:
  static MethodArg ToArg() { return {}; }
  template <class T>
  static MethodArg ToArg(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return MethodArg(v);
    else if constexpr (std::is_integral_v<T>) return MethodArg(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<T>) return MethodArg(static_cast<float>(v));
    else if constexpr (std::is_convertible_v<T, std::string>) return MethodArg(std::string(v));
    else return MethodArg();
  }
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

template <class... A>
struct FieldTraits<UiEvent<A...>> {
  static void Read(UiEvent<A...>& out, const Json& v, FieldContext& ctx) {
    FieldTraits<std::vector<UiCall>>::Read(out.calls_, v, ctx);
  }
};

// A control that can be pressed: its look follows its state (normal,
// pressed, disabled) by tinting or swapping its target graphic's sprite.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition : int { None = 0, ColorTint = 1, SpriteSwap = 2 };

  bool interactable() const { return interactable_; }
  void interactable(bool i) {
    interactable_ = i;
    UpdateLook();
  }
  // The own flag, and no canvas group above switching input off.
  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void UpdateLook();

  // Configured fields.
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::white();
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Sprite pressedSprite_;
  Sprite disabledSprite_;

 protected:
  bool pressed_ = false;
};

// A button: a click (press and release on it) runs onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;
  // Clicks it as a press would (when interactable).
  void Press();

  UiEvent<> onClick_;
};

// A switch: a click flips isOn (within its group) and runs onValueChanged
// with the new state; its graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void group(ToggleGroup* g);
  UiEvent<bool>& onValueChanged() { return onValueChanged_; }

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void UpdateMark();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  UiEvent<bool> onValueChanged_;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void allowSwitchOff(bool a) { allowSwitchOff_ = a; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);

  bool allowSwitchOff_ = false;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

DW_NAMED_ENUM_FIELD(Selectable::Transition, {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}})

}  // namespace dw
