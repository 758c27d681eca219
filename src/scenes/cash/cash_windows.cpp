/*
 * Joins the window templates of all the cash topics into one list, in the order the topics are
 * named.
 */
#include <algorithm>

#include "scenes/cash/popup_lists.h"
#include "scenes/windows.h"

std::vector<WindowTemplate> CashWindows() {
  std::vector<WindowTemplate> all;
  for (const auto& topic : {PacketWindows, GainWindows, StageWindows, LotteryWindows,
                            SmallPopupWindows, AppWindows, SignInWindows}) {
    std::ranges::move(topic(), std::back_inserter(all));
  }
  return all;
}
