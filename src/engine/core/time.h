// Time as the frames count it. The wall clock is in engine/platform/clock.h.
#pragma once

// The length of this frame in seconds, at most a third of one.
float FrameTime();

// The sum of all frame times so far. Safe to read from any thread.
double GameTime();

// The same without the cap on a frame's length.
double RealTime();

long long FrameCount();
