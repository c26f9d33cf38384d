// Starting another program: ExecuteCommand runs a command line in a new process, shown
// normally, with a console of its own, and says what went wrong when it cannot.
#pragma once

#include <string>

#include "forms/asker.h"

// Starts `commandLine`; with `wait` keeps the user interface working until the process has
// ended. A process that cannot be created is reported through `asker` with the system's
// message, a no-break space and "(Error: N)". Returns whether the process was created.
bool ExecuteCommand(gy::forms::TAsker& asker, const std::string& commandLine, bool wait);
