#pragma once

// The decoration rooms' texts and keys.
class DecorConstants {
 public:
  // Fills the room texts from the current language; a missing text throws
  // TranslationMissing to the caller.
  static void reloadText();
};
