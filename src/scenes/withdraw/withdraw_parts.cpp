/*
 * Builds the pieces that the withdrawal screens share, from pictures, labels and layouts. Each
 * function adds its nodes under the Box that it is given, and those that return something hand
 * back the nodes that a caller fills, wires or shows later. Texts that depend on data start empty.
 * The order in which children are added is part of the contract, because the header promises child
 * positions for tier cards and records.
 */
#include "scenes/withdraw/withdraw_parts.h"

#include "engine/widgets/layout.h"
#include "ui/index/ui_frame_index.h"

namespace theme {

void PageBackdrop(const Box& screen) {
  screen.Picture("world/water").Stretched().Touchable();
  // The pivot moves to the picture's lower edge, so that the seabed stands on the bottom of the
  // screen whatever its height. With a centred pivot, half of it would hang below.
  screen.Picture("world/seabed").Bottom(0).object().pivot.y = 0;
}

Node<Button> PageHeader(const Box& page, std::string title, std::string backName) {
  page.Group("title").Top(86).Ribbon(std::move(title), 560, true);
  return page.IconButton(std::move(backName), "ui/back", "", {112, 112}).TopLeft(84, 78);
}

Node<Button> RecordsButton(const Box& page, std::string name) {
  return page.IconButton(std::move(name), "icon/record", "提现记录", {112, 112}).TopRight(94, 68);
}

Node<Image> Sheet(const Box& parent, std::string name, float spacing) {
  const auto sheet = parent.Picture("ui/panel", {kSheetWidth, 0}).Named(std::move(name));
  auto& column = sheet.Add<LineLayout>();
  column.spacing = spacing;
  column.padding = {0, 44, 0, 46};
  // The picture starts with height 0 and takes its height from the stacked children, so a sheet
  // grows with its text.
  sheet.Add<SizeFitter>().fitsHeight = true;
  return sheet;
}

UIFrameIndex& AddFrames(const Box& picture, std::string_view plain, std::string_view highlighted) {
  auto& frames = picture.Add<UIFrameIndex>();
  // Index 0 is the plain look and index 1 the highlighted one.
  frames.sprites = {Sprite::Load(plain), Sprite::Load(highlighted)};
  frames.lockedSize = true;
  return frames;
}

TierCard AddTierCard(const Box& parent, std::string name) {
  const auto card = parent.Picture("ui/tier", kTierCardSize).Named(std::move(name)).Touchable();
  // The face comes first, then the amount and the tag within it, which yields the paths 0/0 and
  // 0/1/0. A child added before any of these would shift them.
  const Box face = card.Group("face").Stretched();
  const auto amount = face.Label("", {52, kWhite, kDarkRed}, {256, 72}).Top(44);
  const Box tag = face.Picture("ui/tier_tag", {216, 42}).Bottom(35);
  const auto tries = tag.Label("", {kSmallestText, kDarkRed}, {208, 42});
  // Negative insets push the frame 8 beyond each edge, so it measures 312 by 152 around a card of
  // 296 by 136. The tick is its child and is hidden and shown with it.
  const auto chosen = card.Picture("ui/tier_chosen").Stretched({-8, -8, -8, -8}).Hidden();
  chosen.Picture("ui/tier_tick").TopRight(20, 20);
  return {card, amount, tries, chosen};
}

RecordRow AddRecordRow(const Box& parent, std::string name, Vec2 size) {
  constexpr float kTextLeft = 136, kTextWidth = 400, kAmountWidth = 300;
  // Left and Right place a label's centre, hence the half widths. In a row 930 wide the texts run
  // from 136 to 536 and the amount from 594 to 894, which leaves a gap of 58 between them.
  constexpr float kTextCentre = kTextLeft + kTextWidth / 2;
  const auto row = parent.Picture("ui/card", size).Named(std::move(name));
  // Added first, as child 0, so that the texts become children 1, 2 and 3.
  row.Picture("ui/red_packet", {74, 92}).Left(76, 4);
  const auto date =
      row.Label("", kNote, {kTextWidth, 46}).Left(kTextCentre, -22).Aligned(Align::kLeft);
  const auto state =
      row.Label("", kBody, {kTextWidth, 56}).Left(kTextCentre, 28).Aligned(Align::kLeft);
  const auto amount = row.Label("", kMoney.Sized(54), {kAmountWidth, 80})
                          .Right(36 + kAmountWidth / 2, 4)
                          .Aligned(Align::kRight);
  return {row, date, state, amount};
}

Node<Object> NoRecords(const Box& parent) {
  const auto note = parent.Column(24).Named("empty");
  note.Picture("icon/record", {220, 220});
  note.Label("还没有提现记录", kNote.Sized(40));
  return note;
}

}  // namespace theme
