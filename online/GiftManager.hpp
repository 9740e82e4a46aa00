#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/Registry.hpp"
#include "online/GiftPlayerProfile.hpp"

namespace dw {
class Text;
class Image;
}  // namespace dw

// One row of the gifts screen: a friend, and a gift to send them or to collect from them.
class GiftItem : public dw::Component {
 public:
  FB_FREIND friend_;
  int giftId = GiftsSentData::Gift_Coins;
  dw::Ref<dw::Image> friendPhoto;
  dw::Ref<dw::Text> friendNameText, msg;
  dw::Ref<dw::Image> buttonBg;
  dw::Ref<dw::Text> buttonText;
  std::shared_ptr<ImageDownloadCallback> imageDownloadCallback;
  dw::Sprite collectBg, sendBg;
  dw::MaterialRef UIGreyScaleMaterial;
  bool IsReceiveGift = false;
  bool isActionEnabled = true;
  bool ActiveEnabled() const { return isActionEnabled; }

  void Update() override;
  virtual void setData(int kind, const FB_FREIND& person, bool isReceive);
  void setButtonBg();
  void buttonAction();
  static bool canSendCoins(const FB_FREIND& person);
  static bool canSendEnergy(const FB_FREIND& person);

 private:
  std::string WaitText() const;
  void Look(bool grey);
};

// The friends-and-gifts screen of the map.
class GiftManager : public dw::Component {
 public:
  // The screen's component; empty while none exists.
  static inline dw::Ref<GiftManager> Instance;
  static void ResetStatics() { Instance.reset(); }

  // Configured fields.
  dw::Ref<dw::Text> tittle, MsgText, Invite1, Invite2, Gift, Ranking, GiftSel, RankingSel;
  dw::Template giftItem;
  dw::Ref<dw::GameObject> container, Msg;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Pays collected gifts: type 0 coins, 1 and 2 energy.
  virtual void CollectGift(int type, int amount);
  // Redraws the screen from the friend and gift lists.
  virtual void reset();
  void setFriendsDone();
  static bool canSendCoins(const FB_FREIND& person) { return GiftItem::canSendCoins(person); }
  static bool canSendEnergy(const FB_FREIND& person) { return GiftItem::canSendEnergy(person); }
  void Close();
  void genericInviteClicked();
  void facebookInviteClicked();

  // The reward popup of collected gifts, titled "Reward"; the screen need not be there.
  static void RewardGift(int type, int amount);

 private:
  void AddRow(int kind, const FB_FREIND& person, bool isReceive);
};
