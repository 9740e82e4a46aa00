#pragma once

// The decoration rooms' texts and keys.
class DecorConstants {
 public:
  // Tickets still needed for the open room items.
  static inline int ReuiredTicket = 0;
  static void ResetStatics() { ReuiredTicket = 0; }

  // Fills the room texts from the current language; a missing text throws
  // TranslationMissing to the caller.
  static void reloadText();
};
