// The finery that the red-packet popups share.
#pragma once

#include "scenes/cash/cash_popup.h"
#include "ui/text/ui_roll_number.h"

namespace theme {

// The emblems of the true and the false balance.
inline constexpr char kTrueCash[] = "ui/cash", kFalseCash[] = "ui/red_packet";

inline constexpr TextStyle kPacketTitle{88, kGold, kDarkRed};

// Each makes the dialog a red packet between lanterns and in front of turning rays, and returns the
// packet, on which things are placed as on one of 720 × 960.
Box SealedPacket(const Dialog& dialog);
Box OpenedPacket(const Dialog& dialog, std::string title);

// The coin that opens a sealed packet.
Node<Button> Seal(const Box& packet, std::string name);
Node<Button> PacketCloseButton(const Box& packet, std::string name);

// A cream card that stacks what is added to it.
Node<Image> Card(const Box& parent, Vec2 size, float spacing = 0);
// A number, which the code writes, between two words.
Node<Text> NumberBetween(const Box& parent, std::string before, std::string after, TextStyle words,
                         TextStyle number);
// Makes a label show a rolling number where `format` says "{{0}}".
UIRollNumber& Rolling(const Box& label, std::string format,
                      UIRollNumber::VALUE_TYPE type = UIRollNumber::VALUE_TYPE::INTEGER);

// Lets light sweep over a button again and again.
void Gleam(const Box& button);

}  // namespace theme
