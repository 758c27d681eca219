#include "app/launch.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"

namespace {

void AddPicture(Object& parent, const char* sprite, float y) {
  Object& object = parent.AddChild(sprite);
  object.anchoredPosition.y = y;
  Image& image = object.Add<Image>();
  image.sprite = Sprite::Load(sprite);
  image.SetNativeSize();
}

void BuildTitleScene() {
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  AddPicture(canvas, "world/loading", 0);
  AddPicture(canvas, "world/title", 560);
}

}  // namespace

void Launch(const LaunchOptions& options) {
  simulator::Install(options.answers);
  for (const auto& [key, value] : options.service) simulator::Set(key, value);

  scenes::Register("Title", BuildTitleScene);
  scenes::Load("Title");
}
