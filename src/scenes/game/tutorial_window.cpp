// The tutorial's pages. Each dims the screen, lights the cells that matter and says what to do.
#include "game/tutorial/ui_guide_tutorial.h"
#include "scenes/game/board_cell.h"
#include "scenes/game/popup_windows.h"
#include "scenes/theme/dialog.h"
#include "scenes/theme/effects.h"
#include "ui/animation/ui_hander_move.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// The guide fish is dragged from the one cell to the other, where the merged fish stays.
constexpr int kFromCell = 1, kToCell = 0, kMergedLevel = 1;
// The last pages leave the pond bright enough to watch.
constexpr float kDim = 0.62f, kFaint = 0.2f;
constexpr float kSpeechWidth = 980;

template <class T>
Node<T> OnScreen(Node<T> node, Vec2 place) {
  return node.Bottom(place.y, place.x);
}

Box Page(const Box& grid, std::string name, float dim) {
  const Box page = grid.Group(std::move(name)).Stretched().Hidden();
  page.Backdrop(dim);
  return page;
}

// The goldfish who gives the lesson, and what it says.
Node<Image> Speech(const Box& parent, std::string heading, std::string sentence,
                   float height = 230) {
  const auto speech = parent.Picture("ui/speech", {kSpeechWidth, height}).Named("speech");
  const auto teacher = speech.Picture("fish/lv04", {280, 210}).TopRight(150, 96);
  Breathe(teacher);
  speech.Label(std::move(heading), kMoney.Sized(48), {640, 68})
      .TopLeft(370, 62)
      .Aligned(Align::kLeft);
  speech.Label(std::move(sentence), kBody, {640, 112}).TopLeft(370, 152).Aligned(Align::kLeft);
  return speech;
}

// Above the board, with its tail towards the cell.
void SpeechAbout(const Box& page, int cell, std::string heading, std::string sentence) {
  const Vec2 centre = CellCentre(cell);
  Speech(page, std::move(heading), std::move(sentence))
      .Bottom(centre.y + kCellSize / 2 + 170)
      .Picture("ui/speech_tail")
      .Bottom(-9, centre.x);
}

// Its pivot is its fingertip.
Node<Image> Hand(const Box& parent) {
  const auto hand = parent.Picture("ui/hand_open").Named("finger");
  hand.object().pivot = {50.0f / 160, 1 - 14.0f / 180};
  return hand;
}

// A hand that keeps tapping the place.
Box TappingHand(const Box& page, Vec2 place) {
  const auto pointer = As<UIHanderMove>(OnScreen(page.Group("pointer"), place));
  pointer->trsCircle = pointer.Picture("fx/ring", Vec2(200)).Tinted(kGold).Scaled(0);
  pointer->trsHander = Hand(pointer).At(50, -60);
  return pointer;
}

void BuildWelcomePage(UIGuideTutorial& window, const Box& page) {
  Speech(page, "欢迎来到鱼塘", "买鱼、合成，养出越来越大的鱼。").At(0, 260);
  window.step0Item1 = Speech(page, "鱼儿会赚钱", "鱼越大，赚的金币就越多。").At(0, 0).Hidden();
  page.TextButton("ClickStep0Btn", "继续")
      .At(0, -240)
      .Calls(window, &UIGuideTutorial::ClickStep0Btn);
}

void BuildMergePage(UIGuideTutorial& window, const Box& page) {
  constexpr Vec2 kOffTheFace{20, -10};
  SpeechAbout(page, kFromCell, "第一步：合成",
              "按住右边的鱼，拖到左边的鱼身上，\n合成一条更高级的鱼！");
  window.guideTarget = BoardCell(page, "guideTarget", kToCell);
  window.guideFish = BoardCell(page, "guideFish", kFromCell);
  window.iconItem = window.guideTarget->icon->object();
  window.pos1 = OnScreen(page.Group("pos1"), CellCentre(kFromCell) + kOffTheFace);
  window.pos2 = OnScreen(page.Group("pos2"), CellCentre(kToCell) + kOffTheFace);

  const auto hand = OnScreen(Hand(page), CellCentre(kFromCell) + kOffTheFace);
  hand.Add<UIFrameIndex>().sprites = {Sprite::Load("ui/hand_open"), Sprite::Load("ui/hand_press")};
  window.finger1 = hand;
}

void BuildPondPage(UIGuideTutorial& window, const Box& page) {
  SpeechAbout(page, kToCell, "第二步：放进鱼池", "点一下鱼下方的按钮，\n让它去鱼池里赚金币！");
  window.fish = BoardCell(page, "fish", kToCell);
  window.fish->level = kMergedLevel;
  window.fish->outBtn->onClick.Bind(window, &UIGuideTutorial::ClickOutBtn);

  window.finger3 = TappingHand(page, CellCentre(kToCell) + Vec2(40, -88));
  window.btnNext = page.TextButton("OnClickNext", "跳过", kBlueButton, {180, 96})
                       .Bottom(CellCentre(kToCell).y, 370)
                       .Calls(window, &UIGuideTutorial::OnClickNext);
}

void BuildSwimmingPage(UIGuideTutorial& window, const Box& page) {
  window.noticeBg = Speech(page, "鱼儿下水啦", "它每游一圈，都会带来金币。").Bottom(480);
}

// Below the first row of cells, so that the fish can be seen swimming and be taken back.
void BuildLastPage(UIGuideTutorial& window, const Box& page) {
  const Box panel = Speech(page, "太棒了，你学会啦！",
                           "鱼池里的鱼每游一圈都会赚金币。\n想再合成，把它收回来就行。", 390)
                        .Bottom(kBannerHeight + 220);
  Breathe(panel.TextButton("ClickCompleteBtn", "开始养鱼")
              .Bottom(96)
              .Calls(window, &UIGuideTutorial::ClickCompleteBtn));
  window.step4pop = AddPop(panel, panel);
}

void BuildTutorial(UIGuideTutorial& window, Box screen) {
  const auto grid = As<UISwitchChild>(screen.Group("grid").Stretched());
  window.grid = grid;
  // It only fades, so that its cells stay over the board's.
  window.pop = AddPop(screen, grid);
  window.pop->animatePopIn = window.pop->animatePopOut = UIPopAnimate::ANIMATE_STATE::FADE;

  BuildWelcomePage(window, Page(grid, "welcomePage", kDim));
  BuildMergePage(window, Page(grid, "mergePage", kDim));
  BuildPondPage(window, Page(grid, "pondPage", kDim));
  BuildSwimmingPage(window, Page(grid, "swimmingPage", kFaint));
  BuildLastPage(window, Page(grid, "lastPage", kFaint));

  window.fish2 = BoardCell(screen, "fish2", kToCell).Hidden();
  window.fish2->backBtn->onClick.Bind(window, &UIGuideTutorial::ClickBackBtn);
}

}  // namespace

WindowTemplate TutorialWindow() { return Screen(BuildTutorial); }
