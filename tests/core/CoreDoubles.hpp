/*
 * Replaces virtual manager calls with versions that write a line of text to a journal or answer
 * from plain fields, so tests can compare call sequences and script what the code reads. Point the
 * journals of several doubles at one vector to see their calls in a single order. The pointer
 * starts null and is used unchecked, so set it before the first recorded call.
 */
#pragma once
#include <string>
#include <vector>

#include "core/SoundManager.hpp"
#include "core/TimerRewardsEngine.hpp"
#include "data/GameData.hpp"
#include "data/LevelDesigner.hpp"
#include "economy/TaskDesigner.hpp"
#include "online/LocalNotificationManager.hpp"
#include "telemetry/CustomAnalytics.hpp"

// Doubles of the managers the foundation calls, found by Singleton lookup
// when placed in the scene. Each records its calls, in order, in one journal.
using Journal = std::vector<std::string>;

class RecordingSoundManager : public SoundManager {
 public:
  Journal* journal = nullptr;
  // The base version is not called, so the request is noted and nothing else happens.
  void UpdateSound(int state) override { journal->push_back("UpdateSound " + std::to_string(state)); }
};

class ScriptedLevelDesigner : public LevelDesigner {
 public:
  LEVEL_TARGET_TYPE target = LEVEL_TARGET_TYPE::COIN;
  LEVEL_TARGET_TYPE LevelTargetType() override { return target; }
};

class RecordingTaskDesigner : public TaskDesigner {
 public:
  Journal* journal = nullptr;
  void IncrementObjectiveCount(TASK_ID taskId, RECEIPE_ID recId, POWERUP_ID powerUpId, int tip) override {
    // Enums are written as numbers in the order task, recipe, power-up, tip, for example "Task 7
    // -1 -1 30".
    journal->push_back("Task " + std::to_string(static_cast<int>(taskId)) + " " +
                       std::to_string(static_cast<int>(recId)) + " " + std::to_string(static_cast<int>(powerUpId)) +
                       " " + std::to_string(tip));
  }
};

class WalletGameData : public GameData {
 public:
  Journal* journal = nullptr;
  // Equal values, so a new wallet starts with full energy.
  double energy = 5, cap = 5;
  bool unlimited = false;
  int areaCards = 1, area1Levels = 0;
  bool decorRoomUnlocked = false, roomAvailable = false;
  // An unlimited period counts as full even at energy 0.
  bool IsEnergyFull() override { return unlimited || energy >= cap; }
  double EnergyMaxValue() override { return cap; }
  int EnergyToPlayLevel() override { return 1; }
  void SubEnergy(double amount) override {
    // The text drops fractions while the balance keeps them: 1.5 is noted as 1 but takes 1.5.
    journal->push_back("SubEnergy " + std::to_string(static_cast<int>(amount)));
    // Stops at zero: taking 1 from 0.5 leaves 0.
    energy = energy - amount < 0 ? 0 : energy - amount;
  }
  int GetUnlockedAreaCardCount() override { return areaCards; }
  // Only area 1 can be scripted; other areas report 0.
  int GetAreaUnlockedLevel(int area) override { return area == 1 ? area1Levels : 0; }
  bool IsDecorRoomUnlocked() override { return decorRoomUnlocked; }
  bool IsRoomAvailable() override { return roomAvailable; }
};

class RecordingTimers : public TimerRewardsEngine {
 public:
  Journal* journal = nullptr;
  void rewardClaimed(int id) override { journal->push_back("rewardClaimed " + std::to_string(id)); }
};

class RecordingNotifications : public LocalNotificationManager {
 public:
  Journal* journal = nullptr;
  // Only the schedulers' calls are written down, not the manager's own reminder at start.
  void Start() override {}
  void RegisterLocalNotification(int delay, std::string messege, std::string title, int id) override {
    // Order is delay, message, title, id. Tests compare this text literally, so changing the
    // format breaks their expectations.
    journal->push_back("Register " + std::to_string(delay) + " " + messege + " | " + title + " | " + std::to_string(id));
  }
  void CancelNotification(int id) override { journal->push_back("Cancel " + std::to_string(id)); }
};

class RecordingAnalytics : public CustomAnalytics {
 public:
  Journal* journal = nullptr;
  // Writes the flag as a word, giving "CloseSession true" or "CloseSession false".
  void CloseSession(bool quit) override { journal->push_back(std::string("CloseSession ") + (quit ? "true" : "false")); }
};
