// What the adverts look like. All but the video keep to the bottom of the screen, which the game
// leaves free of buttons.
#pragma once

#include "engine/core/object.h"

class Image;
class Text;

namespace simulator {

struct App;

void BuildBanner(Object& banner);
void BuildNative(Object& native);
void BuildCard(Object& card);
void BuildVideo(Object& video);

// The part of an advert that names an app.
class Poster : public Component {
 public:
  Handle<Image> icon;
  Handle<Text> name;
  // May be empty.
  Handle<Text> slogan;

  void Show(const App& app);
};

// Slides in from the right, stays a moment and leaves by itself.
class CardView : public Component {
 public:
  void Close() { object().SetActive(false); }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float age_ = 0;
};

class VideoView : public Component {
 public:
  Handle<Text> countdown;
  Handle<Image> progress;
  Handle<Object> rays, fish;

  void Play(float seconds, bool isRewarded, Action onSkip);
  void Skip() { onSkip_(); }

 private:
  void OnUpdate() override;
  void Refresh();

  float length_ = 1, age_ = 0;
  int secondsShown_ = 0;
  bool isRewarded_ = true;
  Action onSkip_;
};

}  // namespace simulator
