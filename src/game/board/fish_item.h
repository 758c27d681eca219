// The view of one cell. A swimming fish carries one too, for its cell's index and its level, and so
// does an entry of the fish map, for its icon and its label.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "game/board/board_rules.h"

class Button;
class ParticleSystem;
class Text;
class UISwitchChild;

class fishItem : public Component {
 public:
  // Where the icon lies in its cell.
  static constexpr Vec3 kIconRest{0, 27.6f, 0};

  int index = 0;
  int level = kEmptyCell;  // For a pond cell, that of its fish in the pond.

  Handle<Image> icon;
  Handle<Text> levelNumTex;
  Handle<Object> levelBadge;  // A cell's label lies on it.
  Handle<Object> mask;        // Covers the cell while its fish is in the pond.
  Handle<Object> lightOBJ;    // Shown while a fish that would merge with this one is dragged.
  Handle<UISwitchChild> btnSwitch;
  Handle<Button> backBtn, outBtn;
  Handle<ParticleSystem> partical, buyPartical, clickPartical;

  board::Seen Seen() const { return {index, level}; }

  // The looks of a cell. Each also decides whether it can be dragged and dropped on.
  void ShowEmpty();
  void ShowGift();
  void ShowFish(int fishLevel);
  void ShowPondFish(int fishLevel);

  // A busy cell's icon is on its way into a merge. It takes part in no move and is not redrawn.
  bool IsBusy() const { return isBusy_; }
  void SetBusy(bool busy);

  void PutIconBack();
  Tween& ScaleIcon(float scale);
  void Bounce();
  // The drop area makes everything on the cell deaf when it is created, the two buttons too.
  void LetButtonsTakeTouches();

 private:
  enum class Face { kEmpty, kGift, kFish, kPond };

  void Show(Face face, int newLevel);
  void SetBobbing(bool bobs);
  void BringLabelsForward();

  Face face_ = Face::kEmpty;
  bool isBusy_ = false;
  Transient<Tween> scaling_;
};

// The icon and a twin of it slide together from either side, and `onMet` runs as they meet.
void PlayMergeSlide(Object& icon, Action onMet);
