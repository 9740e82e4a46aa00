#pragma once

// Outfit item ids of the chef, one enumeration per kind.
enum class DressIdType : int {
  DEFAULT = 0,
  Dress_Id1,
  Dress_Id2,
  Dress_Id3,
  Dress_Id4,
  Dress_Id5,
  Dress_Id6,
  Dress_Id7,
  Dress_Id8,
};

enum class HairIdType : int {
  DEFAULT = 0,
  Hair_Id1,
  Hair_Id2,
  Hair_Id3,
  Hair_Id4,
  Hair_Id5,
  Hair_Id6,
  Hair_Id7,
  Hair_Id8,
  Hair_Id9,
  Hair_Id10,
  Hair_Id11,
  Hair_Id12,
  Hair_Id13,
  Hair_Id14,
};

enum class GoggleIdType : int {
  NONE = -1,
  Goggle_Id1 = 0,
  Goggle_Id2,
  Goggle_Id3,
  Goggle_Id4,
  Goggle_Id5,
  Goggle_Id6,
  Goggle_Id7,
};

enum class HatIdType : int {
  NONE = -1,
  Hat_Id1 = 0,
  Hat_Id2,
  Hat_Id3,
  Hat_Id4,
  Hat_Id5,
  Hat_Id6,
  Hat_Id7,
  Hat_Id8,
  Hat_Id9,
  Hat_Id10,
  Hat_Id11,
  Hat_Id12,
  Hat_Id13,
  Hat_Id14,
  Hat_Id15,
  Hat_Id16,
  Hat_Id17,
  Hat_Id18,
  Hat_Id19,
};

// How an outfit item (or its free first-time uses) is obtained.
enum class AVATAR_PURCHASE_TYPE : int { NONE = -1, GEMS = 0, COINS = 1, WATCH_VIDEO = 2, IAP = 3, TASK = 4 };

enum class AVATAR_USAGE_TYPE : int { NONE = -1, ONE_TIME = 0, UNLIMITED = 1 };
