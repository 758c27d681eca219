// Small steps that many cash windows take alike.
#pragma once

class Object;

// The windows open one another in any order, so each comes to the front as it pops in.
void PopInFront(Object& window);

// Shows the object and fades it in as a group, so that a caption fades with its button.
void FadeIn(Object& target, float seconds);

// Leaves exactly the first `count` children of `parent` showing. Any that are missing are cloned
// from `original`, and named after it and their place.
void ShowCopies(const Object& original, Object& parent, int count);
