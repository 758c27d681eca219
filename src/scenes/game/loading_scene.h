// Scene "Loading": the title over the sea, with the sign-in or the progress bar at its foot.
#pragma once

void BuildLoadingScene();
