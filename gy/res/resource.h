// Resource identifiers of GY.
#pragma once

#define IDI_MAINICON 1
