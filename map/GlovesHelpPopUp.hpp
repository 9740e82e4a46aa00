#pragma once
#include "engine/Object.hpp"

// The mittens help: how many of the area's mittens are won, with Ok or Find.
class GlovesHelpPopUp : public dw::Component {
 public:
  // kind 0 and 1: a message with Ok; 2: with a find button.
  virtual void IconClicked(int kind);
};
