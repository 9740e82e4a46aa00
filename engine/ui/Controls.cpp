/*
 * Reads calls from content, runs them by method name on a target's components, and drives the
 * buttons, toggles and toggle groups that fire them. A click first checks that the control is
 * active and interactable, then changes any state, then invokes the control's event. A toggle and
 * its group refer to each other: the toggle registers when enabled and leaves when disabled, and
 * the group turns the others off when one goes on.
 */
#include "engine/ui/Controls.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {


void FieldTraits<UiArg>::Read(UiArg& out, const Json& v, FieldContext& ctx) {
  // Integers are tested before numbers in general, since an integer passes both tests: 2 arrives
  // as an int, 2.5 as a float.
  if (v.is_null()) out.value = std::monostate{};
  else if (v.is_boolean()) out.value = v.get<bool>();
  else if (v.is_number_integer()) out.value = v.get<int>();
  else if (v.is_number()) out.value = v.get<float>();
  else if (v.is_string()) out.value = v.get<std::string>();
  else detail::FieldTypeError(ctx, v, "a number, text or boolean");
}

void FieldTraits<UiCall>::Read(UiCall& out, const Json& v, FieldContext& ctx) {
  if (!v.is_object()) detail::FieldTypeError(ctx, v, "{\"target\", \"method\", \"arg\"}");
  // Kept apart from the value, so an "arg" given as null still counts as given and stops the
  // control's own value from being passed.
  out.hasArg = v.contains("arg");
  StructReader(v, ctx)("target", out.target)("component", out.component)("method", out.method)("arg", out.arg)
      .Finish();
  if (out.method.empty()) ctx.Fail("a call needs a \"method\"");
}

namespace detail {
bool RunUiCall(Component& owner, const UiCall& call, const MethodArg& value) {
  GameObject* target = call.target ? call.target.get() : &owner.gameObject();
  if (!target) return false;
  const MethodArg& arg = call.hasArg ? call.arg.value : value;
  Ref<GameObject> keep(target);
  auto copy = std::vector<Component*>();
  for (auto& c : target->components()) copy.push_back(c.get());
  for (Component* c : copy) {
    if (!keep || !c->alive()) break;
    if (!call.component.empty() && c->className() != call.component) continue;
    // At most one component is called, the first in order that fits. If its method throws, the
    // guard logs that and the call still counts as run.
    if (!c->HasMethod(call.method)) continue;
    owner.engine().Guard(c, call.method.c_str(), [&] { c->CallMethod(call.method, arg); });
    return true;
  }
  // The key joins the control's path and the method, so pressing again does not repeat the error,
  // while another missing method gets its own.
  Log::Once(LogLevel::Error, "uicall:" + owner.gameObject().path() + ":" + call.method,
            "A control on '" + owner.gameObject().path() + "' calls '" +
                (call.component.empty() ? "" : call.component + ".") + call.method + "' but '" + target->path() +
                "' has no such method");
  return false;
}
void GuardUi(Component& owner, const std::function<void()>& f) { owner.engine().Guard(&owner, "a control's listener", f); }
}  // namespace detail

// ---------------------------------------------------------------- Selectable

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const GameObject* o = &gameObject(); o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (auto* g = o->GetComponent<CanvasGroup>()) {
      // A group's own flag is tested before ignoreParentGroups ends the climb, so such a group
      // still switches off what lies below it.
      if (!g->interactable_) return false;
      if (g->ignoreParentGroups_) break;
    }
  }
  return true;
}

Graphic* Selectable::targetGraphic() const {
  if (targetGraphic_) return targetGraphic_.get();
  return gameObject().GetComponent<Graphic>();
}

void Selectable::UpdateLook() {
  Graphic* g = targetGraphic();
  if (!g) return;
  bool on = IsInteractable();
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint:
      // Disabled outranks pressed: a control switched off while held shows the disabled look
      // although pressed_ is still true.
      g->transitionTint_ = !on ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_;
      break;
    case Transition::SpriteSwap:
      if (auto* img = ComponentAs<Image>(g))
        img->overrideSprite(!on ? disabledSprite_ : pressed_ ? pressedSprite_ : Sprite());
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  engine().Module<UiModule>().SetSelectedGameObject(&gameObject());
  UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, so a control switched off during a press does not stay
  // pressed.
  pressed_ = false;
  UpdateLook();
}

