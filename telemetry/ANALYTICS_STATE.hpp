#pragma once

// The request kinds of the analytics backend.
enum class ANALYTICS_STATE : int {
  CREATE_ANALYTICS_PROFILE = 0,
  UPDATE_OR_GET_ANALYTICS_PROFILE = 1,
  CLOSE_SESSION = 2,
  UPDATE_GENERAL_PARAMETERS = 3,
  FIRE_EVENT = 4,
  GET_SESSION_EVENT = 5,
};
