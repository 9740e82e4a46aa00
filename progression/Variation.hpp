#pragma once
#include <vector>

#include "engine/Json.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "progression/UNLOCK_PRICE.hpp"

// One look of a decor item: a child object of its item, in the item's order.
class Variation : public dw::Component {
 public:
  bool isLocked = false;  // not yet owned; saved
  // The parts that draw it; the first one's position starts its gift-point flight.
  std::vector<dw::Ref<dw::SpriteRenderer>> renderer;
  UNLOCK_PRICE price;  // once its item is owned
  dw::Sprite iconImage;  // its tile in the variation picker
  int pointsToAdd = 5;   // gift points when it becomes owned
  // 0: the rest tint; 1: the highlight of the selection blink.
  std::vector<dw::Color> TintColor{dw::Color::white(), dw::Color::white()};
  dw::RoutineHandle rutine;  // the selection blink now running; not saved

  // A hidden variation stops blinking and rests at its rest tint and size.
  void OnDisable() override;

  dw::Json getJson() const;
  // A member of the wrong type reads as absent.
  void setJson(const dw::Json& obj);

  void disableThisVariation();
  // Shown in the room's normal look with its pop, or grey (no pop) when
  // asked or while it is a locked free variation.
  void showThisVariation(bool asGrey);
  // The pop and the room's bubble sound.
  void doScaleOnSelection();
  // true: the selection blink starts; false: it stops and the tint returns
  // to rest over a second.
  void startSelectedCorutine(bool start);
  dw::Routine selectedCorutine();
  // The selection pop: to 1.05 and back.
  dw::Routine doScale();
  void applyMaterial(const dw::MaterialRef& material);
  // Where its gift-point flight starts: its first renderer, else itself.
  dw::Vector3 getEffectPos() const;
  // The highest sorting order of its renderers; the lowest int without any.
  int maxSortOrder() const;
  // Its points to the love bar, flying from its first renderer.
  void addPoints();
  // Owned now (its points once, when it was locked); the blink stops and the room is saved.
  void unlockAndApplyCurrentVariation();

  bool IsLocked() const { return isLocked; }
  void IsLocked(bool value) { isLocked = value; }

 private:
  const dw::Color& Tint(size_t i) const;
  // Blends every renderer's colour towards a tint over a second.
  void BlendTo(const dw::Color& tint);
  // Ends this variation's blink tweens (other colour animations go on).
  void KillBlend();
};
