#pragma once
#include "engine/Object.hpp"

// The outfit (minis) offer's popup.
class MinisPack : public dw::Component {
 public:
  // Fills the offer's texts and prices as it opens.
  virtual void OpenAvatarPanel();
};
