/*
 * Builds the friends screen and runs its rows, each of which sends or collects one kind of gift,
 * coins or energy, for one friend. GiftManager::reset discards the rows and makes them anew from
 * GiftPlayerProfile when the screen is enabled and when the friends fetch calls back. A row then
 * looks after itself: Update watches the wait of a greyed button, and buttonAction queues the
 * backend request. Both classes read the same sent counts, sent times and received gifts from the
 * store, where a time string of "-1" means no wait. Received gifts are looked up by fbId, sent
 * times by userID.
 */
#include "online/GiftManager.hpp"

#include <cerrno>
#include <cstdlib>

#include "core/Singleton.hpp"
#include "core/SoundManager.hpp"
#include "core/StringConstant.hpp"
#include "core/Util.hpp"
#include "data/GameData.hpp"
#include "data/GameRewardDesigner.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "help/MapHelpGenerator.hpp"
#include "map/GameManager.hpp"
#include "map/MapTexts.hpp"
#include "online/ExtraData.hpp"
#include "online/FacebookLoginScript.hpp"
#include "online/HttpRequestHandler.hpp"
#include "online/OrbwellConstants.hpp"
#include "online/PlayerProfile.hpp"
#include "telemetry/CustomAnalytics.hpp"

using O = OrbwellConstants;

namespace {
void ButtonSound() { SoundManager::Instance()->PlaySound(SoundId::BUTTON_PRESS_SOUND); }
bool Refused() { return MapHelpGenerator::Instance()->IsInValidPress(MAP_HELP_POSTION_ID::HELP_POS_NONE); }
GiftPlayerProfile& Store() { return *GiftPlayerProfile::getInstance(); }

// A kind drawn anew: an integer from 0 to 99, odd for energy.
int DrawKind() {
  return dw::Random::Range(0, 100) % 2 == 1 ? GiftsSentData::Gift_Energies : GiftsSentData::Gift_Coins;
}

// The player's server user id as a number; one that is no number reads -1.
int64_t OwnUserId() {
  const std::string& text = PlayerProfile::getInstance()->userid;
  // errno is cleared first because strtoll sets it on an out-of-range number but does not reset it
  // on success. Text left over also gives -1, as in "12a". The empty check is needed because
  // strtoll reads an empty string as 0 and stops at its end.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || errno != 0 || !end || *end != '\0') return -1;
  return value;
}

std::vector<GiftsRecievedData> HeldOf(const FB_FREIND& person, int kind) {
  return kind == GiftsSentData::Gift_Coins ? Store().isCoinsRecieved(person.fbId) : Store().isEnergyRecieved(person.fbId);
}
}  // namespace

// ------------------------------------------------------------------ a row

bool GiftItem::canSendCoins(const FB_FREIND& person) {
  // Three conditions: no coins from this friend still to be collected, no wait since the last
  // sending, and a sent count below maxGift.
  return Store().isCoinsRecieved(person.fbId).empty() && Store().getCoinsSentTimeString(person.userID) == "-1" &&
         GiftPlayerProfile::giftsSentData.coinsSentCount < GiftPlayerProfile::maxGift;
}

bool GiftItem::canSendEnergy(const FB_FREIND& person) {
  return Store().isEnergyRecieved(person.fbId).empty() && Store().getEenergiesSentTimeString(person.userID) == "-1" &&
         GiftPlayerProfile::giftsSentData.energySentCount < GiftPlayerProfile::maxGift;
}

std::string GiftItem::WaitText() const {
  return giftId == GiftsSentData::Gift_Energies ? Store().getEenergiesSentTimeString(friend_.userID)
                                                : Store().getCoinsSentTimeString(friend_.userID);
}

