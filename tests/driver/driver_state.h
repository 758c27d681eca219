// What a driver keeps from one start of the game to the next.
#pragma once

#include <map>

#include "driver/call_log.h"
#include "driver/driver.h"
#include "engine/draw/draw_list.h"
#include "engine/platform/clock.h"
#include "support/temp_folder.h"

struct Driver::State {
  // Drops the application and keeps the time that it had reached.
  void Drop();

  Options options;
  std::optional<TempFolder> tempFolder;
  std::map<std::string, std::string> settings, serviceValues;
  // The time while no game runs. The machine's own until a game has run or a clock is set.
  std::optional<LocalTime> clock;
  CallLog calls;
  std::vector<std::string> errors, log;
  DrawList drawList;
  std::optional<Display> display;
  // Last, because it reports to the members above for as long as it lives.
  std::optional<Application> app;
};
