#pragma once
#include <string>

#include "engine/ui/Controls.hpp"

namespace dw {

class Text;

// A one-line text entry: a click focuses it (the platform's keyboard comes
// up), typed text goes in (filtered by its content type and limit), Enter or
// a press elsewhere ends the edit. Its text shows in textComponent, the
// placeholder while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType : int { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Name = 4, Password = 5 };

  const std::string& text() const { return text_; }
  void text(std::string t);
  void SetTextWithoutNotify(std::string t);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UiEvent<std::string>& onEndEdit() { return onEndEdit_; }

  // Editing, from the platform's text events.
  void Type(const std::string& utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  UiEvent<std::string> onValueChanged_;
  UiEvent<std::string> onEndEdit_;

 private:
  std::string Filter(const std::string& existing, const std::string& typed) const;
  bool focused_ = false;
};

DW_NAMED_ENUM_FIELD(InputField::ContentType, {{"Standard", 0},
                                              {"IntegerNumber", 1},
                                              {"DecimalNumber", 2},
                                              {"Alphanumeric", 3},
                                              {"Name", 4},
                                              {"Password", 5}})

}  // namespace dw
