// Emitters that fly copies of their own template in two steps: a spawn, then a move to the target.
#pragma once

#include "ui/fly/fly_emitter.h"
#include "ui/pools/free_copies.h"

// A subclass supplies the move, and may change the copies' scale.
class FlyItemBase : public FlyEmitter {
 public:
  enum class SpawnType { Liner, Explode, Drop };
  using EmitCallback = std::function<void(Object& copy, int index, int count)>;

  // The first child when it is not set.
  Handle<Object> cloneObject;
  // Without it the emitter is destroyed, copies and all, when its first copy lands.
  bool isPool = false;
  int initCacheSize = 5;
  SpawnType spawnType = SpawnType::Liner;
  EmitCallback onParticleEmit;
  std::function<void(Object& copy)> onActEnd;

  // None of these does anything while the emitter is inactive or disabled. A count or a time of 0
  // stands for the emitter's own. From the emitter to `targetObject`.
  void Emit(int count = 0, float seconds = 0);
  // From the start that was used last.
  void Emit(Vec3 endPos, int count = 0, float seconds = 0);
  // Overwrites `emitCount`, `duration` and `onParticleEmit`, with zeros and null too.
  void Emit(Vec3 startPos, Vec3 endPos, int count = 0, float seconds = 0,
            EmitCallback callback = nullptr);

  Object& Get();
  void Put(Handle<Object> obj);

 protected:
  void OnCreate() override;
  virtual Vec3 CopyScale() const { return cloneObject->localScale; }

 private:
  virtual Tween Travel(Object& copy, Vec3 from, Vec3 to, float seconds) const = 0;

  Routine Fly(Flight flight);
  void Launch(Object& copy, Vec3 scale, const Flight& flight, int index);
  void Land(Object& copy, Vec3 scale);

  FreeCopies stack;
};

// For objects in the world.
class FlyItem : public FlyItemBase {
 public:
  enum class MoveType { Liner, JumpTo, JumpToByPath };

  MoveType moveType = MoveType::JumpTo;

 private:
  Tween Travel(Object& copy, Vec3 from, Vec3 to, float seconds) const override;
};

// For elements of the interface. Its jumps arc above or below the straight line.
class UIFlyItem : public FlyItemBase {
 public:
  enum class MoveType { Liner, JumpTo };

  MoveType moveType = MoveType::JumpTo;

 private:
  Tween Travel(Object& copy, Vec3 from, Vec3 to, float seconds) const override;
};
