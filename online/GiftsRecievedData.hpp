#pragma once
#include <cstdint>
#include <string>

#include "engine/Json.hpp"

// Where a person's picture comes from.
enum class AVTAR_ID : int { AVTAR_NONE = -1, AVTAR_FB = 0 };

// One gift waiting to be collected.
class GiftsRecievedData {
 public:
  int64_t userID = 0;
  std::string fbId;
  std::string userName;
  AVTAR_ID avtar = AVTAR_ID::AVTAR_NONE;
  int giftId = 0;
  std::string picUrl;
  int giftAutoId = 0;

  // One element of the backend's gift arrays.
  void setJson(const dw::Json& data);
  int64_t UserID() const { return userID; }
  const std::string& FbId() const { return fbId; }
  const std::string& UserName() const { return userName; }
  AVTAR_ID Avtar() const { return avtar; }
  int GiftId() const { return giftId; }
  const std::string& PicUrl() const { return picUrl; }
  int GiftAutoId() const { return giftAutoId; }
};
