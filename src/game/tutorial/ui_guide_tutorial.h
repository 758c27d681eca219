// The first run's lesson: merge two fish, send the new one to the pond. It brings cells of its own,
// which lie over the board's, and only the pond step changes the saved board.
#pragma once

#include "engine/core/component.h"

class fishItem;
class Image;
class UIPopAnimate;
class UISwitchChild;

class UIGuideTutorial : public Component {
 public:
  enum Page { kWelcomePage, kMergePage, kPondPage, kSwimmingPage, kLastPage };

  Handle<UIPopAnimate> pop, step4pop;
  Handle<UISwitchChild> grid;  // Its index is the page.
  Handle<Object> noticeBg, btnNext;

  Handle<Object> step0Item1;
  int num = 0;  // Taps on the welcome page's button.

  // The merge page: a hand that goes from `pos1` to `pos2`, from the one fish to the other.
  Handle<fishItem> guideFish, guideTarget;
  Handle<Image> finger1;
  Handle<Object> pos1, pos2, iconItem;

  // The fish that the player is given, and its cell once it is in the pond.
  Handle<fishItem> fish, fish2;
  Handle<Object> finger3;

  void Init();
  void DoGuideAni(int step);
  void OnDragEnd(fishItem& item, fishItem& target);

  void ClickStep0Btn();
  void ClickOutBtn();
  void ClickBackBtn();
  void OnClickNext();
  void ClickCompleteBtn();

 private:
  void OnEnable() override;

  void SetUpMergePage();
  Routine PointTheWay();
  Routine OfferThePond();
  Routine WatchItSwim();
  void WelcomePlayer();

  Task hand_;
};
