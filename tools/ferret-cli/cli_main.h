// ferret-cli: Cache Ferret's dump engine, search and export without windows, for scripts,
// servers and tests. It runs the same portable code as the program.
#pragma once

#include <cstdio>

// Runs the command line `argv` (argv[0] the program), printing results to `out` and messages
// to `err`; returns the exit status (0 done, 1 no page matched, 2 refused or failed).
int RunFerretCli(int argc, char** argv, std::FILE* out, std::FILE* err);
