/*
 * Converts between screen pixels and world units for an orthographic camera, using the screen size
 * held by the render module. Both conversions rest on unitsPerPixel and the camera's position; its
 * rotation and scale are not applied. The camera registers with that module while enabled.
 */
#include "engine/render/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"

namespace dw {

Camera* Camera::main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  RenderModule* r = e->FindModule<RenderModule>();
  return r ? r->mainCamera() : nullptr;
}

float Camera::aspect() const {
  auto& r = engine().Module<RenderModule>();
  // The height check avoids a division by zero; a screen without height counts as square.
  return r.screenHeight() > 0 ? static_cast<float>(r.screenWidth()) / static_cast<float>(r.screenHeight()) : 1.0f;
}

int Camera::pixelWidth() const { return engine().Module<RenderModule>().screenWidth(); }
int Camera::pixelHeight() const { return engine().Module<RenderModule>().screenHeight(); }

float Camera::unitsPerPixel() const {
  int h = pixelHeight();
  // orthographicSize_ is half the visible height: size 5 on a screen 1000 pixels high gives 2 * 5
  // / 1000 = 0.01 units per pixel.
  return h > 0 ? 2.0f * orthographicSize_ / static_cast<float>(h) : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 c = transform().position();
  float upp = unitsPerPixel();
  // Offsets are measured from the screen's centre. With 0.01 units per pixel, a 500 by 1000 screen
  // and the camera at the origin, pixel (0, 0) maps to (-2.5, -5).
  return {c.x + (screen.x - pixelWidth() * 0.5f) * upp, c.y + (screen.y - pixelHeight() * 0.5f) * upp,
          c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform().position();
  float upp = unitsPerPixel();
  // A zero scale, from no screen height or a zero size, has no inverse, so it returns zeros
  // instead of dividing.
  if (upp == 0) return {0, 0, 0};
  return {(world.x - c.x) / upp + pixelWidth() * 0.5f, (world.y - c.y) / upp + pixelHeight() * 0.5f, world.z - c.z};
}

void Camera::OnEnable() { engine().Module<RenderModule>().Register(this); }
void Camera::OnDisable() { engine().Module<RenderModule>().Unregister(this); }

DISHWOLD_COMPONENT(Camera)
    .field("orthographicSize", &Camera::orthographicSize_)
    .field("backgroundColor", &Camera::backgroundColor_)
    .field("main", &Camera::main_)
    .field("minAspect", &Camera::minAspect_)
    .field("maxAspect", &Camera::maxAspect_);

}  // namespace dw
