// What the cash windows need of the game around them.
#pragma once

#include "engine/core/handle.h"

// The game manager derives from it, and calls Install(*this) when it is created.
class ICashHost {
 public:
  // Raises an error when the scene has none.
  static ICashHost& I();

  // Selects the real-cash layout of the withdraw page.
  bool isHaveRealRp = false;
  // The red packet that is on its way is a level award.
  bool isReawd = false;

  // Shows a card advert a second from now.
  virtual void DelayToShowCard() = 0;

 protected:
  ~ICashHost() = default;

  static void Install(Tracked& host);
};
