/*
 * Keeps handles to free copies on a stack; Store deactivates and pushes, Take pops or clones and
 * resets the copy.
 */
#include "ui/pools/free_copies.h"

#include <algorithm>

Object& FreeCopies::Take(const Object& original, Object& holder) {
  // Must precede the test for an empty stack, or the handle taken from its back could be empty.
  std::erase(stack_, Handle<Object>());  // Those that somebody destroyed while they were free.
  if (stack_.empty()) stack_.emplace_back(original.Clone(holder));
  Object& copy = *stack_.back();
  stack_.pop_back();
  copy.SetParent(holder);
  copy.localScale = original.localScale;
  copy.SetRotation(original.Rotation());
  copy.SetPosition(original.Position());
  copy.SetActive(true);
  return copy;
}

void FreeCopies::Store(Object& copy, Object& holder) {
  copy.SetActive(false);
  copy.SetParent(holder);
  if (std::ranges::find(stack_, &copy, &Handle<Object>::get) == stack_.end()) {
    stack_.emplace_back(copy);
  }
}

int FreeCopies::Count() const {
  // Handles of destroyed copies stay until the next Take, so only the set ones count.
  return static_cast<int>(std::ranges::count_if(stack_, &Handle<Object>::get));
}

Object& FirstChildAsTemplate(const Object& holder) {
  Object& first = holder.Child(0);
  first.SetActive(false);
  return first;
}