// Fills the fields that setButtonBg works from, which is why that call comes last.
void GiftItem::setData(int kind, const FB_FREIND& person, bool isReceive) {
  giftId = kind;
  friend_ = person;
  IsReceiveGift = isReceive;
  SetMapText(friendNameText, Util::getUserName(std::to_string(person.userID), person.userName),
             StringConstant::getFont());
  if (std::optional<dw::Sprite> cached = Store().getProfileImage(person.userID, AVTAR_ID::AVTAR_FB)) {
    if (friendPhoto) friendPhoto->sprite(*cached);
  } else {
    if (friendPhoto) friendPhoto->sprite(dw::Sprite(GameData::Instance()->DefaultProfileImage));
    imageDownloadCallback = std::make_shared<ImageDownloadCallback>(friendPhoto, person.userID);
    Singleton<HttpRequestHandler>::Instance()->addHttpRequest(VEXEL_HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE,
                                                              imageDownloadCallback, person.picUrl);
  }
  setButtonBg();
}

void GiftItem::Look(bool grey) {
  dw::MaterialRef material = grey ? UIGreyScaleMaterial : dw::MaterialRef();
  if (buttonBg) buttonBg->material(material);
  if (buttonText) buttonText->material(material);
}

// Starts from an enabled, ungreyed button, so the state left by an earlier call cannot linger. A
// receive row whose gifts are gone falls through to the send look and then works as a send row,
// because buttonAction makes the same test.
void GiftItem::setButtonBg() {
  isActionEnabled = true;
  Look(false);
  const std::string font = StringConstant::getFont();
  if (IsReceiveGift && !HeldOf(friend_, giftId).empty()) {
    if (buttonBg) buttonBg->sprite(collectBg);
    SetMapText(buttonText, StringConstant::Collects, font);
    // The coin collect line keeps the font it has.
    if (giftId == GiftsSentData::Gift_Coins) {
      if (msg) msg->text(StringConstant::Sent_you_a_gift);
    } else {
      SetMapText(msg, StringConstant::Sent_you_a_gift, font);
    }
    return;
  }
  if (buttonBg) buttonBg->sprite(sendBg);
  SetMapText(buttonText, StringConstant::Send, font);
  SetMapText(msg, StringConstant::Send_gift_to_friend, font);
  const std::string wait = WaitText();
  const int64_t count = giftId == GiftsSentData::Gift_Energies ? GiftPlayerProfile::giftsSentData.energySentCount
                                                               : GiftPlayerProfile::giftsSentData.coinsSentCount;
  // With the count used up but no wait running, the button is grey while the line keeps the send
  // text; a running wait replaces that text.
  if (wait != "-1" || count >= GiftPlayerProfile::maxGift) {
    isActionEnabled = false;
    Look(true);
    if (wait != "-1" && msg) msg->text(wait);
  }
}

void GiftItem::Update() {
  // Only greyed rows have work here: the wait text is refreshed each frame, and when the wait is
  // over the row draws a new kind, so a coins row may come back as an energy row.
  if (isActionEnabled) return;
  if (giftId != GiftsSentData::Gift_Coins && giftId != GiftsSentData::Gift_Energies) return;
  const std::string wait = WaitText();
  // As the rule stands, the energy count gates both kinds here; setButtonBg checks the row's own.
  if (wait == "-1" && GiftPlayerProfile::giftsSentData.energySentCount < GiftPlayerProfile::maxGift) {
    giftId = DrawKind();
    setButtonBg();
  } else if (wait != "-1" && msg) {
    msg->text(wait);
  }
}

