#pragma once
#include <string>

#include "engine/Json.hpp"
#include "engine/Math.hpp"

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
};
