// Calling methods of an automation object by name (IDispatch), the way a program of the
// browsers' era is driven when it speaks no DDE. Windows only; the caller has initialised OLE.
#pragma once

#include <string>
#include <vector>

#include "browser/browser_system.h"

// Looks the class up by its registered name, creates its object (a local or in-process server)
// and makes `calls` in turn, each method found by name; stops at the first that fails.
AutomationResult CallAutomationMethods(const std::string& progId,
                                       const std::vector<AutomationCall>& calls);