void GiftItem::buttonAction() {
  if (!isActionEnabled) return;
  ButtonSound();
  HttpRequestHandler* backend = Singleton<HttpRequestHandler>::Instance();
  const std::vector<GiftsRecievedData> held = HeldOf(friend_, giftId);
  if (IsReceiveGift && !held.empty()) {
    // One request consumes every held gift of this kind from the friend: two held coin gifts go as
    // two ids in one array.
    dw::Json ids = dw::Json::array();
    for (const GiftsRecievedData& g : held) ids.push_back(g.giftAutoId);
    dw::Json gift = dw::Json::object();
    gift[O::ATTRIBUTE_giftAutoIds] = ids;
    backend->addHttpRequest(VEXEL_HTTP_STATE::CONSUME_GIFTS, nullptr, "",
                            std::make_shared<ExtraData>(O::ATTRIBUTE_Gift, gift));
    setButtonBg();
    return;
  }
  const GameData& game = *GameData::Instance();
  const PlayerProfile& profile = *PlayerProfile::getInstance();
  // Sender details travel inside giftOtherInformation, where an empty fbid, name or picture
  // address is left out rather than sent blank. The friend is named twice: by userID in here, and
  // by fbId, as an array of one, in the gift itself.
  dw::Json other = dw::Json::object();
  other[O::ATTRIBUTE_USER_ID] = OwnUserId();
  other[O::ATTRIBUTE_avtar] = static_cast<int>(AVTAR_ID::AVTAR_FB);
  if (!profile.fbid.empty()) other[O::ATTRIBUTE_fb_id] = profile.fbid;
  if (!game.facebookProfileName.empty()) other[O::ATTRIBUTE_name] = game.facebookProfileName;
  if (!game.picUrl.empty()) other[O::ATTRIBUTE_picUrl] = game.picUrl;
  other[O::ATTRIBUTE_toUserId] = friend_.userID;
  dw::Json gift = dw::Json::object();
  gift[O::ATTRIBUTE_toUserId] = dw::Json::array({friend_.fbId});
  gift[O::ATTRIBUTE_giftId] = giftId;
  gift[O::ATTRIBUTE_giftOtherInformation] = other;
  backend->addHttpRequest(VEXEL_HTTP_STATE::SEND_GIFT, nullptr, "", std::make_shared<ExtraData>(O::ATTRIBUTE_Gift, gift));
  // Recorded at once, and not sent again should the request fail.
  Store().addGiftsData(friend_.userID, giftId);
  // Must follow addGiftsData: the look is worked out from the store, where this gift has just been
  // recorded.
  setButtonBg();
  GameData::Instance()->saveData();
}

// ------------------------------------------------------------------ the screen

void GiftManager::Awake() { Instance = this; }

// The sent data is reset before the rows are built, since they take their counts from it. The
// callback tests its reference before use, as it runs later, when the friends fetch is done.
void GiftManager::OnEnable() {
  dw::Ref<GiftManager> self = this;
  Store().addFriendsFetchCallbackDelegate([self] {
    if (self) self->setFriendsDone();
  });
  GiftPlayerProfile::giftsSentData.reset();
  reset();
}

void GiftManager::OnDisable() { Store().removeFriendsFetchCallbackDelegate(); }

void GiftManager::setFriendsDone() { reset(); }

// The new row is already a child when it is named, hence the minus one: the first row after reset
// is Row0. That holds because reset detaches the old rows at once; otherwise they would still be
// counted.
void GiftManager::AddRow(int kind, const FB_FREIND& person, bool isReceive) {
  if (!container) return;
  dw::GameObject* row = engine().Instantiate(giftItem, &container->transform());
  if (!row) return;
  // Named by place, so each row can be told apart (and pressed by path).
  row->name("Row" + std::to_string(container->transform().childCount() - 1));
  row->transform().localScale({1, 1, 1});
  if (GiftItem* item = row->GetComponent<GiftItem>()) item->setData(kind, person, isReceive);
}

void GiftManager::reset() {
  const std::string font = StringConstant::getFont();
  SetMapText(tittle, StringConstant::Friends, font);
  SetMapText(MsgText, StringConstant::Invite_your_Facebook_friends_to_play_dishwold_game, font);
  SetMapText(Invite1, StringConstant::Invite, font);
  SetMapText(Invite2, StringConstant::Invite, font);
  if (container) {
    // Collected first, because detaching shortens the child list: removing by index while walking
    // it would pass over every second row.
    std::vector<dw::GameObject*> rows;
    for (int i = 0; i < container->transform().childCount(); ++i)
      rows.push_back(&container->transform().GetChild(i)->gameObject());
    for (dw::GameObject* row : rows) {
      // Out of the list at once; the object goes at the end of the frame.
      row->SetActive(false);
      row->transform().SetParent(nullptr, false);
      engine().Destroy(row);
    }
  }
  const std::vector<FB_FREIND> friends = GiftPlayerProfile::friends;
  if (Msg) Msg->SetActive(friends.empty());
  for (const FB_FREIND& person : friends) {
    // A friend open to both kinds gets one send row of a drawn kind. Otherwise each blocked kind
    // has its own row, so with coins blocked and energy open there is a coins row only.
    const bool coins = canSendCoins(person);
    const bool energy = canSendEnergy(person);
    if (coins && energy) {
      AddRow(DrawKind(), person, false);
    } else {
      if (!coins) AddRow(GiftsSentData::Gift_Coins, person, false);
      if (!energy) AddRow(GiftsSentData::Gift_Energies, person, false);
    }
  }
  // Collect rows follow all the send rows; a friend who sent both kinds gets two of them, besides
  // the send rows made above.
  for (const FB_FREIND& person : friends) {
    if (!Store().isCoinsRecieved(person.fbId).empty()) AddRow(GiftsSentData::Gift_Coins, person, true);
    if (!Store().isEnergyRecieved(person.fbId).empty()) AddRow(GiftsSentData::Gift_Energies, person, true);
  }
}

