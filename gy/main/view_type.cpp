/*
 * Maps each view type to the name the status bar shows and to the name stored in the settings, and
 * maps a stored name back to a view type. Folder has no stored name of its own, so only Screen,
 * Printer and Installed come back from the settings.
 */
#include "main/view_type.h"

std::string ViewTypeStatusName(TViewType viewType) {
  switch (viewType) {
    case TViewType::Screen:
      return "Screen Fonts";
    case TViewType::Printer:
      return "Printer Fonts";
    case TViewType::Folder:
      return "Fonts in a Folder";
    case TViewType::Installed:
      return "Installed Fonts";
  }
  // A value outside the four enumerators falls through the switch and gets an empty name.
  return {};
}

std::string StoredViewTypeName(TViewType viewType) {
  switch (viewType) {
    case TViewType::Printer:
      return "Printer";
    case TViewType::Installed:
      return "Installed";
    default:
      return "Screen";
  }
}

// "Folder" or any other text, including a different letter case, gives nullopt. A Folder view that
// was stored as "Screen" therefore loads as Screen.
std::optional<TViewType> ViewTypeToLoad(const std::string& storedName) {
  if (storedName == "Screen") return TViewType::Screen;
  if (storedName == "Printer") return TViewType::Printer;
  if (storedName == "Installed") return TViewType::Installed;
  return std::nullopt;
}
