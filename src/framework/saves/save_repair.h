// Makes a saved game that reads, but could never have been played, into one that can be.
#pragma once

#include "framework/saves/game_save.h"

// Keeps all that is valid; a sound game comes back unchanged.
GameSave::SaveData Repaired(GameSave::SaveData game);
