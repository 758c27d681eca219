// How a player who wants to get on with the game returns to the main screen.
#pragma once

class Random;

namespace soak {

class Sitting;

// By visible buttons and waiting alone. Raises an Error when the player is trapped.
void ReturnToMainScreen(Sitting& sitting, Random& random);

}  // namespace soak
