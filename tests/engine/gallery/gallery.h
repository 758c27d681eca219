// One screen that shows every widget and effect of the engine.
#pragma once

class Object;

// On a canvas of 1080 × 1920. The text "status" tells what was last done to a widget.
void BuildGallery(Object& canvas);
