// The records that the game's tables and its remote configuration are read into.
#pragma once

#include <string>

#include "engine/platform/record.h"

struct CSVFishData {
  int level = 1;   // As the label shows it.
  int fishId = 0;  // The fish's level from 0, then the dragons.
  std::string name;
  double price = 0;
  double reward = 1;  // Coins a second in the pond.
  int second = 1;
  std::string view;
  float hour = 0;  // Seconds to a lap of the pond.

  RECORD_FIELDS(level, fishId, name, price, reward, second, view, hour)
};

struct CSVCompose {
  int level = 0;
  int carId = 1;
  double second = 0;
  double reward = 0;
  double cost = 0;

  RECORD_FIELDS(level, carId, second, reward, cost)
};

struct CSVItem {
  int id = 0;
  bool hidden = false;
  bool usable = false;
  std::string name;
  std::string priceType;
  int priceCount = 0;
  std::string icon;
  int rare = 0;
  std::string description;

  RECORD_FIELDS(id, hidden, usable, name, priceType, priceCount, icon, rare, description)
};

// The money service's game configuration, as gameplay reads it.
struct DensityData {
  std::string param1, param2, param3, param4;

  RECORD_FIELDS(param1, param2, param3, param4)
};