// Types 1 and 2 both give energy; an unknown type still clears the reward list but opens no popup.
// The kind and amount are handed over through GameRewardDesigner's shared fields, not as
// arguments, so they are set before CreateFortunePopUp.
void GiftManager::RewardGift(int type, int amount) {
  GameRewardDesigner* rewards = GameRewardDesigner::Instance();
  rewards->GenericRewardsList.clear();
  if (type == 0) {
    rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::COINS);
    rewards->GenericCoinRewardValue = amount;
  } else if (type == 1 || type == 2) {
    rewards->GenericRewardsList.push_back(GAME_REWARD_TYPE::ENERGY);
    rewards->genericEnergyCount = amount;
  } else {
    return;
  }
  rewards->CreateFortunePopUp(0.1f, StringConstant::Reward, {}, false);
}

void GiftManager::CollectGift(int type, int amount) { RewardGift(type, amount); }

void GiftManager::Close() {
  if (Refused()) return;
  ButtonSound();
  if (GameManager* map = GameManager::Instance.get()) map->CloseSocialPopUpPanel();
}

void GiftManager::genericInviteClicked() {
  if (Refused()) return;
  ButtonSound();
  if (FacebookLoginScript* login = FacebookLoginScript::instance.get()) login->share();
}

// Checks for a login first, unlike genericInviteClicked. When logged out, this press only starts
// the login; appRequest is not called in that branch.
void GiftManager::facebookInviteClicked() {
  if (Refused()) return;
  ButtonSound();
  FacebookLoginScript* login = FacebookLoginScript::instance.get();
  if (!login) return;
  if (FacebookLoginScript::IsFBLogin()) {
    login->appRequest();
  } else {
    CustomAnalytics::Instance()->FacebookLoginAttempt("InviteButton");
    login->FBLogin(true);
  }
}

DISHWOLD_COMPONENT(GiftItem)
    .field("friendPhoto", &GiftItem::friendPhoto)
    .field("friendNameText", &GiftItem::friendNameText)
    .field("msg", &GiftItem::msg)
    .field("buttonBg", &GiftItem::buttonBg)
    .field("buttonText", &GiftItem::buttonText)
    .field("collectBg", &GiftItem::collectBg)
    .field("sendBg", &GiftItem::sendBg)
    .field("UIGreyScaleMaterial", &GiftItem::UIGreyScaleMaterial)
    .method("buttonAction", &GiftItem::buttonAction);

DISHWOLD_COMPONENT(GiftManager)
    .field("tittle", &GiftManager::tittle)
    .field("MsgText", &GiftManager::MsgText)
    .field("Invite1", &GiftManager::Invite1)
    .field("Invite2", &GiftManager::Invite2)
    .field("Gift", &GiftManager::Gift)
    .field("Ranking", &GiftManager::Ranking)
    .field("GiftSel", &GiftManager::GiftSel)
    .field("RankingSel", &GiftManager::RankingSel)
    .field("giftItem", &GiftManager::giftItem)
    .field("container", &GiftManager::container)
    .field("Msg", &GiftManager::Msg)
    .method("Close", &GiftManager::Close)
    .method("genericInviteClicked", &GiftManager::genericInviteClicked)
    .method("facebookInviteClicked", &GiftManager::facebookInviteClicked);
