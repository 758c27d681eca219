// The daily sign-in and its rows of rewards.
#include "cash/sign/ui_sign_frb_server.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/cash/festive.h"
#include "scenes/cash/popup_lists.h"
#include "ui/index/ui_switch_child.h"

using namespace theme;

namespace {

// Builds the daily sign-in window: a count of days, a main button with three states, and a
// recycled list whose rows all come from the hidden one made by RewardRow. The window keeps the
// texts, the switch and the list, and fills them when it knows the player's state.
Node<Image> RewardRow(const Box& parent) {
  constexpr Vec2 kButtonSize{210, 100};
  const auto row = parent.Picture("ui/card", {820, 150}).Named("UISignItemFRBServer").Hidden();
  auto& item = row.Add<UISignItemFRBServer>();
  row.Picture(kFalseCash).Left(76);
  // Centred at 344 and 400 wide, the text runs from 144 to 544. The button begins at 820 - 132 -
  // 105 = 583, so a wider text box would soon reach it.
  item.reward = row.Label("", kMoney.Sized(50), {400, 70}).Left(344, 24).Aligned(Align::kLeft);
  item.desc = row.Label("", kNote, {400, 48}).Left(344, -34).Aligned(Align::kLeft);

  // The states share one spot and are told apart by their order as children: the claim button
  // first, then the progress. Inserting another before them shifts their indices.
  const auto states = As<UISwitchChild>(row.Group("btnSwitch")).Right(132);
  states.TextButton("btnGain", "领取", kRedButton, kButtonSize);
  const Box progress = states.Picture("ui/inset", kButtonSize);
  progress.Label("进行中", kBody.Sized(30)).At(0, 19);
  item.pg = progress.Label("", kNote).At(0, -19);
  item.btnSwitch = states;
  return row;
}

void BuildSignIn(UISignFRBServer& window, Dialog& dialog) {
  dialog.FestiveTitle("打卡领红包", 920);
  const Box heading = dialog.Row(24);
  heading.Picture("icon/sign_in");
  window.txtSign = NumberBetween(heading, "已累计打卡", "天", kOnRed.Sized(48), kPacketTitle);

  const auto states = As<UISwitchChild>(dialog.Group("btnSwitch", kMainButtonSize));
  states.VideoButton("btnAd", "看视频打卡");
  // It only reports that today is done, so it looks like a button but takes no press.
  states.TextButton("signed", "今日已打卡", kGreyButton)->interactable = false;
  Breathe(states.TextButton("btnSign", "立即打卡", kGoldButton));
  window.btnSwitch = states;
  window.txtSignToday = dialog.Label("", kOnRed.Sized(34), {600, 50});

  const auto list = As<RecycledList>(dialog.Scroller({840, 720}));
  list->spacing = 12;
  // A row takes 150 + 12 = 162, so about four and a half show at once in the height of 720.
  list->rowTemplate = RewardRow(list);
  window.listView = list;
  dialog.CloseButton("btnBack");
}

}  // namespace

std::vector<WindowTemplate> SignInWindows() { return {Popup(BuildSignIn)}; }
