/*
 * Keeps a text component showing one entry of the text table. Awake resolves the configured name
 * once, either to a field or to a tip list with an index. Update then compares the current text
 * and font with those last applied and calls Apply only when one differs, so a reload that
 * rewrites the strings in place is picked up without any notification.
 */
#include "core/TextTableLabel.hpp"

#include <cstdlib>

#include "core/StringConstant.hpp"
#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

namespace {

// "Name[i]" as the name and the index; false when the name has no index.
bool Indexed(const std::string& name, std::string& base, size_t& index) {
  size_t open = name.find('[');
  // Room is needed for "[", one digit and "]": "A[1]" has open at 1 and size 4, just enough.
  if (open == std::string::npos || name.size() < open + 3 || name.back() != ']') return false;
  std::string digits = name.substr(open + 1, name.size() - open - 2);
  // At most three digits are taken, so atoi cannot overflow.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return false;
  base = name.substr(0, open);
  index = static_cast<size_t>(std::atoi(digits.c_str()));
  return true;
}

const std::vector<std::string>* TipList(const std::string& base) {
  if (base == "TipsMsg") return &StringConstant::TipsMsg;
  if (base == "FailedTipsMsg") return &StringConstant::FailedTipsMsg;
  return nullptr;
}

const std::string* Field(const std::string& name) {
  for (const StringConstant::Entry& e : StringConstant::Entries())
    if (e.field && name == e.name) return e.field;
  return nullptr;
}

}  // namespace

const std::string* TextTableLabel::Lookup(const std::string& name) {
  std::string base;
  size_t index = 0;
  if (Indexed(name, base, index)) {
    const std::vector<std::string>* tips = TipList(base);
    return tips && index < tips->size() ? &(*tips)[index] : nullptr;
  }
  return Field(name);
}

void TextTableLabel::Awake() {
  std::string base;
  if (Indexed(field, base, tip_)) tips_ = TipList(base);
  else text_ = Field(field);
  if (!Current())
    dw::Log::Error(gameObject().name() + ": TextTableLabel names no text of the text table ('" + field + "')");
}

const std::string* TextTableLabel::Current() const {
  // Checked on each call, because a reload may replace the list's contents after Awake.
  if (tips_) return tip_ < tips_->size() ? &(*tips_)[tip_] : nullptr;
  return text_;
}

void TextTableLabel::OnEnable() { Apply(); }

void TextTableLabel::Update() {
  const std::string* text = Current();
  if ((text && *text != shown_) || StringConstant::getFont() != font_) Apply();
}

void TextTableLabel::Apply() {
  const std::string* text = Current();
  auto* label = gameObject().GetComponent<dw::Text>();
  if (!text || !label) return;
  // Remembered only when there is a label to write to, so Update does not take an unshown text for
  // a shown one.
  shown_ = *text;
  font_ = StringConstant::getFont();
  label->text(shown_);
  label->font(dw::Font(font_));
}

DISHWOLD_COMPONENT(TextTableLabel).field("field", &TextTableLabel::field);
