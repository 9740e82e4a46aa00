/*
 * Moves, ages and spawns particles on the CPU. Play resets the clock and emits the burst; after
 * that each Simulate call advances living particles, removes the expired ones, and emits by rate
 * while playing. Both ways of spawning go through Emit, which holds the count to maxParticles_.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/RenderModule.hpp"

namespace dw {

void ParticleSystem::Awake() {
  uint32_t seed = 2166136261u;
  // Hashes the object's path into the seed, so an emitter at the same path repeats the same random
  // sequence.
  for (unsigned char ch : gameObject().path()) seed = (seed ^ ch) * 16777619u;
  rng_.seed(seed ? seed : 1);
}

void ParticleSystem::OnEnable() {
  engine().Module<RenderModule>().Register(this);
  // An emitter that was still playing when disabled carries on instead of starting over with a new
  // burst.
  if (playOnAwake_ && !playing_) Play();
}

void ParticleSystem::OnDisable() { engine().Module<RenderModule>().Unregister(this); }

int ParticleSystem::sortingLayerIndex() const {
  return engine().Module<RenderModule>().sortingLayers().IndexOf(sortingLayerName_);
}

DrawOrder ParticleSystem::drawOrder() const {
  return {sortingLayerIndex(), sortingOrder_, transform().position().z, drawSequence_};
}

// Living particles are kept, so they count against the limit when the burst is emitted.
void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emitCarry_ = 0;
  Emit(burst_);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  Vector3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
    Particle p;
    float a = (angle_ + (unit(rng_) - 0.5f) * spread_) * math::kDeg2Rad;
    // The square root spreads particles evenly over the circle: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    float r = radius_ * std::sqrt(unit(rng_));
    float ra = unit(rng_) * 2 * math::kPi;
    p.position = {origin.x + r * std::cos(ra), origin.y + r * std::sin(ra)};
    float speed = startSpeed_ * (0.75f + 0.5f * unit(rng_));
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    // The floor keeps the division by life in Simulate away from zero.
    p.life = std::max(0.01f, startLifetime_ * (0.8f + 0.4f * unit(rng_)));
    p.size = startSize_;
    p.spin = spinSpeed_ * (unit(rng_) - 0.5f) * 2;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) dt = 0;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity_ * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
    p.size = math::Lerp(startSize_, endSize_, std::min(1.0f, p.age / p.life));
  }
  // Done before emitting, so expired particles make room under the limit and new ones are not aged
  // in the frame they appear.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  if (!playing_) return;
  time_ += dt;
  if (time_ >= duration_) {
    if (loop_) {
      // Keeps the overshoot: with a duration of 1, a time of 1.02 becomes 0.02. The floor avoids a
      // remainder by zero. Looping does not repeat the burst.
      time_ = std::fmod(time_, std::max(duration_, 0.001f));
    } else {
      playing_ = false;
      return;
    }
  }
  // Fractions carry over between frames. At a rate of 10 and steps of 0.016, each frame adds 0.16;
  // the seventh reaches 1.12, emits one particle and keeps 0.12.
  emitCarry_ += rate_ * dt;
  int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  Emit(n);
}

DISHWOLD_COMPONENT(ParticleSystem)
    .field("duration", &ParticleSystem::duration_)
    .field("loop", &ParticleSystem::loop_)
    .field("playOnAwake", &ParticleSystem::playOnAwake_)
    .field("startLifetime", &ParticleSystem::startLifetime_)
    .field("startSpeed", &ParticleSystem::startSpeed_)
    .field("startSize", &ParticleSystem::startSize_)
    .field("endSize", &ParticleSystem::endSize_)
    .field("startColor", &ParticleSystem::startColor_)
    .field("endColor", &ParticleSystem::endColor_)
    .field("gravity", &ParticleSystem::gravity_)
    .field("rate", &ParticleSystem::rate_)
    .field("burst", &ParticleSystem::burst_)
    .field("maxParticles", &ParticleSystem::maxParticles_)
    .field("angle", &ParticleSystem::angle_)
    .field("spread", &ParticleSystem::spread_)
    .field("radius", &ParticleSystem::radius_)
    .field("spinSpeed", &ParticleSystem::spinSpeed_)
    .field("sprite", &ParticleSystem::sprite_)
    .field("sortingLayerName", &ParticleSystem::sortingLayerName_)
    .field("sortingOrder", &ParticleSystem::sortingOrder_)
    .method("Play", &ParticleSystem::Play)
    .method("Stop", &ParticleSystem::Stop);

}  // namespace dw
