/*
 * Maps TMainSettings to and from named text values in a TSettingsValues store. Plain settings sit
 * in the root key (the empty key name) and are read and written through TRootKey with the
 * encodings of settings_encoding. Favourites, each docking toolbar and two reserved groups get
 * subkeys of their own. ReadMainSettings overwrites only fields whose stored text is present and
 * valid, and WriteMainSettings writes the same names back, so a name changed on one side only
 * would lose that value.
 */
#include "settings/main_settings.h"

#include "settings/settings_encoding.h"

namespace {

// These are the only names kept from these two keys; a value stored under any other name is
// neither read nor written back.
const char* const kANSITableNames[] = {"AutoUpdate", "StayOnTop", "Grid",
                                       "Left",       "Top",       "FontSize"};
const char* const kPrintNames[] = {"PrintMethod",    "PrintRange", "FontName",   "FontNameSize",
                                   "FontSampleSize", "HeaderFont", "HeaderLeft", "HeaderCenter",
                                   "HeaderRight",    "FooterFont", "FooterLeft", "FooterCenter",
                                   "FooterRight",    "Left",       "Top"};

// The numbers must run without a gap, since LoadFavouriteFolders stops at the first missing one.
std::string FavouriteValueName(std::size_t n) { return "FavouriteFolder_" + std::to_string(n); }

std::string ToolbarKey(const std::string& name) { return std::string(kToolbarsKey) + "\\" + name; }

// Reading and writing one setting of the root key by its kind.
class TRootKey {
 public:
  // Holds only a reference, so `values` must outlive it; every name goes under the empty key,
  // which is the root key itself.
  explicit TRootKey(TSettingsValues& values) : values_(values) {}

  // Each Read passes the field as its fallback, so a missing or unparsable value keeps the
  // default.
  void Read(const char* name, int& value) { value = IntegerSetting(values_.Read("", name), value); }
  void Read(const char* name, bool& value) {
    value = BooleanSetting(values_.Read("", name), value);
  }
  // Any present text, even an empty one, replaces the string.
  void Read(const char* name, std::string& value) {
    if (auto text = values_.Read("", name)) value = *text;
  }
  // State values are "True" and "False", not "1" and "0". A "1" read here falls back, so a name
  // must be written with WriteState to be read with ReadState.
  void ReadState(const char* name, bool& value) {
    value = StateSetting(values_.Read("", name), value);
  }

  void Write(const char* name, int value) { values_.Write("", name, IntegerText(value)); }
  void Write(const char* name, bool value) { values_.Write("", name, BooleanText(value)); }
  void Write(const char* name, const std::string& value) { values_.Write("", name, value); }
  void WriteState(const char* name, bool value) { values_.Write("", name, StateText(value)); }

 private:
  TSettingsValues& values_;
};

// A listed name with no stored value gets no entry, so WriteReserved later writes nothing for it.
template <std::size_t N>
TReservedValues ReadReserved(TSettingsValues& values, const char* key,
                             const char* const (&names)[N]) {
  TReservedValues reserved;
  for (const char* name : names)
    if (auto text = values.Read(key, name)) reserved[name] = *text;
  return reserved;
}

void WriteReserved(TSettingsValues& values, const char* key, const TReservedValues& reserved) {
  for (const auto& [name, text] : reserved) values.Write(key, name, text);
}

// `placement` supplies the defaults field by field; "Rev" is not read back.
TToolbarPlacement ReadToolbar(TSettingsValues& values, const std::string& name,
                              TToolbarPlacement placement) {
  std::string key = ToolbarKey(name);
  placement.Visible = BooleanSetting(values.Read(key, "Visible"), placement.Visible);
  if (auto dock = values.Read(key, "DockedTo")) placement.DockedTo = *dock;
  placement.DockRow = IntegerSetting(values.Read(key, "DockRow"), placement.DockRow);
  placement.DockPos = IntegerSetting(values.Read(key, "DockPos"), placement.DockPos);
  placement.FloatLeft = IntegerSetting(values.Read(key, "FloatLeft"), placement.FloatLeft);
  placement.FloatTop = IntegerSetting(values.Read(key, "FloatTop"), placement.FloatTop);
  return placement;
}

void WriteToolbar(TSettingsValues& values, const std::string& name,
                  const TToolbarPlacement& placement) {
  std::string key = ToolbarKey(name);
  // "Rev" tells the layout of these values, so that a later layout can tell an old one.
  values.Write(key, "Rev", "1");
  values.Write(key, "Visible", BooleanText(placement.Visible));
  values.Write(key, "DockedTo", placement.DockedTo);
  values.Write(key, "DockRow", IntegerText(placement.DockRow));
  values.Write(key, "DockPos", IntegerText(placement.DockPos));
  values.Write(key, "FloatLeft", IntegerText(placement.FloatLeft));
  values.Write(key, "FloatTop", IntegerText(placement.FloatTop));
}

}  // namespace

std::vector<std::string> LoadFavouriteFolders(TSettingsValues& values) {
  values.CreateKey(kFavouriteFoldersKey);
  std::vector<std::string> folders;
  // Stored values 0, 1 and 3 load only the first two.
  for (std::size_t n = 0;; ++n) {
    std::optional<std::string> folder = values.Read(kFavouriteFoldersKey, FavouriteValueName(n));
    if (!folder) break;
    folders.push_back(*folder);
  }
  return folders;
}

