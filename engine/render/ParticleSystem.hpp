#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/RenderTypes.hpp"

namespace dw {

// A simple emitter: particles leave the object in a cone at a speed, fall
// with gravity, shrink and fade from the start to the end colour over their
// life. Emission by rate (per second) and a burst at each start. Runs on the
// scaled frame time; its own random source, so game draws are untouched.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector2 position;   // world units
    Vector2 velocity;
    float age = 0, life = 1, size = 0.2f, rotation = 0, spin = 0;
  };

  void Play();
  void Stop();   // stops emitting; living particles fade out
  void Clear();  // removes every particle
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float duration() const { return duration_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the emitter (called by the renderer each frame).
  void Simulate(float dt);
  int sortingLayerIndex() const;
  DrawOrder drawOrder() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Configured fields.
  float duration_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float startLifetime_ = 1;
  float startSpeed_ = 2;
  float startSize_ = 0.2f;
  float endSize_ = 0.05f;
  Color startColor_ = Color::white();
  Color endColor_{1, 1, 1, 0};
  float gravity_ = 0;             // world units per second squared, downwards
  float rate_ = 10;               // particles per second while playing
  int burst_ = 0;                 // particles at each start
  int maxParticles_ = 200;
  float angle_ = 90;              // direction, degrees from +x
  float spread_ = 360;            // cone width in degrees
  float radius_ = 0;              // spawn inside this circle
  float spinSpeed_ = 0;           // degrees per second
  Sprite sprite_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;

  // The renderer's bookkeeping (see SpriteRenderer).
  int registrySlot_ = -1;
  uint64_t drawSequence_ = 0;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345};
  bool playing_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
};

}  // namespace dw
