/*
 * Keeps a copy of the player's identity while a merge runs. Begin fills it from the profile,
 * RestoreIdentity puts it back and saves the profile, and Finish ends the merge.
 */
#include "online/AccountMerge.hpp"

#include <exception>

#include "core/Singleton.hpp"
#include "data/GameData.hpp"
#include "engine/Log.hpp"
#include "online/PlayerProfile.hpp"

void AccountMerge::Begin() {
  if (Active()) {
    dw::Log::Warning("Account merge already under way; its start identity is kept");
    return;
  }
  const PlayerProfile& pp = *PlayerProfile::getInstance();
  s_ = AccountMergeState{Phase::AskingProfile, false, pp.userid, pp.secretKeyForDataDeletion,
                         pp.area, pp.key, pp.level, pp.subLevel};
}

void AccountMerge::Finish(bool uploadHeld) {
  if (!Active()) return;
  const bool held = s_.heldUpload;
  // The phase returns to None before saveData below: UploadsHeld answers from it, and the save
  // would otherwise be held once more.
  s_.phase = Phase::None;
  s_.heldUpload = false;
  dw::Log::Info("Account merge ended");
  if (uploadHeld && held) {
    dw::Log::Info("Account merge: the save held meanwhile is uploaded now");
    Singleton<GameData>::Instance()->saveData();
  }
}

void AccountMerge::RestoreIdentity() {
  PlayerProfile& pp = *PlayerProfile::getInstance();
  // Only the profile changes here. The phase stays as it is, so Finish must still be called to end
  // the merge.
  const AccountMergeState& id = s_;
  pp.userid = id.userid;
  pp.secretKeyForDataDeletion = id.secretKeyForDataDeletion;
  pp.area = id.area;
  pp.key = id.key;
  pp.level = id.level;
  pp.subLevel = id.subLevel;
  dw::Log::Warning("Account merge failed: the player keeps user " + pp.userid);
  try {
    pp.saveData();
  } catch (const std::exception& e) {
    dw::Log::Error(std::string("Caught Exception :") + e.what());
  }
}
