// Flip-book animations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/draw/sprite.h"

class BhvSpriteIndex;

// Plays one of several named animations on the image on the same object. One that does not loop
// ends by hiding the object.
class UIFrameAnimate : public Component {
 public:
  struct AniData {
    std::string name;
    std::vector<Sprite> sprites;
    float speed = 1;  // Seconds to a frame.
    bool loop = true;
  };

  std::vector<AniData> aniDataList;
  std::optional<AniData> curAniData;

  // -1 until one is written.
  int aniIndex() const { return _aniIndex; }
  void set_aniIndex(int index);
  const std::string& aniName() const { return _aniName; }
  void set_aniName(const std::string& name);

  // The frame counter runs on from one animation to the next.
  void SetAnimation(int index);
  void SetAnimation(const std::string& name) { set_aniName(name); }
  void UpdateFrame();

 private:
  void OnUpdate() override;

  float timer = 0;
  int curFrameIndex = 0;
  int _aniIndex = -1;
  std::string _aniName;
};

// Plays frames on the image on the same object, and hides the object on showing the last.
class UISpriteAnimation : public Component {
 public:
  int mCurFrame = 0;
  float mDelta = 0;
  float FPS = 5;
  std::vector<Sprite> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

  void Play();
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  // Raises an error when there is no such frame.
  void SetSprite(int idx);

 private:
  void OnStart() override;
  void OnUpdate() override;
};

// Counts `index` up, one to each `timerUnit`.
class FrameStepper : public Component {
 public:
  float timer = 0;
  float timerUnit = 0.2f;
  int index = 0;

 private:
  virtual void ShowStep() = 0;

  void OnUpdate() override;
};

// Alternates between the first two sprites of the UIFrameIndex on the same object.
class DoFrameAni : public FrameStepper {
 private:
  void ShowStep() override;
};

// Cycles through the first `spriteCount` sprites; with 0 it plays all once and stays on the last.
class framSprite : public FrameStepper {
 public:
  Handle<BhvSpriteIndex> spriteIndex;
  int spriteCount = 0;

 private:
  void ShowStep() override;
};
