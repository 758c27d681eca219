/*
 * Builds a hidden toast that grows with its text, and a fixed-size sign with a spinner for
 * waiting.
 */
#include "scenes/theme/notices.h"

#include "engine/draw/canvas.h"
#include "engine/widgets/layout.h"
#include "scenes/theme/effects.h"

namespace theme {

Node<Text> Toast(const Box& parent) {
  const auto toast = As<Image>(parent.Row().Named("toast").Hidden());
  toast->sprite = Sprite::Load("ui/toast");
  toast.object().Need<LineLayout>().padding = {52, 28, 52, 28};
  // Touches pass through to what lies under the toast.
  toast.Add<CanvasGroup>().takesTouches = false;

  const auto words = toast.Label("", {42, kWhite});
  words->wraps = true;
  // Short words keep the toast narrow; longer ones wrap at 880.
  words.object().Need<SizeFitter>().maxWidth = 880;
  return words;
}

void WaitSign(const Box& parent, std::string words) {
  const Box sign = parent.Picture("ui/toast", {440, 320});
  Spinner(sign).Top(120);
  sign.Label(std::move(words), {38, kWhite}, {400, 60}).Bottom(66);
}

}  // namespace theme
