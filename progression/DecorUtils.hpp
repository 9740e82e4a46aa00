#pragma once
#include <string>

#include "engine/Json.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace dw {
class Text;
}

// Small helpers of the decoration rooms.
class DecorUtils {
 public:
  // Whether the pointer (the mouse, or the first touch) lies over an element
  // of the user interface; a failing query logs and counts as not over it.
  static bool IsPointerOverUIObject();
  // The same for a given screen point.
  static bool IsPointerOverUIObject(dw::Vector2 screen);
  // a + (b - a) * t, with t first brought into 0..1.
  static double Lerp(double a, double b, float t);

  // Readers of stored room nodes: they never throw. A missing member or one
  // of the wrong JSON type reads as false, 0 or an empty array.
  static bool ReadBool(const dw::Json& obj, const char* key);
  static int ReadInt(const dw::Json& obj, const char* key);
  static const dw::Json& ReadArray(const dw::Json& obj, const char* key);
  // The gift points a stored room node holds; 0 for no node or a damaged one.
  // The room and the map's room button and cards read it the same way.
  static int GetTotalGiftPoints(const dw::Json& roomNode);

  // A balance as the room shows it: a whole amount without decimals.
  static std::string BalanceText(double value);

  // Every occurrence of `what` in `text` replaced by `with`.
  static std::string replaceText(std::string text, const std::string& what, const std::string& with);
  // The world point under a screen point, through the room's camera.
  static dw::Vector3 getScreenToWorldPostion(dw::Vector2 screen);
  // Writes a text in a font (no font: the text's own).
  static void SetText(const dw::Ref<dw::Text>& label, const std::string& text, const std::string& font);
  // The start button of a room screen pulses while it is shown: to 1.05 and
  // back, a second a beat; the routine ends once the button is hidden.
  static dw::Routine PulseButton(dw::Ref<dw::GameObject> button);
};
