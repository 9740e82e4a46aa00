/*
 * Wires the button's click once on waking, then at each press finds the configured name in the
 * component registry and runs it on whichever map controller is current at that moment.
 */
#include "map/GameManagerButton.hpp"

#include <typeindex>

#include "engine/Log.hpp"
#include "engine/Registry.hpp"
#include "map/GameManager.hpp"

void GameManagerButton::Awake() {
  if (method.empty()) dw::Log::Error("GameManagerButton on " + gameObject().path() + " names no method");
  // Without a Button on the same object nothing is hooked up, and Press runs only when called
  // directly.
  if (auto* button = gameObject().GetComponent<dw::Button>()) button->onClick().AddListener([this] { Press(); });
}

bool GameManagerButton::Press() {
  GameManager* map = GameManager::Instance.get();
  const dw::ComponentClass* cls = dw::ComponentRegistry::Get().Find(std::type_index(typeid(GameManager)));
  const dw::MethodFn* fn = cls ? cls->FindMethod(method) : nullptr;
  // An unregistered class leaves fn null too, so both lookup failures end here before anything is
  // dereferenced.
  if (!map || !fn) {
    dw::Log::Error("The button " + gameObject().path() + " calls GameManager." + method +
                   (map ? ", which the controller does not offer" : ", but no map controller runs"));
    return false;
  }
  // Through the controller's own registration, so a class derived from it answers as itself.
  (*fn)(*map, arg.value);
  return true;
}

DISHWOLD_COMPONENT(GameManagerButton)
    .field("method", &GameManagerButton::method)
    .field("arg", &GameManagerButton::arg);
