/*
 * Runs one look of a decor item: its grey or normal material, its pop, its selection blink and its
 * locked state. The blink has two halves, a coroutine held in rutine and the colour tweens it
 * launches under this object's key, and stopping it means ending both. Unlocking ties these
 * together by paying out points, stopping the blink and having the room save.
 */
#include "progression/Variation.hpp"

#include <limits>

#include "engine/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "progression/DecorConstants.hpp"
#include "progression/DecorHudManager.hpp"
#include "progression/DecorManager.hpp"
#include "progression/DecorUtils.hpp"

namespace {
constexpr float kPopScale = 1.05f;
constexpr float kPopSeconds = 0.1f;
constexpr float kBlinkSeconds = 1.0f;
}  // namespace

dw::Json Variation::getJson() const {
  dw::Json j = dw::Json::object();
  j[DecorConstants::IsLockedKey] = isLocked;
  return j;
}

void Variation::setJson(const dw::Json& obj) { isLocked = DecorUtils::ReadBool(obj, DecorConstants::IsLockedKey); }

void Variation::OnDisable() {
  // Its routines stopped with the object; what they left half done is undone here.
  rutine = {};
  // The tweens go before the resets below, or one still running could overwrite them. The pop's
  // scale tween is keyed on the transform, so KillBlend does not reach it and it needs its own
  // Kill.
  KillBlend();
  dw::Tweens::Get().Kill(transform());
  transform().localScale({1, 1, 1});
  for (const auto& r : renderer)
    if (r) r->color(Tint(0));
}

void Variation::disableThisVariation() { gameObject().SetActive(false); }

void Variation::showThisVariation(bool asGrey) {
  gameObject().SetActive(true);
  // A locked variation with a price other than FREE still gets the normal look unless the caller
  // asks for grey.
  const bool grey = asGrey || (isLocked && price.type == UNLOCK_TYPE::FREE);
  DecorManager* room = DecorManager::Current();
  if (grey) {
    applyMaterial(room && room->greyScaleMaterial ? room->greyScaleMaterial : dw::Material::Named("Grayscale"));
    return;
  }
  applyMaterial(room && room->normalMaterial ? room->normalMaterial : dw::Material::Named("Default"));
  StartCoroutine(doScale());
}

void Variation::doScaleOnSelection() {
  if (gameObject().activeInHierarchy()) StartCoroutine(doScale());
  DecorManager::Play(DECOR_SOUND::Bubble);
}

dw::Routine Variation::doScale() {
  auto& tweens = dw::Tweens::Get();
  // Each wait lasts as long as its tween, so shrinking starts once growing is done; the whole pop
  // takes 0.2 seconds.
  tweens.Scale(transform(), kPopScale, kPopSeconds);
  co_await dw::Seconds(kPopSeconds);
  tweens.Scale(transform(), 1.0f, kPopSeconds);
  co_await dw::Seconds(kPopSeconds);
}

// The running blink ends in both cases, so a second call with true restarts it instead of running
// two. On an inactive object true just leaves it stopped.
void Variation::startSelectedCorutine(bool start) {
  if (rutine) {
    StopCoroutine(rutine);
    rutine = {};
  }
  KillBlend();
  if (start) {
    if (gameObject().activeInHierarchy()) rutine = StartCoroutine(selectedCorutine());
    return;
  }
  BlendTo(Tint(0));
}

dw::Routine Variation::selectedCorutine() {
  // Has no end of its own: it runs until the coroutine is stopped. The wait equals the length of a
  // blend, so a full cycle takes two seconds.
  for (;;) {
    BlendTo(Tint(1));
    co_await dw::Seconds(kBlinkSeconds);
    BlendTo(Tint(0));
    co_await dw::Seconds(kBlinkSeconds);
  }
}

void Variation::applyMaterial(const dw::MaterialRef& material) {
  for (const auto& r : renderer)
    if (r) r->material(material);
}

dw::Vector3 Variation::getEffectPos() const {
  return !renderer.empty() && renderer.front() ? renderer.front()->transform().position() : transform().position();
}

int Variation::maxSortOrder() const {
  // Starting from the lowest int lets negative sorting orders count.
  int best = std::numeric_limits<int>::min();
  for (const auto& r : renderer)
    if (r && r->sortingOrder() > best) best = r->sortingOrder();
  return best;
}

void Variation::addPoints() {
  if (DecorHudManager* hud = DecorHudManager::Current()) hud->AddGiftPoints(pointsToAdd, getEffectPos());
}

void Variation::unlockAndApplyCurrentVariation() {
  // The points depend on the old flag, so they come before it is cleared, and a second call adds
  // none. The save comes last so that it sees the new state.
  if (isLocked) addPoints();
  isLocked = false;
  startSelectedCorutine(false);
  if (DecorManager* room = DecorManager::Current()) room->saveData();
}

// With a single colour, index 1 falls back to colour 0 and the blink shows no change. The white is
// static because a reference to it is returned.
const dw::Color& Variation::Tint(size_t i) const {
  static const dw::Color white = dw::Color::white();
  if (i < TintColor.size()) return TintColor[i];
  return TintColor.empty() ? white : TintColor.front();
}

void Variation::BlendTo(const dw::Color& tint) {
  auto& tweens = dw::Tweens::Get();
  for (const auto& ref : renderer) {
    dw::SpriteRenderer* r = ref.get();
    if (!r) continue;
    // Keyed on this variation, so stopping the blink leaves other colour animations alone.
    dw::Ref<dw::SpriteRenderer> live(r);
    // The blend goes on after this call returns, so its callbacks hold a Ref and test it at each
    // use instead of keeping the raw pointer.
    tweens.Blend<dw::Color>(
        dw::TweenTarget(static_cast<const void*>(this), r->life()),
        [live] { return live ? live->color() : dw::Color::white(); },
        [live](dw::Color c) {
          if (live) live->color(c);
        },
        tint, kBlinkSeconds);
  }
}

// Must use the same key as BlendTo, this object's address.
void Variation::KillBlend() { dw::Tweens::Get().Kill(static_cast<const void*>(this)); }

DISHWOLD_COMPONENT(Variation)
    .field("isLocked", &Variation::isLocked)
    .field("renderer", &Variation::renderer)
    .field("price", &Variation::price)
    .field("iconImage", &Variation::iconImage)
    .field("pointsToAdd", &Variation::pointsToAdd)
    .field("TintColor", &Variation::TintColor);
