/*
 * Runs bursts of template copies. The Emit overloads end in the one that takes a target, which
 * starts the Fly routine; Fly takes out a copy at a time, places it at the start and, after a gap,
 * hands it to Launch. Launch chains the spawn tween and the subclass's Travel, and Land gives the
 * copy back through Put. A burst under way keeps its own Flight, while spawnType, emitTime and the
 * callbacks are read from the emitter as it goes.
 */
#include "ui/fly/fly_item.h"

#include "engine/draw/camera.h"
#include "engine/platform/random.h"
#include "ui/pools/bhv_easy_pool.h"

namespace {

constexpr float kDropHeight = 300;
constexpr float kLowestWorldJump = 1, kHighestWorldJump = 2.5f;
constexpr float kPathRiseAboveCamera = 2;
constexpr int kHighestInterfaceJump = 300;

}  // namespace

void FlyItemBase::OnCreate() {
  if (!cloneObject) cloneObject = FirstChildAsTemplate(object());
  // With initCacheSize at 5, a sixth child that is already there skips the filling.
  if (!isPool || object().ChildCount() > initCacheSize) return;
  for (int i = 0; i < initCacheSize; ++i) {
    Object& copy = cloneObject->Clone(object());
    copy.name = cloneObject->name;
    stack.Store(copy, object());
  }
}

Object& FlyItemBase::Get() {
  Object& copy = stack.Take(*cloneObject, object());
  copy.name = cloneObject->name;
  // Set before the hook and onParticleEmit run, so a scale that either of them writes is the one
  // Fly picks up for the spawn.
  copy.localScale = CopyScale();
  if (auto* hook = copy.Get<BhvEasyPool::IPoolRecycle>()) hook->OnRecycleGet();
  return copy;
}

void FlyItemBase::Put(Handle<Object> obj) {
  if (!obj) return;
  if (isPool) {
    stack.Store(*obj, object());
  } else {
    object().DestroyNow();  // At once, so that no second copy lands in the same frame.
  }
}

void FlyItemBase::Emit(int count, float seconds) {
  AimAtDefaultTarget();
  Emit(targetPosition, count, seconds);
}

void FlyItemBase::Emit(Vec3 endPos, int count, float seconds) {
  if (!IsLive()) return;
  // Plan gets no target as an argument, so the field has to be written first.
  targetPosition = endPos;
  Start(Fly(Plan(count, seconds)));
}

void FlyItemBase::Emit(Vec3 startPos, Vec3 endPos, int count, float seconds,
                       EmitCallback callback) {
  // Checked before the fields are written, so that an ignored call leaves the old callback, start,
  // count and duration in place.
  if (!IsLive()) return;
  onParticleEmit = std::move(callback);
  startPosition = startPos;
  emitCount = count;
  duration = seconds;
  Emit(endPos, count, seconds);
}

Routine FlyItemBase::Fly(Flight flight) {
  for (int i = 0; i < flight.count; ++i) {
    Object& copy = Get();
    copy.SetPosition(flight.start);
    // Calls a local copy of the callback, which stays alive even if the callback assigns
    // onParticleEmit.
    if (const EmitCallback callback = onParticleEmit) callback(copy, i, flight.count);
    // At scale zero the copy stays invisible during the gap; its real scale travels on to Launch
    // and Land.
    const Vec3 scale = std::exchange(copy.localScale, Vec3(0));
    copy.MoveToFront();
    // The flight is captured by value because the gap may outlast this routine and its parameter.
    AfterGap(copy, [this, &copy, scale, flight, i] { Launch(copy, scale, flight, i); });
    if (emitTime > 0) co_await Seconds(emitTime);
  }
}

void FlyItemBase::Launch(Object& copy, Vec3 scale, const Flight& flight, int index) {
  const float radius = RandomRadius();
  const float popTime = RandomPopTime();
  Vec3 spawn = flight.start;
  Sequence path(copy);
  switch (spawnType) {
    case SpawnType::Liner:
      // There is no spawn tween here to grow the copy, so the scale comes back at once.
      copy.localScale = scale;
      break;
    case SpawnType::Explode:
      spawn += flight.Offset(index, radius);
      path.Append(tween::Move(copy, spawn, popTime)).Join(PopUp(copy, scale, popTime));
      break;
    case SpawnType::Drop:
      spawn += flight.Offset(index, radius, kFullCircle / 4);
      path.Append(tween::Jump(copy, spawn, kDropHeight, 1, popTime).With(Ease::OutBounce))
          .Join(PopUp(copy, Vec3(1), popTime));
      break;
  }
  FlyAndShrink(copy, path, Travel(copy, spawn, flight.target, flight.seconds), flight,
               [this, &copy, scale] { Land(copy, scale); });
}

void FlyItemBase::Land(Object& copy, Vec3 scale) {
  // Runs while the copy is still out of the pool. Put has to come last, since without a pool it
  // destroys the emitter and no member may be touched afterwards.
  if (const std::function<void(Object&)> callback = onActEnd) callback(copy);
  copy.localScale = scale;
  Put(copy);
}

Tween FlyItem::Travel(Object& copy, Vec3 from, Vec3 to, float seconds) const {
  Random& random = Random::Shared();
  if (moveType == MoveType::Liner) return tween::Move(copy, to, seconds);
  if (moveType == MoveType::JumpTo) {
    return tween::Jump(copy, to, random.Range(kLowestWorldJump, kHighestWorldJump), 1, seconds);
  }
  const Camera* camera = Camera::Main();
  const float eyeLevel = camera ? camera->object().Position().y : 0;
  // The path bends halfway across, up to 2 above the camera's height. From x 2 to x 6 with the
  // camera at y 5, the crest is at x 4 and y 5 to 7.
  const Vec3 crest{(from.x + to.x) / 2, eyeLevel + random.Range(0.0f, kPathRiseAboveCamera), 0};
  return tween::Path(copy, {.points = {crest, to}}, seconds);
}

Tween UIFlyItem::Travel(Object& copy, Vec3, Vec3 to, float seconds) const {
  if (moveType == MoveType::Liner) return tween::Move(copy, to, seconds);
  // The whole-number range leaves out its upper end, so heights run from -300 to 299.
  const int height = Random::Shared().Range(-kHighestInterfaceJump, kHighestInterfaceJump);
  return tween::Jump(copy, to, static_cast<float>(height), 1, seconds);
}
