// Resource identifiers of FERRET.
#pragma once

#define IDR_MAINFRAME 128
