#pragma once
#include "engine/Object.hpp"

// The confirmation before an outfit item is bought for gems or coins.
class AvatarConfirmationMenu : public dw::Component {
 public:
  // Shows the item of a kind (0 dress, 1 hair, 2 hat, 3 goggles) with its price.
  virtual void setItemId(int type, int id);
};
