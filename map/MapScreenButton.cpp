/*
 * Connects a hub button's click to a MapScreen method, looked up by its configured name at each
 * press, so only methods registered for that component can be reached.
 */
#include "map/MapScreenButton.hpp"

#include <typeindex>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "map/MapScreen.hpp"

void MapScreenButton::Awake() {
  if (method.empty()) dw::Log::Error("MapScreenButton on " + gameObject().path() + " names no method");
  if (auto* button = gameObject().GetComponent<dw::Button>()) button->onClick().AddListener([this] { Press(); });
}

bool MapScreenButton::Press() {
  const dw::ComponentClass* cls = dw::ComponentRegistry::Get().Find(std::type_index(typeid(MapScreen)));
  const dw::MethodFn* fn = cls ? cls->FindMethod(method) : nullptr;
  // Covers both an unregistered class and an unknown name, so the call below never goes through a
  // null pointer.
  if (!fn) {
    dw::Log::Error("The button " + gameObject().path() + " calls MapScreen." + method + ", which the hub does not offer");
    return false;
  }
  (*fn)(*MapScreen::Instance(), arg.value);
  return true;
}

DISHWOLD_COMPONENT(MapScreenButton).field("method", &MapScreenButton::method).field("arg", &MapScreenButton::arg);
