// The finery that the red-packet popups share.
#pragma once

#include "scenes/cash/cash_popup.h"

namespace theme {

// The emblems of the true and the false balance.
inline constexpr char kTrueCash[] = "ui/cash", kFalseCash[] = "ui/red_packet";

inline constexpr TextStyle kPacketTitle{88, kGold, kDarkRed};

// Each makes the dialog a red packet between lanterns and in front of turning rays, and returns the
// packet, on which things are placed as on one of 720 × 960.
struct Sealed {
  Box packet;
  Node<Text> title;
  Node<Image> picture;
};
Sealed SealedPacket(const Dialog& dialog, std::string title,
                    std::string hint = "看完视频，领取现金红包");
Box OpenedPacket(const Dialog& dialog, std::string title);

// The coin that opens a sealed packet.
Node<Button> Seal(const Box& packet, std::string name, bool hasPlayMark = true);
Node<Button> PacketCloseButton(const Box& packet, std::string name);
// The service's word across an opened packet. Returns the text, whose parent has that name.
Node<Text> PacketNotice(const Box& packet, std::string name);

// A cream card with a caption over an amount of yuan, which the code writes.
Node<Text> AmountCard(const Box& parent, std::string caption);
// A number, which the code writes, between two words.
Node<Text> NumberBetween(const Box& parent, std::string before, std::string after, TextStyle words,
                         TextStyle number);

// Lets light sweep over a button again and again.
void Gleam(const Box& button);

}  // namespace theme
