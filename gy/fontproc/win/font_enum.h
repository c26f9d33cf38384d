// Asking Windows which fonts exist: the font families of the screen and of a printer,
// whether a TrueType font is installed, selecting a font by face name, and the
// enumeration callbacks with which the font properties window collects its facts.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "fontproc/font_descriptions.h"
#include "forms/list_view.h"
#include "forms/scoped_handles.h"

// Fills the font list with the screen's font families, one entry per face.
void EnumScreenFonts(gy::forms::TListView& fonts);
// The same for the printer whose device context is given (the caller owns it).
void EnumPrinterFonts(HDC printer, gy::forms::TListView& fonts);

// The family-enumeration callback of both: `list` is the TListView to fill. Each face gets
// one entry, however many character sets GDI reports it in.
int CALLBACK AddFontFamilyProc(const LOGFONTA* logFont, const TEXTMETRICA* metric, DWORD fontType,
                               LPARAM list);

// The registry key (under HKEY_LOCAL_MACHINE) that lists the installed fonts: the Windows NT
// branch on NT systems, the Windows branch on Windows 95 and 98.
const char* InstalledFontsKey();
// Whether the registry lists `name` + " (TrueType)" as an installed font.
bool IsTrueTypeFontInstalled(const std::string& name);
// Whether the screen offers a TrueType face named `face` (asked of GDI, not the registry).
bool HasTrueTypeFace(const std::string& face);

// The installed-fonts key, opened once for many questions (a load asks for every file).
class TInstalledFontsKey {
 public:
  TInstalledFontsKey();
  // The installed-fonts key at another place (tests give a scratch key).
  TInstalledFontsKey(HKEY root, const std::string& path);
  // IsTrueTypeFontInstalled's answer; a missing key gives false.
  bool Contains(const std::string& name) const;
  // Whether the key holds the value `valueName` (a full value name with its suffix).
  bool ContainsValue(const std::string& valueName) const;

 private:
  gy::forms::TRegistryKey key_;
};

// A font as printing describes it: a face name and a style set.
struct TFontSpec {
  std::string Name;
  TFontStyles Style;
};
// Gives `font` the face GDI reports for `name` and adds the styles of its style name;
// returns whether the font's name now equals `name`. Names of 32 characters or more are no
// face names: they give false without asking GDI.
bool SelectFontByName(const std::string& name, TFontSpec& font);

// Callbacks for the font properties window; each continues the enumeration and writes
// where its caller's value says.
struct TFontFacts {  // the last match reported
  ENUMLOGFONTEXA LogFont;
  NEWTEXTMETRICA Metric;
};
int CALLBACK CopyFontFactsProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM facts);
int CALLBACK FontTypeTextProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM control);
int CALLBACK PitchTextProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM control);
int CALLBACK FamilyTextProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM control);
int CALLBACK FaceTextProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM control);
int CALLBACK AddScriptProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM strings);
int CALLBACK AddStyleProc(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM strings);

// A string from one of GDI's fixed character arrays: up to the first zero or the end.
std::string FixedText(const BYTE* text, size_t size);
