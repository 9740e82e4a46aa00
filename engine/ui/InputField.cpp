/*
 * Keeps the text of an input control and mirrors it into a text component and a placeholder. New
 * text passes through Filter and then Refresh, and onValueChanged_ follows except in
 * SetTextWithoutNotify and OnEnable. Typing, deleting and submitting need focus, which is held in
 * focused_ and in UiModule and must change in both together. DeactivateInputField reports the end
 * of editing; disabling the field drops focus without that event.
 */
#include "engine/ui/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/render/FontLibrary.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiModule.hpp"

namespace dw {


void InputField::text(std::string t) {
  std::string filtered = Filter("", t);
  // Compared after filtering, so input reduced to the present text raises no event.
  if (filtered == text_) return;
  text_ = filtered;
  Refresh();
  onValueChanged_.Invoke(*this, text_);
}

void InputField::SetTextWithoutNotify(std::string t) {
  text_ = Filter("", t);
  Refresh();
}

// Only the typed part is checked; existing text is kept as it is. A decimal field holding 12 that
// receives 3.4.5x ends as 123.45. The limit counts code points, not bytes, and 0 or less means
// none.
std::string InputField::Filter(const std::string& existing, const std::string& typed) const {
  std::u32string have = DecodeUtf8(existing), add = DecodeUtf8(typed), out = have;
  for (char32_t c : add) {
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
    if (c < 0x20 || c == 0x7F) continue;
    bool ok = true;
    switch (contentType_) {
      case ContentType::IntegerNumber:
        ok = (c >= U'0' && c <= U'9') || (c == U'-' && out.empty());
        break;
      case ContentType::DecimalNumber:
        ok = (c >= U'0' && c <= U'9') || (c == U'-' && out.empty()) ||
             (c == U'.' && out.find(U'.') == std::u32string::npos);
        break;
      case ContentType::Alphanumeric:
        ok = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        break;
      default:
        break;
    }
    if (ok) out.push_back(c);
  }
  return EncodeUtf8(out);
}

void InputField::Type(const std::string& utf8) {
  if (!focused_ || !IsInteractable()) return;
  std::string next = Filter(text_, utf8);
  if (next == text_) return;
  text_ = next;
  Refresh();
  onValueChanged_.Invoke(*this, text_);
}

void InputField::Backspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  // Decoding first removes a whole code point, not one byte of it.
  std::u32string u = DecodeUtf8(text_);
  u.pop_back();
  text_ = EncodeUtf8(u);
  Refresh();
  onValueChanged_.Invoke(*this, text_);
}

void InputField::Submit() {
  if (!focused_) return;
  DeactivateInputField();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  focused_ = true;
  engine().Module<UiModule>().SetFocusedField(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  engine().Module<UiModule>().SetFocusedField(nullptr);
  // Focus is already gone when handlers run, so one of them can activate the field again.
  onEndEdit_.Invoke(*this, text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Refresh() {
  if (textComponent_) {
    if (contentType_ == ContentType::Password) textComponent_->text(std::string(DecodeUtf8(text_).size(), '*'));
    else textComponent_->text(text_);
    // Typed tags such as <b> should appear as typed.
    textComponent_->supportRichText_ = false;
  }
  if (placeholder_) placeholder_->gameObject().SetActive(text_.empty());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The field may have been filled directly, without the filter.
  text_ = Filter("", text_);
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) {
    focused_ = false;
    if (auto* ui = engine().FindModule<UiModule>()) ui->SetFocusedField(nullptr);
  }
}

DISHWOLD_COMPONENT(InputField)
    .base<Selectable>()
    .field("text", &InputField::text_)
    .field("textComponent", &InputField::textComponent_)
    .field("placeholder", &InputField::placeholder_)
    .field("characterLimit", &InputField::characterLimit_)
    .field("contentType", &InputField::contentType_)
    .field("onValueChanged", &InputField::onValueChanged_)
    .field("onEndEdit", &InputField::onEndEdit_);

}  // namespace dw
