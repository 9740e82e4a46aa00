#pragma once
#include <string>
#include <vector>

#include "data/AvatarTypes.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {
class Animator;
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace dw

// The chef-outfit shop of the map: a preview figure, four tabs of item cards
// (dresses, hair styles, hats, goggles), and the preview, use and buy presses.
class CharcterShopManager : public dw::Component {
 public:
  static inline dw::Ref<CharcterShopManager> instance;
  static void ResetStatics() { instance.reset(); }

  // The cards' parts per kind, indexed by card (= item id): the picture (its
  // children are images), the tick on the item the preview wears, the price
  // group (children by purchase kind 0 to 4, each with a text), the use
  // button's text (the button is its parent), the label over the use button,
  // and the status group (child 0 holds the status text).
  std::vector<dw::Ref<dw::GameObject>> dressImage, dressTickObject, dressPriceText, dressStatus;
  std::vector<dw::Ref<dw::Text>> dressUseText, dressWearingText;
  std::vector<dw::Ref<dw::GameObject>> hairImage, hairTickObject, hairPriceText, hairStatus;
  std::vector<dw::Ref<dw::Text>> hairUseText, hairWearingText;
  std::vector<dw::Ref<dw::GameObject>> hatImage, hatTickObject, hatPriceText, hatStatus;
  std::vector<dw::Ref<dw::Text>> hatUseText, hatWearingText;
  std::vector<dw::Ref<dw::GameObject>> googlesImage, googlesTickObject, googlesPriceText, googlesStatus;
  std::vector<dw::Ref<dw::Text>> googlesUseText, googlesWearingText;

  dw::MaterialRef GrayMaterial;
  std::vector<dw::Ref<dw::GameObject>> containPanel;  // the four tab pages
  std::vector<dw::Ref<dw::Button>> containButton;     // the four tab buttons
  std::vector<dw::Ref<dw::RectTransform>> RectTransformList;  // each tab's scrolled content
  // The preview figure's eighteen parts, in the order of kChefPartNames.
  std::vector<dw::Ref<dw::Image>> mainCharacter;
  dw::Ref<dw::Animator> CharacterAnimator;  // triggers "Clap" and "Hi"
  dw::Ref<dw::Animator> SporserAdAnimator;  // "AnimId": one of three looks
  dw::Ref<dw::GameObject> TrigerAdIcon;
  // The map's supplies button, hidden while the shop shows, shown again as it closes.
  dw::Ref<dw::GameObject> EnergyHudButton;
  dw::Ref<dw::ParticleSystem> ChefEffect;
  dw::Ref<dw::GameObject> PurchaseAllButton;

  int SelectedPanelNo = 0;
  int SelectedDressId = 0, SelectedHairId = 0, SelectedHatId = -1, SelectedGoggleId = -1;
  int currentSelectedHat = -1, currentSelectedGoggles = -1;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  // As the panel opens: the preview wears the worn outfit again, which is applied and saved.
  virtual void ResetPopUp();
  // Opens the current tab without the button sound (the opening has played it).
  virtual void OpenCharcterPanelWithoutSound();

  // Tabs.
  void ActivePanel(int tab);
  void SetPanel(int tab);
  // The four card refreshes; each acts only while its tab is open.
  void SetCharacterInfo();
  void SetDressText();
  void SetHairText();
  void SetHatText();
  void SetGoggleText();

  // Card presses: preview, use and buy.
  void SelectDress(int id);
  void SelectHair(int id);
  void SelectHat(int id);
  void SelectGoggles(int id);
  void ChangeDress(int id);
  void ChangeHair(int id);
  void ChangeHat(int id);
  void ChangeGoggles(int id);
  void PurchaseDress(int id);
  void PurchaseHair(int id);
  void PurchaseHat(int id);
  void PurchaseGoggle(int id);

  // Putting an item on the preview; with set, an owned item is worn and saved.
  virtual void ChangeDress(int id, bool set);
  virtual void ChangeHair(int id, bool set);
  virtual void ChangeHat(int id, bool set);
  virtual void ChangeGoggles(int id, bool set);
  void ChangeDressReset(int id) { ChangeDress(id, true); }
  void ChangeHairReset(int id) { ChangeHair(id, true); }
  void ChangeHatReset(int id) { ChangeHat(id, true); }
  void ChangeGogglesReset(int id) { ChangeGoggles(id, true); }

  // Grants: a watched video, a store purchase.
  virtual void OnDressVideoWatch(int id);
  virtual void OnHairVideoWatch(int id);
  virtual void OnHatVideoWatch(int id);
  virtual void OnGoggleVideoWatch(int id);
  virtual void OnCharacterPurchase(int productId);
  // The store product of a dress; -1 when it has none.
  static int getDressPurchaseId(int dress);

  // The worn outfit onto the figures' shared pictures.
  void AssignSelectedCharacterSprite();

  void HomePressed();
  void SponsorAdPressed();

 private:
  bool started_ = false;
  void ApplyWorn();
  void AfterChange();
  void ShowHat(int id);
  void ShowGoggles(int id);
  struct Cards {
    const std::vector<dw::Ref<dw::GameObject>>&image, &tick, &price, &status;
    const std::vector<dw::Ref<dw::Text>>&use, &wearing;
  };
  Cards CardsOf(int kind) const;
  void RefreshCards(int kind);
  void AskForVideo(int kind, int id);
  void Buy(int kind, int id);
  dw::Routine OpenRoutine();
  dw::Routine ScrollToTop(int tab);
};
