// What the font list holds: the four view types and their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class TViewType : std::uint8_t { Screen = 0, Printer = 1, Folder = 2, Installed = 3 };

// "Screen Fonts", "Printer Fonts", "Fonts in a Folder", "Installed Fonts".
std::string ViewTypeStatusName(TViewType viewType);
// The stored name: "Printer", "Installed", or "Screen" for both Screen and Folder (the
// Folder view is never restored at start).
std::string StoredViewTypeName(TViewType viewType);
// The view type a stored name loads at start ("Screen", "Printer", "Installed", exact and
// case-sensitive); any other text loads none.
std::optional<TViewType> ViewTypeToLoad(const std::string& storedName);
