// Shows the money that a red packet or a video has paid, and flies it into the balance.
#pragma once

#include "engine/core/component.h"

class Text;
class UIImageFlyTo;
class UIPopAnimate;
class UIRollNumber;

namespace DorvNative::RedPacket {

class UIGetMoney : public Component {
 public:
  Handle<UIPopAnimate> pop;
  Handle<Text> GetMoney_Txt, NowMoney_Txt, TxMoney_Txt;
  Handle<UIImageFlyTo> _uIImageFlyTo;
  // The balance that the money flies to, and its number.
  Handle<Object> TxView;
  Handle<UIRollNumber> TxMoney;
  // The button row.
  Handle<Object> btnGrid;

  // In yuan: what was paid, and the balance with it. The card advert comes whatever `showCardAd`.
  void Init(float current, float total, Action onWindowClose, bool showCardAd);
  // Acts once to an Init.
  void OnClickBtn();

 private:
  Routine Reveal();
  Routine Collect();

  Action onWindowClose_;
  bool hasClick_ = false;
};

}  // namespace DorvNative::RedPacket
