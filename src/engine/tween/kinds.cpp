// The tweens that go straight from one value to another, and jumps.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/tween/curve.h"

namespace tween {
namespace {

// The two spaces in which an object can be placed and turned.
struct World {
  static Vec3 Position(const Object& object) { return object.Position(); }
  static void Place(Object& object, Vec3 position) { object.SetPosition(position); }
  static Vec3 Angles(const Object& object) { return object.Angles(); }
  static void Aim(Object& object, Vec3 degrees) { object.SetAngles(degrees); }
};

// Has the same four static functions as World, so that the templates below take either one as
// Space and the choice is made at compile time.
struct Local {
  static Vec3 Position(const Object& object) { return object.LocalPosition(); }
  static void Place(Object& object, Vec3 position) { object.SetLocalPosition(position); }
  static Vec3 Angles(const Object& object) { return object.LocalAngles(); }
  static void Aim(Object& object, Vec3 degrees) { object.SetLocalAngles(degrees); }
};

// Holds `field` by reference, so it must live as long as `target`, whose end is what stops the
// writing.
template <class T>
Tween Field(const Tracked& target, T& field, T to, float seconds) {
  // The outer lambda runs once, when the delay is over, and only then is `from` read; the inner
  // one runs at each step. A tween that waits behind another therefore starts from where that one
  // left the value.
  return Play(target, seconds, [&field, to] {
    return [&field, from = field, to](float share) { field = Between(from, to, share); };
  });
}

template <class Space>
Tween MoveIn(Object& object, Vec3 to, float seconds) {
  return Play(object, seconds, [&object, to] {
    return [&object, from = Space::Position(object), to](float share) {
      Space::Place(object, Between(from, to, share));
    };
  });
}

template <class Space>
Tween MoveAlong(Object& object, int axis, float to, float seconds) {
  return Play(object, seconds, [&object, axis, to] {
    return [&object, axis, from = Space::Position(object)[axis], to](float share) {
      // The position is read afresh at each step and one axis replaced, so an X and a Y tween can
      // run on one object together. MoveIn writes all three axes and would override them.
      Vec3 position = Space::Position(object);
      position[axis] = Between(from, to, share);
      Space::Place(object, position);
    };
  });
}

template <class Space>
Tween RotateIn(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return Play(object, seconds, [&object, degrees, turn] {
    const Vec3 from = Space::Angles(object);
    Vec3 to = degrees;
    // Moves the goal to the start plus the difference, because Between knows nothing of full
    // turns. With a start of 350, a goal of 10 and a difference of 20, the goal becomes 370 and
    // the angle climbs by 20 instead of falling by 340. For kBeyond360 the loop does not run, so
    // going from 0 to 720 makes two whole turns.
    for (int axis = 0; axis < 3 && turn == Turn::kShortest; ++axis) {
      to[axis] = from[axis] + AngleBetween(from[axis], degrees[axis]);
    }
    return [&object, from, to](float share) { Space::Aim(object, Between(from, to, share)); };
  });
}

}  // namespace

Tween Move(Object& object, Vec3 to, float seconds) { return MoveIn<World>(object, to, seconds); }

Tween MoveY(Object& object, float to, float seconds) {
  return MoveAlong<World>(object, 1, to, seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
  return MoveIn<Local>(object, to, seconds);
}

Tween LocalMoveX(Object& object, float to, float seconds) {
  return MoveAlong<Local>(object, 0, to, seconds);
}

Tween LocalMoveY(Object& object, float to, float seconds) {
  return MoveAlong<Local>(object, 1, to, seconds);
}

Tween AnchoredMove(Object& object, Vec2 to, float seconds) {
  return Play(object, seconds, [&position = object.anchoredPosition, to] {
    return [&position, from = Vec2(position), to](float share) {
      // Only x and y travel; z is read anew at each step, so a change made to it meanwhile
      // survives.
      position = {Between(from, to, share), position.z};
    };
  });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Field(object, object.localScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return RotateIn<World>(object, degrees, seconds, turn);
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds, Turn turn) {
  return RotateIn<Local>(object, degrees, seconds, turn);
}

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  // At least one arc, so a count of zero or less still jumps once.
  const auto arcs = static_cast<float>(std::max(jumps, 1));
  return Play(object, seconds, [=, &object] {
    return [=, &object, from = object.Position()](float share) {
      // Clamped because eases such as OutBack leave the range from 0 to 1, and a negative
      // remainder would push the object below its line. With two jumps a share of 0.75 gives 1.5
      // arcs, which is 0.5 of the second. A share of 1 gives a remainder of 0, so the jump ends
      // without lift.
      const float inArc = std::fmod(std::clamp(share, 0.0f, 1.0f) * arcs, 1.0f);
      // A parabola that is 0 at both ends of an arc and exactly `height` at its middle, where 4 *
      // 0.5 * 0.5 is 1.
      const Vec3 lift{0, 4 * height * inArc * (1 - inArc), 0};
      object.SetPosition(Between(from, to, share) + lift);
    };
  });
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return Field(group, group.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return Play(graphic, seconds, [&color = graphic.color, to] {
    // Assigns the whole colour, alpha included, so a Fade running on the same graphic competes
    // with it, and the later write in a frame wins.
    return [&color, from = color, to](float share) { color = Mix(from, to, share); };
  });
}

Tween Fill(Image& image, float amount, float seconds) {
  return Field(image, image.fillAmount, amount, seconds);
}

Tween Value(const Tracked& owner, float& value, float to, float seconds) {
  return Field(owner, value, to, seconds);
}

Tween Value(const Tracked& owner, std::function<float()> get, std::function<void(float)> set,
            float to, float seconds) {
  return Play(owner, seconds, [get = std::move(get), set = std::move(set), to] {
    // `set` is the copy held by the outer lambda, which the Curve keeps beside this one for as
    // long as it exists, so the reference stays good. An exception from `get` or `set` is reported
    // and kills the tween.
    return [&set, from = get(), to](float share) { set(Between(from, to, share)); };
  });
}

}  // namespace tween
