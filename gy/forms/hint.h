// Two-part hints: "short|long". The short part is the tool tip, the long part goes to the
// status bar; a hint without a bar serves as both.
#pragma once

#include <string>

namespace gy::forms {

std::string ShortHint(const std::string& hint);
std::string LongHint(const std::string& hint);

}  // namespace gy::forms
