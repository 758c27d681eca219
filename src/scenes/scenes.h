// The game's scenes and the templates that they load by path.
#pragma once

void RegisterScenes();
