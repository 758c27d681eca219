// The theme's sparkle. The bursts wait to be played; the rest run by themselves.
#pragma once

#include "engine/motion/particles.h"
#include "scenes/theme/box.h"

namespace theme {

Node<ParticleSystem> StarBurst(const Box& parent, float radius = 160);
Node<ParticleSystem> CoinBurst(const Box& parent, std::string_view sprite = "ui/coin",
                               float radius = 200);
Node<ParticleSystem> Confetti(const Box& parent);
Node<ParticleSystem> Splash(const Box& parent);

// Stars that come and go within the area.
Node<ParticleSystem> Twinkle(const Box& parent, Vec2 area);
// Bubbles that rise from a line of that width.
Node<ParticleSystem> Bubbles(const Box& parent, float width, float height);
Node<Image> Rays(const Box& parent, float diameter);
Node<Image> Spinner(const Box& parent);

// Draws the eye to something by letting it swell and shrink.
void Breathe(const Box& box, float amount = 0.04f);
// Lets it swing about its pivot, that far to either side.
void Sway(const Box& box, float degrees);

}  // namespace theme
