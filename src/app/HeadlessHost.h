#pragma once
#include "app/CommandLine.h"

// Runs the game without window or audio on a fixed 60 Hz step; returns the process exit code.
int runHeadless(const CommandLine& options);
