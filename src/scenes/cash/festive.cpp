/*
 * Builds the red-packet look that several popups share. Packet strips the dialog and stacks rays,
 * packet, ornaments and sparkles; SealedPacket and OpenedPacket add a heading and hand the packet
 * back. The other helpers then place a seal, a close button, a notice or an amount on it, and
 * those that return a text leave the writing to the caller.
 */
#include "scenes/cash/festive.h"

#include "engine/draw/effects.h"
#include "engine/widgets/layout.h"

namespace theme {
namespace {

constexpr Vec2 kPacketSize{720, 960};
// Applied to the packet as a whole, so its children keep their 720 × 960 coordinates while it
// appears as 792 × 1056.
constexpr float kPacketScale = 1.1f;

void HangLantern(const Box& packet, float side) {
  // `side` is -1 or 1. An offset of 414 is beyond the packet's half width of 360, so the lanterns
  // hang at its outer edges.
  const auto lantern = packet.Picture("ui/lantern", {112, 208}).Top(30, side * 414);
  // The middle of the top edge, so that the lantern swings from where it hangs and not about its
  // centre.
  lantern.object().pivot = {0.5f, 1};
  Sway(lantern, side * 6);
}

// Nose up and towards the packet, as if leaping for it.
void AddFish(const Box& packet, std::string_view fish, float side) {
  const Box leap = packet.Group("fish").Top(670, side * 372).Turned(side * -58);
  // A `side` of -1 mirrors the fish, so one piece of code makes both face the packet.
  leap.object().localScale.x = side;
  // The sway acts on the picture inside, which leaves the group's turn and mirroring alone.
  Sway(leap.Picture(fish, {216, 162}), 7);
}

Box Packet(const Dialog& dialog, std::string_view sprite) {
  // The dialog takes the scaled size, to match what is seen.
  dialog.Bare(kPacketSize * kPacketScale);
  // Comes before the packet so that the rays lie behind it. The sparkles come last, on top.
  Rays(dialog, 1560).Tinted(kGold);
  const auto packet = dialog.Picture(sprite).Named("packet").Scaled(kPacketScale);
  for (const float side : {-1.0f, 1.0f}) HangLantern(packet, side);
  AddFish(packet, "fish/lv04", -1);
  AddFish(packet, "fish/lv17", 1);
  packet.Picture("ui/ingot", {136, 102}).Bottom(24, -352).Turned(16);
  packet.Picture("ui/coin").Bottom(2, -272);
  packet.Picture("ui/ingot", {120, 90}).Bottom(20, 356).Turned(-14);
  packet.Picture("ui/coin", {60, 60}).Bottom(0, 286);
  Twinkle(dialog, {980, 1200});
  return packet;
}

}  // namespace

Sealed SealedPacket(const Dialog& dialog, std::string title, std::string hint) {
  const Box packet = Packet(dialog, "ui/red_packet_big");
  packet.Picture("ui/glow", {560, 440}).Top(340).Tinted(kGold);
  const auto heading = packet.Label(std::move(title), kPacketTitle, {600, 124}).Top(112);
  const auto picture = packet.Picture("ui/coin_pile").Top(336);
  packet.Label(std::move(hint), kOnRed).Top(836);
  return {packet, heading, picture};
}

Box OpenedPacket(const Dialog& dialog, std::string title) {
  const Box packet = Packet(dialog, "ui/red_packet_open");
  // Ribbon returns its text, but the ribbon around it is what has to be placed. Its parent is
  // therefore wrapped in a node of its own.
  Object& ribbon = *packet.Ribbon(std::move(title), 620, true).object().Parent();
  Node<Object>(ribbon, ribbon).Top(44);
  return packet;
}

Node<Button> Seal(const Box& packet, std::string name, bool hasPlayMark) {
  const auto seal = packet.IconButton(std::move(name), "ui/seal", "", {250, 250}).Top(650);
  seal.Label("开", kGoldButton.caption.Sized(120)).At(0, 8);
  if (hasPlayMark) seal.Picture("ui/play", {76, 76}).At(84, -80);
  Breathe(seal, 0.08f);
  Gleam(seal);
  return seal;
}

Node<Button> PacketCloseButton(const Box& packet, std::string name) {
  return packet.IconButton(std::move(name), "ui/close").TopRight(-10, -44);
}

Node<Text> PacketNotice(const Box& packet, std::string name) {
  const auto slip = packet.Picture("ui/pill_light", {560, 72}).Named(std::move(name)).Top(590);
  return slip.Label("", kBody.Sized(32), {520, 60});
}

Node<Text> AmountCard(const Box& parent, std::string caption) {
  const Box card = parent.Picture("ui/card", {680, 220});
  // Stacks the caption directly above the row that NumberBetween adds.
  card.Add<LineLayout>().spacing = 0;
  card.Label(std::move(caption));
  return NumberBetween(card, "", "元", kHeading, kMoney);
}

Node<Text> NumberBetween(const Box& parent, std::string before, std::string after, TextStyle words,
                         TextStyle number) {
  const Box line = parent.Row(8);
  // An empty label would still count as an entry of the row and, with its gap of 8, push the
  // number off centre.
  if (!before.empty()) line.Label(std::move(before), words);
  const auto text = line.Label("", number);
  line.Label(std::move(after), words);
  return text;
}

void Gleam(const Box& button) {
  auto& shine = button.Add<Shine>();
  // The sweep starts whenever the button is enabled and then repeats, so no caller has to trigger
  // it.
  shine.playsOnEnable = shine.loops = true;
}

}  // namespace theme
