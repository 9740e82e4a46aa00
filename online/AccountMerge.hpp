#pragma once
#include <string>

// Where an account merge stands.
enum class AccountMergePhase : int {
  None = 0,
  AskingProfile,  // the other user's profile is asked for
  Fetching,       // the other account is taken over; its save is asked for
  Relinking,      // the other account is deleted; the login is linked again and the local save stored
};

// Process-wide state of AccountMerge, with its process-start values.
struct AccountMergeState {
  AccountMergePhase phase = AccountMergePhase::None;
  bool heldUpload = false;
  // The identity the player had when the merge began.
  std::string userid = "-1";
  std::string secretKeyForDataDeletion = "-1";
  int area = 0, key = 0, level = 0, subLevel = 0;
};

// The account merge that follows a login belonging to another server user:
// from the "already linked" answer until the other account's save is taken
// over, or the store after the relink has ended. Meanwhile a save writes the
// local file only: an upload could put a save that is behind under the other
// account's id.
class AccountMerge {
  static inline AccountMergeState s_;

 public:
  using Phase = AccountMergePhase;

  static Phase phase() { return s_.phase; }
  static bool Active() { return s_.phase != Phase::None; }
  // Asked by the save before it queues its uploads.
  static bool UploadsHeld() { return Active(); }
  // A save kept from the backend while the merge ran.
  static void NoteHeldUpload() { s_.heldUpload = true; }
  static bool HeldUpload() { return s_.heldUpload; }
  static const AccountMergeState& state() { return s_; }

  // The merge begins: the current identity is kept to be put back. A merge
  // already under way keeps the identity it began with.
  static void Begin();
  static void EnterPhase(Phase phase) { s_.phase = phase; }
  // The merge has ended. With uploadHeld, a save held meanwhile is saved
  // (and so uploaded) again, under the identity the player now has.
  static void Finish(bool uploadHeld);
  // Puts the identity of the merge's start back into the profile and writes
  // the profile file.
  static void RestoreIdentity();

  static void ResetStatics() { s_ = AccountMergeState{}; }
};
