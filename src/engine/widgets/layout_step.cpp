/*
 * Gathers the components that take part in layout and runs them once per UpdateAll. Newcomers wait
 * in `arriving` until the next call, so the list being walked does not change. Sorting by depth
 * lets one list serve both passes, backwards for Measure and forwards for Arrange.
 */
#include "engine/widgets/layout_step.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/object.h"

namespace {

struct Member {
  Handle<Component> component;
  LayoutStep* step;
  int depth = 0;
};

struct Members {
  std::vector<Member> joined;
  // Apart from the others, because a step may enable a component.
  std::vector<Member> arriving;
};

int DepthOf(const Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

void Run(const std::vector<Member>& outerFirst) {
  for (const Member& member : outerFirst | std::views::reverse) {
    // Checked again at each step, as an earlier one may have destroyed the component.
    if (member.component) AtBoundary([&] { member.step->Measure(); });
  }
  for (const Member& member : outerFirst) {
    if (member.component) AtBoundary([&] { member.step->Arrange(); });
  }
}

}  // namespace

void LayoutStep::JoinLayout(Component& self) { Global<Members>().arriving.push_back({self, this}); }

void layout::UpdateAll() {
  auto& [joined, arriving] = Global<Members>();
  for (const Member& member : arriving) {
    // A component switched off and on again between two updates arrives while still listed, and
    // must not run twice.
    if (!std::ranges::count(joined, member.component, &Member::component)) joined.push_back(member);
  }
  arriving.clear();
  std::erase_if(joined, [](const Member& m) { return !m.component || !m.component->IsLive(); });

  // Measured afresh, because objects may have moved to another parent.
  for (Member& member : joined) member.depth = DepthOf(member.component->object());
  if (!std::ranges::is_sorted(joined, {}, &Member::depth)) {
    std::ranges::stable_sort(joined, {}, &Member::depth);
  }
  Run(joined);
}
