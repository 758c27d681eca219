/*
 * Builds the object trees of the four adverts and animates the card and the video. The builders
 * place the parts and leave handles to them in Poster and VideoView. Poster::Show later fills in
 * an app, and VideoView::Play starts the countdown, so both rely on the builder having set those
 * handles. The card times itself and closes itself, whereas the video view only draws its progress
 * and passes a skip on.
 */
#include "simulator/adverts/views.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "simulator/ledger/rules.h"

namespace simulator {
namespace {

constexpr const char* kNotice = "模拟广告 · 不涉及真实现金";

constexpr float kBannerHeight = 158;
constexpr float kNativeHeight = 320;
constexpr Vec2 kCardSize{460, 142};
constexpr float kCardMargin = 8;
constexpr float kCardSeconds = 3;
constexpr float kCardSlideSeconds = 0.25f;

constexpr Color kNavy = Color::Hex(0x0B3A6B);
constexpr Color kPale = Color::Hex(0xBFE6F7);
constexpr Color kGold = Color::Hex(0xFFD24A);
constexpr Color kBrown = Color::Hex(0x7A4420);

constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The point `anchor` of a rectangle lies `offset` away from the same point of its parent.
struct Place {
  Vec2 anchor, offset, size;
};

Object& Put(Object& object, const Place& place) {
  // Anchors and pivot share one point, so the size is absolute and the offset runs from that
  // point: kRight with {-28, -3} ends 28 units short of the parent's right edge, 3 below its
  // middle.
  object.anchorMin = object.anchorMax = object.pivot = place.anchor;
  object.anchoredPosition = Vec3(place.offset, 0);
  object.sizeDelta = place.size;
  return object;
}

Image& Paint(Object& object, std::string_view sprite, bool takesTouches = false) {
  Image& image = object.Add<Image>();
  // An empty name loads nothing and leaves the image without a sprite from here.
  if (!sprite.empty()) image.sprite = Sprite::Load(sprite);
  image.takesTouches = takesTouches;
  return image;
}

Image& Picture(Object& parent, const char* name, std::string_view sprite, const Place& place) {
  return Paint(Put(parent.AddChild(name), place), sprite);
}

// Aligned to the side of its parent that it is anchored to.
Text& Label(Object& parent, const char* name, float size, Color color, const Place& place) {
  Text& label = Put(parent.AddChild(name), place).Add<Text>();
  label.fontSize = size;
  label.color = color;
  label.wraps = false;
  // Exact comparison works because the anchors used here are the literals 0, 0.5 and 1.
  label.align = place.anchor.x == 0   ? Align::kLeft
                : place.anchor.x == 1 ? Align::kRight
                                      : Align::kCenter;
  return label;
}

Text& Outlined(Text& label, float width) {
  Outline& outline = label.object().Add<Outline>();
  outline.color = kNavy;
  outline.width = width;
  return label;
}

// A dark capsule with a line of text in it.
Text& Capsule(Object& parent, const char* name, float size, const Place& place) {
  Object& capsule = Picture(parent, name, "ui/pill", place).object();
  // Returns the text, not the capsule around it; a caller that needs the capsule goes through the
  // text's parent.
  return Label(capsule, "label", size, kWhite, {kCenter, {0, 0}, place.size});
}

Button& MakeButton(Object& object) {
  // Picture paints with touches off, so they are switched on here for the button to receive them.
  object.Need<Image>().takesTouches = true;
  return object.Add<Button>();
}

Poster& Strip(Object& strip, float height) {
  Put(strip, {kBottom, {0, 0}, {0, height}});
  // Put has anchored the strip to one point with width 0. Spreading the anchors over the parent's
  // whole width makes that 0 mean "as wide as the parent". This has to follow Put, which
  // overwrites both anchors.
  strip.anchorMin.x = 0;
  strip.anchorMax.x = 1;
  Paint(strip, "ads/strip", true);
  return strip.Add<Poster>();
}

}  // namespace

void BuildBanner(Object& banner) {
  Poster& poster = Strip(banner, kBannerHeight);
  poster.icon = Picture(banner, "icon", "", {kLeft, {28, -3}, {116, 116}});
  poster.name = Label(banner, "name", 42, kWhite, {kLeft, {168, 22}, {430, 62}});
  poster.slogan = Label(banner, "slogan", 30, kPale, {kLeft, {168, -32}, {430, 46}});
  Capsule(banner, "notice", 28, {kRight, {-28, -3}, {416, 72}}).text = kNotice;
}

void BuildNative(Object& native) {
  Poster& poster = Strip(native, kNativeHeight);
  // Shares the icon's centre, 146 units from the left edge (-4 + 150 and 40 + 106), and is added
  // first so that it lies behind the icon.
  Picture(native, "glow", "ui/glow", {kLeft, {-4, -3}, {300, 300}}).color.a = 0.5f;
  poster.icon = Picture(native, "icon", "", {kLeft, {40, -3}, {212, 212}});
  poster.name = Label(native, "name", 54, kWhite, {kLeft, {288, 76}, {500, 80}});
  poster.slogan = Label(native, "slogan", 34, kPale, {kLeft, {288, 14}, {500, 52}});
  for (int star = 0; star < 5; ++star) {
    // Stars 56 wide at steps of 60 leave gaps of 4; the last one starts at 526.
    Picture(native, "star", "ui/star", {kLeft, {286 + 60 * star, -66}, {56, 56}});
  }
  Capsule(native, "notice", 28, {kTopRight, {-28, -32}, {180, 72}}).text = "模拟广告";
}

void BuildCard(Object& card) {
  // Starts one full card width to the right of its resting corner, outside the parent, until
  // CardView slides it in.
  Paint(Put(card, {kBottomRight, {kCardSize.x, kCardMargin}, kCardSize}), "ui/card");
  // The slogan handle stays unset here, which Poster::Show allows for.
  Poster& poster = card.Add<Poster>();
  poster.icon = Picture(card, "icon", "", {kLeft, {24, 4}, {96, 96}});
  poster.name = Label(card, "name", 36, kBrown, {kLeft, {136, 26}, {220, 54}});
  Label(card, "notice", 28, kBrown.WithAlpha(0.7f), {kLeft, {136, -20}, {220, 42}}).text =
      "模拟广告";
  Object& close = Picture(card, "closeCard", "ui/close", {kRight, {-14, 4}, {88, 88}}).object();
  MakeButton(close).onClick.Bind(card.Add<CardView>(), &CardView::Close);
}

void BuildVideo(Object& video) {
  video.Stretch();
  // The backdrop takes touches itself, so that taps beside the skip button do not fall through to
  // what lies beneath.
  Paint(video, "ads/screen", true);
  Picture(video, "seabed", "world/seabed", {kBottom, {0, 0}, {1080, 300}});

  VideoView& view = video.Add<VideoView>();
  // Centred on the same point as the icon below and added before it, so the rays turn behind the
  // icon.
  view.rays = Picture(video, "rays", "ui/rays", {kCenter, {0, 290}, {900, 900}}).object();
  // The position given here is provisional: Refresh sets it anew each time.
  view.fish = Picture(video, "fish", "fish/lv05", {kCenter, {0, 0}, {280, 210}}).object();

  Poster& poster = video.Add<Poster>();
  poster.icon = Picture(video, "icon", "", {kCenter, {0, 290}, {380, 380}});
  poster.name = Outlined(Label(video, "name", 96, kGold, {kCenter, {0, -40}, {1000, 144}}), 7);
  poster.slogan = Outlined(Label(video, "slogan", 48, kWhite, {kCenter, {0, -160}, {1000, 72}}), 4);

  Object& bar = Picture(video, "bar", "ui/bar_back", {kBottom, {0, 430}, {728, 44}}).object();
  // 720 by 36 inside 728 by 44 leaves a rim of 4 units all round.
  view.progress = Picture(bar, "progress", "ui/bar_gold", {kCenter, {0, 0}, {720, 36}});
  view.progress->fill = Image::Fill::kFromLeft;
  Capsule(video, "notice", 36, {kBottom, {0, 310}, {560, 84}}).text = kNotice;

  view.countdown = Capsule(video, "countdown", 38, {kTopLeft, {40, -60}, {400, 96}});
  Text& skip = Capsule(video, "skip", 38, {kTopRight, {-40, -60}, {190, 96}});
  skip.text = "跳过";
  // The button belongs on the capsule, which carries the image; skip is only the label inside it.
  MakeButton(*skip.object().Parent()).onClick.Bind(view, &VideoView::Skip);
}

void Poster::Show(const App& app) {
  icon->sprite = Sprite::Load(app.icon);
  name->text = app.name;
  if (slogan) slogan->text = app.slogan;
}

// The card is hidden rather than destroyed, so each activation has to start its slide again.
void CardView::OnEnable() { age_ = 0; }

void CardView::OnUpdate() {
  age_ += FrameTime();
  // Time to the nearer end of the showing, so one formula serves both slides. At age 0.1 or 2.9 it
  // is 0.1, hidden is 0.6, and x is -8 + 468 * 0.36, about 160. Past the end it turns negative,
  // and the clamp keeps the card fully out.
  const float fromEitherEnd = std::min(age_, kCardSeconds - age_);
  const float hidden = 1 - std::clamp(fromEitherEnd / kCardSlideSeconds, 0.0f, 1.0f);
  // Squaring makes the card slow down as it arrives and speed up as it leaves.
  object().anchoredPosition.x = std::lerp(-kCardMargin, kCardSize.x, hidden * hidden);
  if (age_ >= kCardSeconds) Close();
}

// The length must be above zero, since Refresh divides by it.
void VideoView::Play(float seconds, bool isRewarded, Action onSkip) {
  length_ = seconds;
  isRewarded_ = isRewarded;
  onSkip_ = std::move(onSkip);
  age_ = 0;
  // The countdown never shows less than 1, so 0 forces Refresh to write the text even if the last
  // video stopped at the same number.
  secondsShown_ = 0;
  Refresh();
}

void VideoView::OnUpdate() {
  age_ += FrameTime();
  Refresh();
}

void VideoView::Refresh() {
  constexpr float kRaysDegreesPerSecond = -14;
  constexpr float kSwimReach = 680, kSwimDepth = -330, kBobHeight = 16, kBobRate = 6;

  // The view does not end the video. If it stays up past its length, the bar remains full and the
  // countdown at 1 until it is hidden.
  const float share = std::min(age_ / length_, 1.0f);
  progress->fillAmount = share;
  rays->SetLocalAngles({0, 0, age_ * kRaysDegreesPerSecond});
  // Crosses from 680 right of the centre to 680 left of it over the whole video, so a longer video
  // has a slower fish.
  fish->anchoredPosition = {std::lerp(kSwimReach, -kSwimReach, share),
                            kSwimDepth + kBobHeight * std::sin(age_ * kBobRate), 0};

  // Rounded up: with a length of 30, age 0.5 shows 30 and age 29.5 shows 1.
  const int seconds = std::max(1, static_cast<int>(std::ceil(length_ - age_)));
  // Rebuilds the text only when the number changes, not on every frame.
  if (std::exchange(secondsShown_, seconds) != seconds) {
    countdown->text = fmt::format("{} 秒后{}", seconds, isRewarded_ ? "获得奖励" : "关闭");
  }
}

}  // namespace simulator
