#pragma once
#include "app/CommandLine.h"

// Runs the game in an SDL window; returns the process exit code.
int runDesktop(const CommandLine& options);
