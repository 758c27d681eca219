/*
 * Makes particle effects and endless small motions for the theme's widgets. Each particle effect
 * starts as a centred system from one shared helper and then sets its own numbers; the bursts emit
 * within a tenth of a second, while the looping ones set a rate and start when enabled. The
 * motions, the turning rays and spinner among them, become a looping animation state built from a
 * list of keys.
 */
#include "scenes/theme/effects.h"

#include "engine/motion/animator.h"

namespace theme {
namespace {

using Property = AnimationTrack::Property;

Node<ParticleSystem> Swarm(const Box& parent, std::string name, std::string_view sprite) {
  const auto swarm = As<ParticleSystem>(parent.Group(std::move(name)).At(0, 0));
  swarm->sprite = Sprite::Load(sprite);
  return swarm;
}

// The last key's time becomes the length of the loop, so the list must not be empty and must be in
// order of time. The first and last keys should show the same pose, or the box jumps at each
// restart.
void Repeat(const Box& box, Property property, std::vector<AnimationTrack::Key> keys) {
  AnimationState& state = box.Add<Animator>().states.emplace_back();
  // Read here because the keys are moved into the track below.
  state.duration = keys.back().time;
  state.loops = true;
  state.tracks.push_back({box.object(), property, std::move(keys)});
}

// A full turn ends in the pose it began with, and the linear ease keeps the speed even across the
// restart.
void Spin(const Box& box, float secondsPerTurn) {
  Repeat(box, Property::kAngle, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}});
}

}  // namespace

Node<ParticleSystem> StarBurst(const Box& parent, float radius) {
  const auto stars = Swarm(parent, "stars", "fx/star");
  stars->burst = 18;
  stars->duration = 0.1f;
  stars->lifetime = {0.45f, 0.75f};
  // Speeds and sizes scale with the radius: at 160 the stars leave at 400 to 800 and are 25.6 to
  // 54.4 large.
  stars->speed = {radius * 2.5f, radius * 5};
  stars->drag = 4;
  stars->size = {radius * 0.16f, radius * 0.34f};
  stars->spin = {-240, 240};
  stars->endScale = 0.3f;
  stars->colors = {kGold, kWhite, Color::Hex(0xFF9F1C)};

  // The ring is a child of the stars, so the one returned node holds the whole effect.
  const auto ring = Swarm(stars, "ring", "fx/ring");
  ring->burst = 1;
  ring->duration = 0.1f;
  ring->lifetime = {0.35f};
  ring->speed = {0};
  ring->size = {radius * 0.5f};
  ring->endScale = 4;
  ring->fadeOut = 0.8f;
  return stars;
}

Node<ParticleSystem> CoinBurst(const Box& parent, std::string_view sprite, float radius) {
  const auto coins = Swarm(parent, "coins", sprite);
  coins->burst = 10;
  coins->duration = 0.1f;
  coins->lifetime = {0.6f, 0.85f};
  // A fan of 55 degrees to either side of 90, which is straight up.
  coins->direction = {35, 145};
  coins->speed = {radius * 1.8f, radius * 3.4f};
  coins->gravity = radius * 8;
  coins->size = {radius * 0.18f, radius * 0.28f};
  coins->spin = {-300, 300};
  return coins;
}

Node<ParticleSystem> Confetti(const Box& parent) {
  const auto paper = Swarm(parent, "confetti", "fx/confetti");
  paper->burst = 70;
  paper->duration = 0.1f;
  paper->lifetime = {1.2f, 2};
  paper->speed = {500, 1600};
  paper->drag = 2.6f;
  paper->gravity = 700;
  paper->size = {28, 52};
  paper->angle = {0, 360};
  paper->spin = {-420, 420};
  paper->colors = {kGold, kRed, kGreen, kWhite, Color::Hex(0x4FD6E8), Color::Hex(0xFF7AC8)};
  return paper;
}

Node<ParticleSystem> Splash(const Box& parent) {
  const auto drops = Swarm(parent, "splash", "fx/drop");
  drops->burst = 12;
  drops->duration = 0.1f;
  drops->lifetime = {0.4f, 0.7f};
  drops->area = {60, 10};
  drops->direction = {50, 130};
  drops->speed = {260, 520};
  drops->gravity = 1400;
  drops->size = {16, 32};
  drops->colors = {kWhite, Color::Hex(0xC8F4FF)};

  const auto crown = Swarm(drops, "crown", "fx/splash");
  crown->burst = 1;
  crown->duration = 0.1f;
  crown->lifetime = {0.45f};
  crown->direction = {90};
  crown->speed = {70};
  crown->size = {110};
  crown->endScale = 1.8f;
  crown->fadeOut = 0.6f;
  return drops;
}

Node<ParticleSystem> Twinkle(const Box& parent, Vec2 area) {
  const auto stars = Swarm(parent, "twinkle", "fx/spark");
  stars->playsOnEnable = stars->loops = true;
  stars->rate = 5;
  stars->area = area;
  stars->lifetime = {0.7f, 1.2f};
  stars->speed = {0, 12};
  stars->size = {24, 56};
  stars->fadeIn = stars->fadeOut = 0.5f;
  stars->colors = {kWhite, Color::Hex(0xFFE98A)};
  return stars;
}

Node<ParticleSystem> Bubbles(const Box& parent, float width, float height) {
  const auto bubbles = Swarm(parent, "bubbles", "fx/bubble");
  bubbles->playsOnEnable = bubbles->loops = true;
  bubbles->rate = 3;
  bubbles->area = {width, 40};
  bubbles->direction = {84, 96};
  bubbles->speed = {90, 170};
  // Taller areas get longer lives: a height of 780 gives 3 to 5.2 seconds.
  bubbles->lifetime = {height / 260, height / 150};
  bubbles->size = {16, 46};
  bubbles->endScale = 1.3f;
  bubbles->fadeIn = 0.1f;
  return bubbles;
}

Node<Image> Rays(const Box& parent, float diameter) {
  const auto rays = parent.Picture("ui/rays", Vec2(diameter)).Named("rays").At(0, 0);
  Spin(rays, 18);
  return rays;
}

Node<Image> Spinner(const Box& parent) {
  const auto spinner = parent.Picture("ui/spinner").Named("spinner");
  Spin(spinner, 1.2f);
  return spinner;
}

void Breathe(const Box& box, float amount) {
  Repeat(box, Property::kScale, {{0, 1}, {0.6f, 1 + amount}, {1.2f, 1}});
}

void Sway(const Box& box, float degrees) {
  // It starts and ends at the same side, so the loop of 2.6 seconds has no jump: 5 degrees swings
  // from -5 to 5 and back.
  Repeat(box, Property::kAngle, {{0, -degrees}, {1.3f, degrees}, {2.6f, -degrees}});
}

}  // namespace theme
