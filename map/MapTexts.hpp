#pragma once
#include <string>

#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

// Writes a label of a map screen in a font; an unset label is skipped.
inline void SetMapText(const dw::Ref<dw::Text>& label, const std::string& value, const std::string& font) {
  if (!label) return;
  label->text(value);
  label->font(dw::Font(font));
}
