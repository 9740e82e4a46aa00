/*
 * Stateless helpers for pointer tests, number and text formatting, stored room nodes and
 * screen-to-world conversion. Several replace missing or bad input with a plain value: a failed
 * raycast counts as no hit, a member that is not a number as 0, and without a camera the UI module
 * converts the point. PulseButton is the one that runs over time, as a routine.
 */
#include "progression/DecorUtils.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/Engine.hpp"
#include "engine/JsonRead.hpp"
#include "engine/Log.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiModule.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorManager.hpp"

bool DecorUtils::IsPointerOverUIObject() {
  auto& input = dw::Engine::Current().Module<dw::InputModule>();
  return IsPointerOverUIObject(input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition());
}

bool DecorUtils::IsPointerOverUIObject(dw::Vector2 screen) {
  try {
    return dw::Engine::Current().Module<dw::UiModule>().RaycastTop(screen) != nullptr;
  } catch (const std::exception& e) {
    dw::Log::Warning(std::string("Exception ") + e.what());
    return false;
  }
}

double DecorUtils::Lerp(double a, double b, float t) {
  const double c = std::clamp(static_cast<double>(t), 0.0, 1.0);
  return a + (b - a) * c;
}

bool DecorUtils::ReadBool(const dw::Json& obj, const char* key) { return dw::json::Bool(obj, key); }

int DecorUtils::ReadInt(const dw::Json& obj, const char* key) {
  // Only numbers count; a text or an object reads as absent.
  return dw::json::IsNumber(obj, key) ? dw::json::Int(obj, key) : 0;
}

const dw::Json& DecorUtils::ReadArray(const dw::Json& obj, const char* key) { return dw::json::Array(obj, key); }

int DecorUtils::GetTotalGiftPoints(const dw::Json& roomNode) {
  // A negative stored total also reads as 0.
  return std::max(0, ReadInt(roomNode, DecorConstants::TotalGiftPointsKey));
}

std::string DecorUtils::BalanceText(double value) {
  if (!std::isfinite(value)) return "0";
  // The 1e15 bound keeps the cast well inside long long. 1250.0 gives "1250"; larger whole amounts
  // take the formatted path below.
  if (std::floor(value) == value && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The dot stops the stripping of zeros, so those of the whole part survive: 12.5 goes from
  // "12.50" to "12.5", and 12.001 from "12.00" through "12." to "12".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string DecorUtils::replaceText(std::string text, const std::string& what, const std::string& with) {
  // An empty search text matches at every position, so the loop below would never end.
  if (what.empty()) return text;
  // The search resumes behind the inserted text, so a replacement that contains the search text is
  // not replaced again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

dw::Vector3 DecorUtils::getScreenToWorldPostion(dw::Vector2 screen) {
  DecorManager* room = DecorManager::Current();
  dw::Camera* camera = room && room->mainCamera ? room->mainCamera.get() : dw::Camera::main();
  if (!camera) {
    dw::Vector2 w = dw::Engine::Current().Module<dw::UiModule>().ScreenToWorld(screen);
    return {w.x, w.y, 0};
  }
  dw::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The depth is dropped, so the point lies in the plane z = 0, as in the branch without a camera.
  return {w.x, w.y, 0};
}

void DecorUtils::SetText(const dw::Ref<dw::Text>& label, const std::string& text, const std::string& font) {
  if (!label) return;
  label->text(text);
  if (!font.empty()) label->font(dw::Font(font));
}

dw::Routine DecorUtils::PulseButton(dw::Ref<dw::GameObject> button) {
  constexpr float kBeat = 0.5f;
  while (button && button->activeInHierarchy()) {
    dw::Tweens::Get().Scale(button->transform(), dw::Vector3{1.05f, 1.05f, 1}, kBeat);
    co_await dw::Seconds(kBeat);
    // The button may be hidden or destroyed during the wait, so it is tested again before it is
    // touched.
    if (!button || !button->activeInHierarchy()) break;
    dw::Tweens::Get().Scale(button->transform(), dw::Vector3{1, 1, 1}, kBeat);
    co_await dw::Seconds(kBeat);
  }
}
