#pragma once
#include "data/RECEIPE_ID.hpp"

// What one hand of the chef (or a dish view) holds: a dish and its quality
// (100 fresh, 0 or less burned). Copied by value between holders.
class HandObject {
 public:
  RECEIPE_ID id = RECEIPE_ID::NONE;
  int objectQuality = 100;

  HandObject() = default;
  HandObject(RECEIPE_ID _id, int per) : id(_id), objectQuality(per) {}

  RECEIPE_ID getReceipeId() const { return id; }
  int getReceipeQuality() const { return objectQuality; }
  void setReceipeId(RECEIPE_ID _id) { id = _id; }
  void setReceipeQuality(int _objectQuality) { objectQuality = _objectQuality; }
  void reset() {
    id = RECEIPE_ID::NONE;
    objectQuality = 100;
  }
  void copy(const HandObject& receipeObject) {
    id = receipeObject.id;
    objectQuality = receipeObject.objectQuality;
  }
  bool IsEmpty() const { return id == RECEIPE_ID::NONE; }
  bool IsBurned() const { return objectQuality <= 0; }

  bool operator==(const HandObject&) const = default;
};
