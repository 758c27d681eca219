// A game that is far on, for whatever is measured on the main screen at its busiest.
#pragma once

class Driver;

// Stores a signed-in player with eight grand fish in the pond. The game must not be running.
void StoreLateGame(Driver& driver);

// Stores it, starts it, and waits until the main screen lies open and every fish swims.
void StartLateGame(Driver& driver);
