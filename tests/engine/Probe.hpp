/*
 * Records component callbacks as strings in one process-wide list, so a test can compare the order
 * in which the engine ran them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Engine.hpp"

// A component that writes every lifecycle step into a shared journal.
class Probe : public dw::Component {
 public:
  std::string label;
  dw::Ref<dw::GameObject> other;
  float speed = 0;
  std::vector<dw::Vector3> points;

  // Built on first use and kept until the process ends, so entries of an earlier test stay until
  // someone clears the list.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
  }
  void Note(const std::string& what) { Journal().push_back(label + "." + what); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Frame callbacks stay out of the journal unless logUpdates is set.
  void Update() override { if (logUpdates) Note("Update"); }
  void LateUpdate() override { if (logUpdates) Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void Count(int n) { Note("Count" + std::to_string(n)); }
  void Say(const std::string& text) { Note("Say" + text); }
  bool logUpdates = false;
};
