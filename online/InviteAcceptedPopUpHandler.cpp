/*
 * Fills a popup with one accepted invitation and, on OK, asks the server to consume that gift.
 * SetData keeps a copy of the gift, and okClicked later sends the id from that copy, so SetData
 * has to run before the button can be pressed. A picture that is already cached is shown at once;
 * otherwise a default one is shown and a download is queued.
 */
#include "online/InviteAcceptedPopUpHandler.hpp"

#include <string>

#include "core/Singleton.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/Util.hpp"
#include "data/GameData.hpp"
#include "engine/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "map/MapTexts.hpp"
#include "online/ExtraData.hpp"
#include "online/GiftPlayerProfile.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/OrbwellConstants.hpp"

void InviteAcceptedPopUpHandler::Awake() { Instance = this; }

void InviteAcceptedPopUpHandler::SetData(const GiftsRecievedData& gift) {
  data = gift;
  const std::string font = StringConstant::getFont();
  SetMapText(TitleText, StringConstant::Invite_Accepted, font);
  SetMapText(OkText, StringConstant::Collects, font);
  if (NameText) NameText->text(Util::getUserName(std::to_string(data.userID), data.userName));
  if (std::optional<dw::Sprite> cached = GiftPlayerProfile::getInstance()->getProfileImage(data.userID, data.avtar)) {
    if (profilePicImage) profilePicImage->sprite(*cached);
  } else {
    if (profilePicImage) profilePicImage->sprite(dw::Sprite(GameData::Instance()->DefaultProfileImage));
    // Held in the member as well as by this call; the next SetData that needs a download replaces
    // it.
    imageDownloadCallback = std::make_shared<ImageDownloadCallback>(profilePicImage, data.userID);
    Singleton<HttpRequestHandler>::Instance()->addHttpRequest(VEXEL_HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE,
                                                              imageDownloadCallback, data.picUrl);
  }
  if (rewardText) rewardText->text("+" + std::to_string(GiftPlayerProfile::InviteReward));
}

void InviteAcceptedPopUpHandler::okClicked() {
  SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND);
  dw::Json gift = dw::Json::object();
  // A single gift still goes as a list, [12] for id 12, because OnGiftsConsumed takes the ids from
  // this key of the same extra when the reply comes.
  gift[OrbwellConstants::ATTRIBUTE_giftAutoIds] = dw::Json::array({data.giftAutoId});
  Singleton<HttpRequestHandler>::Instance()->addHttpRequest(
      VEXEL_HTTP_STATE::CONSUME_APP_INVITE_GIFTS, nullptr, "",
      std::make_shared<ExtraData>(OrbwellConstants::ATTRIBUTE_Gift, gift));
}

DISHWOLD_COMPONENT(InviteAcceptedPopUpHandler)
    .field("TitleText", &InviteAcceptedPopUpHandler::TitleText)
    .field("OkText", &InviteAcceptedPopUpHandler::OkText)
    .field("NameText", &InviteAcceptedPopUpHandler::NameText)
    .field("profilePicImage", &InviteAcceptedPopUpHandler::profilePicImage)
    .field("rewardText", &InviteAcceptedPopUpHandler::rewardText)
    .method("okClicked", &InviteAcceptedPopUpHandler::okClicked);
