// Shortening a path or URL to fit a label: while the text is wider than the label, keep the
// drive (for a URL, everything up to the first "/" after "://"), then "...", and drop one more
// leading path component on each pass. The last component is always kept.
#pragma once

#include <functional>
#include <string>

// `width` measures a text in the label's font.
std::string ShortenPathForLabel(const std::string& path, int maxWidth,
                                const std::function<int(const std::string&)>& width);
