// The free copies of one template: inactive children of a holder, reused last in, first out.
#pragma once

#include <vector>

#include "engine/core/object.h"

class FreeCopies {
 public:
  // A free copy, or else a new one: active, under `holder` and standing where `original` stands.
  Object& Take(const Object& original, Object& holder);
  // A copy that is stored twice is kept once.
  void Store(Object& copy, Object& holder);

  int Count() const;

 private:
  std::vector<Handle<Object>> stack_;
};

// For a pool whose template is not set: deactivates the holder's first child and returns it.
Object& FirstChildAsTemplate(const Object& holder);
