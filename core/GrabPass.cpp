/*
 * Copies its two fields into the blur material on each Update, so a value changed at run time
 * takes effect. An image that has no material yet is left alone, and Update then does nothing.
 */
#include "core/GrabPass.hpp"

#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"

void GrabPass::Awake() {
  auto* image = gameObject().GetComponent<dw::Image>();
  if (!image || !image->material()) return;
  material_ = dw::Material::Create(dw::Shader::Find("Blur"), "GrabPass");
  image->material(material_);
}

void GrabPass::Update() {
  if (!material_) return;
  material_->SetFloat("_Distortion", Distortion);
  material_->SetColor("_Color", color);
}

DISHWOLD_COMPONENT(GrabPass).field("Distortion", &GrabPass::Distortion).field("color", &GrabPass::color);
