#pragma once
#include <vector>

#include "data/RECEIPE_ID.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/ui/Graphic.hpp"

class ReceipeButtonHandler;

// The bonus level's tray: up to three dishes, served as a whole to the
// first waiting customer whose order it equals. A dish nobody waiting can
// use shakes the tray and keeps the trash icon shaking until it is emptied.
class TrayHandler : public dw::Component {
 public:
  static constexpr size_t kMaxDishes = 3;

  std::vector<RECEIPE_ID> RecipeList;  // the dishes on the tray, in the order added
  // Configured.
  std::vector<dw::Ref<ReceipeButtonHandler>> RecipeObjects;  // the three slots
  std::vector<dw::Color> trayColor = std::vector<dw::Color>(2, dw::Color::white());  // normal, error
  dw::Ref<dw::Image> TrayImage;
  dw::Ref<dw::GameObject> TrayObject;        // shaken on error
  dw::Ref<dw::GameObject> DeleteTrayObject;  // the trash icon, shaken on error
  dw::Vector3 TrayPosition{0, 0, 0};
  dw::Vector3 DeleteTrayPosition{0, 0, 0};
  bool shakeIcon = false;
  bool EnableServing = false;
  bool WaitServing = false;  // a serving from this tray is being handed out

  void Start() override;
  void Update() override;

  virtual void addtolist(RECEIPE_ID RecID);
  virtual void setTray();
  // One dish equal to RecID leaves the tray.
  virtual void RemoveFromlist(RECEIPE_ID RecID);
  virtual void Removelist(const std::vector<RECEIPE_ID>& deliverList);
  // The trash button: empties the tray.
  virtual void DeleteAll();
  void StartServing() { EnableServing = true; }
  void CancelWaitServing() { WaitServing = false; }

 private:
  bool UsefulForSomeone() const;
  void Rest();
  dw::Routine ErrorShake();
  dw::Routine IconShake();
  dw::Routine Offer();
  bool offering_ = false;
};
