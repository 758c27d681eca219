/*
 * Checks the widgets that turn an index or a name into a visible child, sprite, colour, position
 * or texture, and the animators that step through sprites. Most tests put the widget on the
 * fixture's host next to its Image, write an index and read the result from the component it
 * drives. Shared themes are indices out of range, empty entries that must keep the former picture,
 * and writes that come before the object is active.
 */
#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"
#include "ui/index/frame_animators.h"
#include "ui/index/ui_atlas_frame.h"
#include "ui/index/ui_color_index.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_position_index.h"
#include "ui/index/ui_switch_child.h"

namespace {

using Mode = UISwitchChild::MODE;

// Writes one character for each child in order, '#' for active and '.' for hidden, so a whole row
// can be compared at once.
std::string Pattern(const Object& parent) {
  std::string pattern;
  for (const Object& child : parent.ChildView()) pattern += child.IsActive() ? '#' : '.';
  return pattern;
}

class IndexWidgetsTest : public EngineTest {
 protected:
  Image& image = Make<Image>();
  // Refers to the object of image, so it must be declared after it.
  Object& host = image.object();
  const std::vector<Sprite> sprites{Sprite::Load("ui/coin"), Sprite::Load("ui/gift"),
                                    Sprite::Load("ui/star")};
};

TEST_F(IndexWidgetsTest, ASwitchClampsItsIndexByItsMode) {
  for (const char* name : {"a", "b", "c", "d"}) host.AddChild(name);
  UISwitchChild& widget = host.Add<UISwitchChild>();
  const struct {
    Mode mode;
    bool isReverse;
    int written, stored;
    const char* pattern;
  } cases[] = {
      {Mode::SELECT_ONE, false, 7, 3, "...#"},    {Mode::SELECT_ONE, true, 1, 1, "..#."},
      {Mode::DISPLAY_COUNT, false, 7, 4, "####"}, {Mode::DISPLAY_COUNT, false, -2, 0, "...."},
      {Mode::DISPLAY_COUNT, true, 1, 1, "...#"},  {Mode::HIDE_COUNT, false, 1, 1, ".###"},
  };
  for (const auto& c : cases) {
    widget.mode = c.mode;
    widget.isReverse = c.isReverse;
    widget.set_index(c.written);
    EXPECT_EQ(widget.index(), c.stored);
    EXPECT_EQ(Pattern(host), c.pattern);
  }
  EXPECT_EQ(widget.GetActiveChild()->name, "b");
  widget.mode = Mode::DISPLAY_COUNT;
  // A count of 1 shows only the first child, so that is the current one, whereas selecting by
  // index 1 would give "b".
  EXPECT_EQ(widget.GetCurrentChild()->name, "a");
  host.Child(0).SetPosition({5, 6, 0});
  widget.isReverse = true;
  // 9 is limited to the far end, which in reverse is the first child.
  EXPECT_EQ(widget.GetChildPosition(9), Vec3(5, 6, 0));

  UIDisplayList& list = host.Add<UIDisplayList>();
  list.SetDisplay(std::vector<std::string>{"a", "c"});
  EXPECT_EQ(Pattern(host), "#.#.");
  // Index 9 has no child and is passed over. Only the shown child 1 may be renamed; had child 0
  // been visited, Find would return that one.
  list.SetDisplay(std::vector{1, 9});
  list.UpdateDisplayChild([](Object& child) { child.name = "shown"; });
  EXPECT_EQ(host.Find("shown"), &host.Child(1));
}

TEST_F(IndexWidgetsTest, ASwitchCanDriveFramesColoursAndScales) {
  UISwitchChild& widget = Make<UISwitchChild>();
  Object& bare = widget.object().AddChild("bare");
  host.SetParent(widget.object());
  host.Add<UIFrameIndex>().sprites = sprites;
  host.Add<UIColorIndex>().colors = {kClear, kBlack};
  using enum UISwitchChild::ACTION;
  for (const auto action : {FRAME_INDEX, COLOR_INDEX, SCALE_ZERO}) {
    widget.action = action;
    // The same index is written in each round, so the widget must apply it again even though it
    // has not changed. The child without a frame or colour widget has to be tolerated.
    widget.set_index(1);
  }
  EXPECT_EQ(image.sprite, sprites[1]);
  EXPECT_EQ(image.color, kBlack);
  // This action hides by scale: the child that is not selected shrinks to 0 but stays active.
  EXPECT_EQ(bare.localScale, Vec3(0));
  EXPECT_TRUE(bare.IsActive());
}

TEST_F(IndexWidgetsTest, AFrameTakesItsSpritesSizeUnlessLockedAndSkipsEmptyEntries) {
  UIFrameIndex& frame = host.Add<UIFrameIndex>();
  // Without any sprites the index falls back to 0.
  frame.set_index(3);
  EXPECT_EQ(frame.index(), 0);
  frame.sprites = {sprites[0], sprites[1], Sprite()};
  frame.set_index(1);
  frame.lockedSize = true;
  frame.set_index(0);
  // 9 is limited to 2, whose entry is empty: the index moves on but the image keeps its sprite.
  // The size still belongs to sprite 1, the last one set before the lock.
  frame.set_index(9);
  EXPECT_EQ(frame.index(), 2);
  EXPECT_EQ(image.sprite, sprites[0]);
  EXPECT_EQ(host.Size(), sprites[1].NativeSize());
}

TEST_F(IndexWidgetsTest, AColourGoesToShadowsOrListeners) {
  UIColorIndex& widget = host.Add<UIColorIndex>();
  const Shadow& shadow = host.AddChild("child").Add<Shadow>();
  widget.colors = {kClear, kBlack};
  widget.type = UIColorIndex::TYPE::Shadow;
  // Needed to reach the shadow, which sits on a child and not on the host.
  widget.forEachChild = true;
  widget.set_index(0);
  EXPECT_EQ(shadow.color, kClear);
  Color heard;
  widget.colorEvent.Add(host, [&](Color color) { heard = color; });
  widget.type = UIColorIndex::TYPE::Event;
  // 5 is limited to the last colour. Only the listener gets it, and the image on the same object
  // stays white.
  widget.set_index(5);
  EXPECT_EQ(heard, kBlack);
  EXPECT_EQ(image.color, kWhite);
}

TEST_F(IndexWidgetsTest, AnAtlasFrameFindsItsSpriteOrFallsBack) {
  UIAtlasFrame& frame = host.Add<UIAtlasFrame>();
  frame.atlas = Atlas::Load("bigFish");
  frame.atlasNameTemplate = "lv*";
  // The number takes the place of the star, giving "lv12".
  frame.set_index(12);
  EXPECT_EQ(image.sprite.Name(), "lv12");
  frame.SetRandomFrameName();
  EXPECT_EQ(image.sprite.Name(), frame.frameName());
  // An unknown name gives an empty result and clears the image as long as there is no default
  // sprite.
  EXPECT_EQ(frame.ResetImageSprite("none"), "");
  EXPECT_FALSE(image.sprite);
  frame.defaultSprite = sprites[0];
  frame.set_frameName("none");
  EXPECT_EQ(image.sprite, sprites[0]);
  // Falling back to the default also sets the index to 0.
  EXPECT_EQ(frame.index(), 0);
}

TEST_F(IndexWidgetsTest, PlacesAndSpritesAreShownOnlyOnceCreated) {
  host.SetActive(false);
  UIPositionIndex& position = host.Add<UIPositionIndex>();
  position.postions = {{1, 2, 0}};
  const SpriteRenderer& renderer = host.Add<SpriteRenderer>();
  BhvSpriteIndex& sprite = host.Add<BhvSpriteIndex>();
  sprite.sprites = sprites;
  // In the first round the object has never been active, so the writes must have no visible
  // effect. Writing the same index after activation has to show it.
  for (const bool isCreated : {false, true}) {
    host.SetActive(isCreated);
    position.set_index(0);
    sprite.set_index(0);
    EXPECT_EQ(host.LocalPosition().y, isCreated ? 2 : 0);
    EXPECT_EQ(renderer.sprite, isCreated ? sprites[0] : Sprite());
  }
}

TEST_F(IndexWidgetsTest, ATextureReachesAllWhoShareTheMaterial) {
  const auto shared = std::make_shared<Material>();
  BhvTextureIndex& widget = host.Add<BhvTextureIndex>();
  widget.textures = {sprites[0], Sprite()};
  widget.set_index(0);  // There is no material yet.
  image.material = shared;
  widget.set_index(0);
  // The second entry is empty and must not replace the texture. The result is read from the shared
  // material itself, so the widget may not work on a copy.
  widget.set_index(1);
  EXPECT_EQ(shared->mainTexture, sprites[0]);
}

TEST_F(IndexWidgetsTest, ANamedAnimationWrapsOrEndsHidden) {
  UIFrameAnimate& animate = host.Add<UIFrameAnimate>();
  animate.aniDataList = {{"swim", sprites, 0.11f, true}, {"leap", sprites, 0.11f, false}};
  animate.set_aniName("swim");
  // Seven frames are taken as one step of 0.11 seconds. Four steps through three sprites wrap to 4
  // % 3 = 1.
  Frames(4 * 7);
  EXPECT_EQ(image.sprite, sprites[1]);
  animate.set_aniIndex(1);
  EXPECT_EQ(animate.aniName(), "leap");
  Frames(7);
  EXPECT_TRUE(host.IsActive());
  // The animation that does not loop hides its object by the second step, when it reaches the last
  // sprite.
  Frames(7);
  EXPECT_FALSE(host.IsActive());
}

TEST_F(IndexWidgetsTest, ASpriteAnimationHidesOnItsLastFrameAndStopsBeforeItsFirst) {
  UISpriteAnimation& animation = host.Add<UISpriteAnimation>();
  animation.SpriteFrames = sprites;
  animation.AutoPlay = true;
  Wait(0.3f);
  EXPECT_EQ(image.sprite, sprites[1]);
  Wait(0.2f);
  EXPECT_FALSE(host.IsActive());
  // Hiding also puts the animation back to its first frame, so playing in reverse from there has
  // nowhere to go and stops.
  EXPECT_EQ(animation.mCurFrame, 0);
  host.SetActive(true);
  animation.PlayReverse();
  Wait(0.3f);
  EXPECT_FALSE(animation.IsPlaying);
  // Starts the animation forwards again from the beginning: after 0.3 seconds it shows sprite 1,
  // as in the first run.
  animation.Rewind();
  Wait(0.3f);
  EXPECT_EQ(image.sprite, sprites[1]);
}

TEST_F(IndexWidgetsTest, SteppersCycleThroughTheirSprites) {
  host.Add<UIFrameIndex>().sprites = sprites;
  host.Add<DoFrameAni>();
  const SpriteRenderer& renderer = host.Add<SpriteRenderer>();
  framSprite& stepper = host.Add<framSprite>();
  // The two steppers share the host but drive different components: one the Image through
  // UIFrameIndex, the other the SpriteRenderer through this index.
  stepper.spriteIndex = host.Add<BhvSpriteIndex>();
  stepper.spriteIndex->sprites = sprites;
  Wait(0.7f);
  EXPECT_EQ(image.sprite, sprites[1]);
  EXPECT_EQ(renderer.sprite, sprites[2]);
  stepper.spriteCount = 3;
  Wait(0.2f);
  // Both results fit two steps in the last 0.2 seconds: (1 + 2) % 3 = 0 and (2 + 2) % 3 = 1.
  EXPECT_EQ(image.sprite, sprites[0]);
  EXPECT_EQ(renderer.sprite, sprites[1]);
}

}  // namespace
