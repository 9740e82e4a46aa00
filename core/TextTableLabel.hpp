#pragma once
#include <string>
#include <vector>

#include "engine/Object.hpp"

// A fixed label of a scene or template that shows a text of the text table
// in the current language and its font: the text table field named by
// `field` (for example "Touch_To_Continue"), or a tip as "TipsMsg[3]" or
// "FailedTipsMsg[0]". Labels whose text a screen sets itself do not need it.
class TextTableLabel : public dw::Component {
 public:
  // Configured field.
  std::string field;

  void Awake() override;
  void OnEnable() override;
  // Follows a change of language while shown.
  void Update() override;

  // The current text of a field name as `field` takes it; nullptr when the
  // table has no such field.
  static const std::string* Lookup(const std::string& name);

 private:
  void Apply();
  const std::string* Current() const;
  // Resolved once: a field of the table, or a tip list and its index
  // (the lists are rebuilt by every reload).
  const std::string* text_ = nullptr;
  const std::vector<std::string>* tips_ = nullptr;
  size_t tip_ = 0;
  std::string shown_;
  std::string font_;
};
