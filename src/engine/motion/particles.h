// Swarms of small sprites, which live in their object's own space.
#pragma once

#include "engine/core/event.h"
#include "engine/draw/graphic.h"

// Each particle draws its own value from between the two.
struct Spread {
  float min = 0, max = min;
};

class ParticleSystem : public Graphic {
 public:
  ParticleSystem() { takesTouches = false; }

  Sprite sprite;
  bool playsOnEnable = false;
  bool loops = false;
  bool emits = true;
  float duration = 1;
  int burst = 0;   // At the start of each loop.
  float rate = 0;  // A second.

  Spread lifetime{1};
  bool lifetimeFollowsCurve = false;  // Runs from min to max over the duration instead.
  Vec2 area{0};                       // The box in which they are born.
  Spread direction{0, 360};           // Degrees counter-clockwise from the right.
  Spread speed{100};
  Spread size{32};  // Width.
  Spread angle{0};
  Spread spin{0};             // Degrees a second.
  std::vector<Color> colors;  // One of them each; white when there are none.
  float gravity = 0;          // Downwards.
  float drag = 0;             // How fast the speed dies away, per second.
  float endScale = 1;
  float fadeIn = 0, fadeOut = 0.4f;  // As shares of the lifetime.

  // When it has stopped emitting and the last particle, its children's too, has gone.
  Event<> onStopped;

  // These take the systems below this one with them. Play starts over; Stop lets the living live
  // on. Deactivating stops and clears.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;
  int ParticleCount() const;

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  // As it was born; all else follows from its age.
  struct Particle {
    double birth;
    float lifetime;
    Vec2 origin, velocity;
    float size, angle, spin;
    Color color;
  };
  // Times count from Play.
  struct Run {
    bool isEmitting = false;
    bool owesStop = false;
    double time = 0, nextBurst = 0, nextBirth = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  void StartOver();
  void Emit();
  void Spawn(double birth);
  float LoopLength() const;
  bool IsBusy() const { return run_.isEmitting || !particles_.empty(); }
  bool HasLivedOut(const Particle& p) const { return run_.time - p.birth >= p.lifetime; }

  Transient<Run> run_;
  Transient<std::vector<Particle>> particles_;
};
