/*
 * Runs the command-line front end on the process's standard output and error.
 */
#include <cstdio>

#include "ferret-cli/cli_main.h"

int main(int argc, char** argv) { return RunFerretCli(argc, argv, stdout, stderr); }
