/*
 * Builds a cell for each page, lists the pages' scroll positions and moves the view between them.
 * InitPage does the setup and must come first, since it fills rect and posList. Page requests,
 * clicked dots and finished drags then all go through TurnTo, which sets the goal, notes the page
 * and updates the dots. Unless the jump is instant, OnUpdate glides to the goal over the next
 * frames.
 */
#include "ui/controls/ui_page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/widgets/scroll_view.h"
#include "ui/controls/ui_base_tab.h"

// The index is -1 until a page is set. This stores 0 in its place, so a later SetPageIndex(0)
// counts as no change.
int UIPageView::page() { return currentPageIndex = std::max(currentPageIndex, 0); }

void UIPageView::OnStart() {
  if (!manualInit) InitPage(0, 0);
}

void UIPageView::InitPage(int page, int pageMax) {
  if (pageMax != 0) cellTemplateFillCount = pageMax;
  const int count = cellTemplateFillCount = std::max(cellTemplateFillCount, 0);
  rect = object().Need<ScrollView>();
  content->sizeDelta = object().Size() * Vec2(count, 1);
  FillPages();

  posList.clear();
  for (int i = 0; i < count; ++i) {
    // Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single page divides by 1 instead of 0 and lies
    // at 0.
    posList.push_back(static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1)));
  }

  if (mPageHandle) {
    mPageHandle->Init(0, count);
    // InitPage may run again, and the same dots must not be listened to twice.
    if (heardDots_ != mPageHandle) {
      heardDots_ = mPageHandle;
      mPageHandle->onTabChange.Add(*this, [this](int index) { OnPageValueChange(index); });
    }
  }
  _isInitFinished = true;
  TurnTo(page, true);
}

void UIPageView::FillPages() {
  while (content->ChildCount() < cellTemplateFillCount) cellTemplate->Clone(*content);
  const float width = object().Size().x;
  for (Object* cell : content->Children()) {
    const int index = cell->SiblingIndex();
    if (index >= cellTemplateFillCount) {
      cell->DestroyNow();
      continue;
    }
    Vec3 place = cell->LocalPosition();
    // A width of 1000 puts the cells at 500, 1500, 2500 and so on.
    place.x = width * (static_cast<float>(index) + 0.5f);
    cell->SetLocalPosition(place);
  }
}

void UIPageView::PageTo(int index, bool noEffect) { Start(_PageTo(index, noEffect)); }

Routine UIPageView::_PageTo(int index, bool noEffect) {
  while (!_isInitFinished) co_await NextFrame();
  TurnTo(index, noEffect);
}

void UIPageView::TurnTo(int index, bool noEffect) {
  if (index < 0 || index >= PageCount()) return;
  targethorizontal = posList[index];
  startTime = 0;
  isDrag = false;
  // OnUpdate rests while this is set, so no glide follows an instant jump.
  stopMove = noEffect;
  if (noEffect) ScrollTo(targethorizontal);
  SetPageIndex(index);
  // Passes currentPageIndex rather than index, since the callback in SetPageIndex may have turned
  // to another page.
  if (mPageHandle) mPageHandle->_OnButtonDown(currentPageIndex);
}

void UIPageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  // A copy, since the callback may replace itself.
  if (const auto announce = OnPageChanged) announce(index);
}

void UIPageView::OnBeginDrag(const PointerEvent&) {
  if (!_isInitFinished) return;
  isDrag = true;
  startDragHorizontal = Scrolled();
}

void UIPageView::OnEndDrag(const PointerEvent&) {
  isDrag = false;
  // Without pages, PageAfterDrag would clamp between 0 and -1, which std::clamp does not allow.
  if (PageCount() > 0) TurnTo(PageAfterDrag(), false);
}

int UIPageView::PageAfterDrag() const {
  const float position = Scrolled();
  const float travel = position - startDragHorizontal;
  const float pagesTravelled = std::abs(travel) * static_cast<float>(PageCount());
  // With five pages and a sensitivity of 0.15, a travel of 0.05 gives 0.25 and is a flick: from
  // 0.25 to 0.3 the nearest page is 1, and the flick makes it 2. A travel of 0.11 gives 0.55, and
  // the nearest page decides alone.
  const bool isFlick = pagesTravelled > sensitivity && pagesTravelled < 0.5f;

  const auto nearest = std::ranges::min_element(
      posList, {}, [position](float place) { return std::abs(place - position); });
  int index = static_cast<int>(nearest - posList.begin());
  if (isFlick) index += travel > 0 ? 1 : -1;
  // A flick outwards from the first or last page would otherwise leave the list.
  return std::clamp(index, 0, PageCount() - 1);
}

void UIPageView::OnUpdate() {
  if (isDrag || stopMove) return;
  startTime += FrameTime();
  const float share = startTime * smooting;
  // Each frame starts from the present position, so the steps add up to an easing glide. At a
  // share of 1 it lands exactly on the goal, after 0.25 seconds when smooting is 4.
  ScrollTo(std::lerp(Scrolled(), targethorizontal, std::clamp(share, 0.0f, 1.0f)));
  stopMove = share >= 1;
}

float UIPageView::Scrolled() const { return rect->NormalizedPosition().x; }

void UIPageView::ScrollTo(float position) {
  rect->SetNormalizedPosition({position, rect->NormalizedPosition().y});
}
