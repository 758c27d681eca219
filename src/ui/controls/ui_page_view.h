// Turns the horizontal scroll view on its object into pages, which a drag or a flick turns.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/input/pointer.h"

class ScrollView;
class UIPageHandle;

class UIPageView : public PointerHandler {
 public:
  UIPageView() : PointerHandler(kDrag) {}

  // The scroll view's content, with its pivot on its left edge.
  Handle<Object> content;
  Handle<Object> cellTemplate;
  int cellTemplateFillCount = 0;
  // Leaves InitPage to the owner.
  bool manualInit = false;
  Handle<UIPageHandle> mPageHandle;  // May be empty.
  float smooting = 4;                // A snap takes one over this many seconds.
  float sensitivity = 0.15f;         // The share of a page from which a drag is a flick.
  std::function<void(int)> OnPageChanged;

  int page();

  // A `pageMax` of 0 makes `cellTemplateFillCount` pages.
  void InitPage(int page, int pageMax);
  // Waits for InitPage. An index outside the pages is ignored.
  void PageTo(int index, bool noEffect = false);
  // Notes and announces the page without going there.
  void SetPageIndex(int index);

  void OnBeginDrag(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent&) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void FillPages();
  Routine _PageTo(int index, bool noEffect);
  void OnPageValueChange(int index) { PageTo(index); }
  void TurnTo(int index, bool noEffect);
  int PageAfterDrag() const;
  int PageCount() const { return static_cast<int>(posList.size()); }
  float Scrolled() const;
  void ScrollTo(float position);

  Handle<ScrollView> rect;
  std::vector<float> posList;  // Each page's normalized position.
  int currentPageIndex = -1;
  float targethorizontal = 0, startDragHorizontal = 0;
  float startTime = 0;  // Since the snap began.
  bool isDrag = false, stopMove = true;
  bool _isInitFinished = false;
  Transient<Handle<UIPageHandle>> heardDots_;
};
