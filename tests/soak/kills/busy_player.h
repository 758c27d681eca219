// A player in a hurry, who gives the game as much to save as touches can.
#pragma once

class Driver;
class Random;

// One move: a purchase, a merge, a trip to the pond, a video, a withdrawal, or an answer to
// whatever covers the board.
void MakeBusyMove(Driver& game, Random& random);
