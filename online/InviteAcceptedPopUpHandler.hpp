#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "online/GiftsRecievedData.hpp"

namespace dw {
class Text;
class Image;
}  // namespace dw
class ImageDownloadCallback;

// The "Invite Accepted" popup: the friend who accepted, and the reward to collect.
class InviteAcceptedPopUpHandler : public dw::Component {
 public:
  static inline dw::Ref<InviteAcceptedPopUpHandler> Instance;
  static void ResetStatics() { Instance.reset(); }

  dw::Ref<dw::Text> TitleText, OkText, NameText;
  dw::Ref<dw::Image> profilePicImage;
  dw::Ref<dw::Text> rewardText;
  std::shared_ptr<ImageDownloadCallback> imageDownloadCallback;
  GiftsRecievedData data;

  void Awake() override;
  virtual void SetData(const GiftsRecievedData& gift);
  void okClicked();
};
