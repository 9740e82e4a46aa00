/*
 * Gives each backend request kind a fixed number from 0 to 25 and turns a number back into its
 * spelling for the log. The enum and the name table are tied by position alone, since the lookup
 * uses the value as an index. A new kind therefore needs its name at the matching place in the
 * table, and the values must stay without gaps.
 */
#pragma once
#include <iterator>

// The request kinds of the game-services backend.
enum class VEXEL_HTTP_STATE : int {
  WELCOME_API = 0,
  GET_COUNTRY = 1,
  STORE_DATA_API = 2,
  FETCH_DATA_API = 3,
  UPDATE_PROFILE_FBID = 4,
  UPDATE_PROFILE_GAMEDATA = 5,
  GET_PROFILE_API = 6,
  DELETE_PROFILE_API = 7,
  DELETE_USER_DATA = 8,
  GET_VEXEL_CURRENT_TIME = 9,
  SEND_GIFT = 10,
  RECIEVE_GIFTS = 11,
  CONSUME_GIFTS = 12,
  SEND_NOTIFICATION_FOR_FRIEND_GIFT = 13,
  GET_FRIENDS = 14,
  GET_FRIENDS_BACKGROUND = 15,
  RECIEVE_GIFTS_BACKGROUND = 16,
  UPDATE_FB_DATA = 17,
  SEND_GIFT_WITH_USER_ID = 18,
  RECIEVE_GIFTS_WITH_USER_ID = 19,
  RECIEVE_GIFTS_WITH_USER_ID_BACKROUND = 20,
  CONSUME_APP_INVITE_GIFTS = 21,
  DELETE_ACC = 22,
  DOWNLOAD_FRIENDS_IMAGE = 23,
  UPDATE_PROFILE_APPLEID = 24,
  UPDATE_APPLE_DATA = 25,
};

// The kind's name as the log writes it; "UNKNOWN" outside the kinds.
inline const char* ToString(VEXEL_HTTP_STATE state) {
  // Entry n spells the enumerator whose value is n, so entry 10 is SEND_GIFT. The compiler does
  // not compare the two lists: a name left out in the middle would shift the later kinds to wrong
  // labels.
  static constexpr const char* kNames[] = {"WELCOME_API",
                                           "GET_COUNTRY",
                                           "STORE_DATA_API",
                                           "FETCH_DATA_API",
                                           "UPDATE_PROFILE_FBID",
                                           "UPDATE_PROFILE_GAMEDATA",
                                           "GET_PROFILE_API",
                                           "DELETE_PROFILE_API",
                                           "DELETE_USER_DATA",
                                           "GET_VEXEL_CURRENT_TIME",
                                           "SEND_GIFT",
                                           "RECIEVE_GIFTS",
                                           "CONSUME_GIFTS",
                                           "SEND_NOTIFICATION_FOR_FRIEND_GIFT",
                                           "GET_FRIENDS",
                                           "GET_FRIENDS_BACKGROUND",
                                           "RECIEVE_GIFTS_BACKGROUND",
                                           "UPDATE_FB_DATA",
                                           "SEND_GIFT_WITH_USER_ID",
                                           "RECIEVE_GIFTS_WITH_USER_ID",
                                           "RECIEVE_GIFTS_WITH_USER_ID_BACKROUND",
                                           "CONSUME_APP_INVITE_GIFTS",
                                           "DELETE_ACC",
                                           "DOWNLOAD_FRIENDS_IMAGE",
                                           "UPDATE_PROFILE_APPLEID",
                                           "UPDATE_APPLE_DATA"};
  // Working on the plain int lets the range test catch numbers that were cast into the enum,
  // negative ones included. With 26 names, 25 gives UPDATE_APPLE_DATA, while 26 and -1 give
  // UNKNOWN.
  const int i = static_cast<int>(state);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "UNKNOWN";
}