void Selectable::OnEnable() { UpdateLook(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic()) {
    g->transitionTint_ = Color::white();
    if (auto* img = ComponentAs<Image>(g)) img->overrideSprite(Sprite());
  }
}

// Repeated each frame because a canvas group above can change without telling the control.
void Selectable::LateUpdate() { UpdateLook(); }

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  // Tested here and not in OnPointerClick, since content can also call Press by name.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke(*this);
}

// ---------------------------------------------------------------- Toggle

void Toggle::group(ToggleGroup* g) {
  if (group_.get() == g) return;
  if (group_) group_->Unregister(this);
  group_ = Ref<ToggleGroup>(g);
  // An inactive toggle only stores the group and registers in OnEnable. One that joins while on
  // wins: the others go off without running listeners.
  if (g && isActiveAndEnabled()) {
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this, false);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) {
    UpdateMark();
    return;
  }
  if (!on && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff_ && isActiveAndEnabled()) {
    bool another = false;
    // The last toggle on in a group cannot be switched off unless allowSwitchOff is set: with only
    // A on, clicking A changes nothing; with B on too, A may go off.
    for (Toggle* t : group_->ActiveToggles()) another = another || t != this;
    if (!another) return;
  }
  // The state is written before any listener runs. Going from A to B, the listeners of A hear
  // false first, then those of B hear true, and both see B already on.
  isOn_ = on;
  UpdateMark();
  if (on && group_) group_->NotifyToggleOn(this, notify);
  if (notify) onValueChanged_.Invoke(*this, on);
}

void Toggle::UpdateMark() {
  if (graphic_) graphic_->transitionTint_.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Set(!isOn_, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) {
    group_->Register(this);
    // If two toggles are configured as on, the one enabled later stays on.
    if (isOn_) group_->NotifyToggleOn(this, false);
  }
  UpdateMark();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (group_) group_->Unregister(this);
}

void Toggle::Start() { UpdateMark(); }

// ---------------------------------------------------------------- ToggleGroup

void ToggleGroup::Register(Toggle* t) {
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn_) out.push_back(r.get());
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Works on a copy because a listener may enable, disable or destroy toggles and so change
  // toggles_ during the loop; each reference is tested again for the same reason.
  auto list = toggles_;
  for (auto& r : list)
    if (r && r.get() != on && r->isOn_) {
      r->isOn_ = false;
      r->UpdateMark();
      if (notify) r->onValueChanged_.Invoke(*r, false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  auto list = toggles_;
  for (auto& r : list)
    if (r && r->isOn_) {
      // Written directly, as Set would refuse to turn off the last toggle when allowSwitchOff is
      // false; this can leave the group with none on.
      r->isOn_ = false;
      r->UpdateMark();
      if (notify) r->onValueChanged_.Invoke(*r, false);
    }
}

DISHWOLD_COMPONENT(Selectable)
    .field("interactable", &Selectable::interactable_)
    .field("transition", &Selectable::transition_)
    .field("targetGraphic", &Selectable::targetGraphic_)
    .field("normalColor", &Selectable::normalColor_)
    .field("pressedColor", &Selectable::pressedColor_)
    .field("disabledColor", &Selectable::disabledColor_)
    .field("pressedSprite", &Selectable::pressedSprite_)
    .field("disabledSprite", &Selectable::disabledSprite_);
DISHWOLD_COMPONENT(Button).base<Selectable>().field("onClick", &Button::onClick_).method("Press", &Button::Press);
// isOn is bound to the field and not to Set, so reading it runs no listener; the group's rule is
// applied in OnEnable.
DISHWOLD_COMPONENT(Toggle)
    .base<Selectable>()
    .field("isOn", &Toggle::isOn_)
    .field("graphic", &Toggle::graphic_)
    .field("group", &Toggle::group_)
    .field("onValueChanged", &Toggle::onValueChanged_);
DISHWOLD_COMPONENT(ToggleGroup).field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);

}  // namespace dw