void SaveFavouriteFolders(TSettingsValues& values, const std::vector<std::string>& folders) {
  // Deleting first drops entries past the new count. Cutting five favourites to three would
  // otherwise leave FavouriteFolder_3 and _4 for the next load to bring back.
  values.DeleteKey(kFavouriteFoldersKey);
  values.CreateKey(kFavouriteFoldersKey);
  for (std::size_t n = 0; n < folders.size(); ++n)
    values.Write(kFavouriteFoldersKey, FavouriteValueName(n), folders[n]);
}

void ReadMainSettings(TSettingsValues& values, TMainSettings& settings) {
  TRootKey root(values);
  // Maximized is read first because it decides whether the size and position are read; while it is
  // true, those fields keep what `settings` holds.
  root.Read("Maximized", settings.Maximized);
  if (!settings.Maximized) {
    root.Read("Height", settings.Height);
    root.Read("Width", settings.Width);
    root.Read("Left", settings.Left);
    root.Read("Top", settings.Top);
  }
  root.Read("FontListWidth", settings.FontListWidth);
  root.Read("FontSize", settings.FontSize);
  root.Read("WordWrap", settings.WordWrap);
  root.Read("FontColor", settings.FontColor);
  root.Read("BackgroundColor", settings.BackgroundColor);
  root.Read("FontList Visible", settings.FontListVisible);
  root.Read("Statusbar", settings.StatusBarVisible);
  root.Read("CompareList", settings.CompareList);
  root.Read("ConfirmFontDelete", settings.ConfirmFontDelete);
  root.Read("ToFontsFolder", settings.ToFontsFolder);
  // The root value "ANSITable" and the subkey kANSITableKey share a name but are separate entries:
  // one is a value, the other a key.
  root.Read("ANSITable", settings.ANSITable);
  root.Read("DefaultText", settings.DefaultText);
  root.Read("ViewType", settings.ViewType);
  root.Read("MarginLeft", settings.MarginLeft);
  root.Read("MarginTop", settings.MarginTop);
  root.Read("MarginRight", settings.MarginRight);
  root.Read("MarginBottom", settings.MarginBottom);
  root.ReadState("mitOperationToolbar_Checked", settings.OperationToolbarVisible);
  root.ReadState("mitTextToolbar_Checked", settings.TextToolbarVisible);
  root.ReadState("ckbSearchSubFolders_Checked", settings.SearchSubFolders);
  root.ReadState("ckbAutoRetrieve_Checked", settings.AutoRetrieve);
  root.ReadState("ckbIncludeOpenType_Checked", settings.IncludeOpenType);

  settings.FavouriteFolders = LoadFavouriteFolders(values);
  // operator[] inserts a default placement for a missing toolbar, which then serves as
  // ReadToolbar's fallback; only these two names are read.
  for (const char* name : {kOperationToolbarName, kTextToolbarName})
    settings.Toolbars[name] = ReadToolbar(values, name, settings.Toolbars[name]);
  settings.ANSITableValues = ReadReserved(values, kANSITableKey, kANSITableNames);
  settings.PrintValues = ReadReserved(values, kPrintKey, kPrintNames);
}

void WriteMainSettings(TSettingsValues& values, const TMainSettings& settings) {
  SaveFavouriteFolders(values, settings.FavouriteFolders);
  // Every toolbar in the map is written, whatever its name.
  for (const auto& [name, placement] : settings.Toolbars) WriteToolbar(values, name, placement);

  TRootKey root(values);
  root.Write("Maximized", settings.Maximized);
  // While maximised, the stored size is left as last written, which matches the read side skipping
  // it.
  if (!settings.Maximized) {
    root.Write("Height", settings.Height);
    root.Write("Width", settings.Width);
    root.Write("Left", settings.Left);
    root.Write("Top", settings.Top);
  }
  root.Write("FontListWidth", settings.FontListWidth);
  root.Write("FontSize", settings.FontSize);
  root.Write("Bold", settings.Bold);
  root.Write("Italic", settings.Italic);
  root.Write("Underline", settings.Underline);
  root.Write("WordWrap", settings.WordWrap);
  root.Write("FontColor", settings.FontColor);
  root.Write("BackgroundColor", settings.BackgroundColor);
  root.Write("FontList Visible", settings.FontListVisible);
  root.Write("Statusbar", settings.StatusBarVisible);
  root.Write("CompareList", settings.CompareList);
  root.Write("ConfirmFontDelete", settings.ConfirmFontDelete);
  root.Write("ToFontsFolder", settings.ToFontsFolder);
  root.Write("ANSITable", settings.ANSITable);
  root.Write("DefaultText", settings.DefaultText);
  root.Write("ViewType", settings.ViewType);
  root.Write("MarginLeft", settings.MarginLeft);
  root.Write("MarginTop", settings.MarginTop);
  root.Write("MarginRight", settings.MarginRight);
  root.Write("MarginBottom", settings.MarginBottom);
  root.WriteState("mitOperationToolbar_Checked", settings.OperationToolbarVisible);
  root.WriteState("mitTextToolbar_Checked", settings.TextToolbarVisible);
  root.WriteState("ckbSearchSubFolders_Checked", settings.SearchSubFolders);
  root.WriteState("ckbAutoRetrieve_Checked", settings.AutoRetrieve);
  root.WriteState("ckbIncludeOpenType_Checked", settings.IncludeOpenType);

  // Only names that ReadReserved found are written, with their text unchanged.
  WriteReserved(values, kANSITableKey, settings.ANSITableValues);
  WriteReserved(values, kPrintKey, settings.PrintValues);
}
