// The relink options as the settings hold them: section "conversion" for dumps and the Relink
// command, section "cachedisplay" for showing entries (which never dumps linked images).
#pragma once

#include "dump/relinker.h"

CRelinkOptions DumpRelinkOptions();
CRelinkOptions DisplayRelinkOptions();
