/*
 * Wraps GDI font enumeration and the registry's installed-fonts key. Each callback gets its
 * destination through the LPARAM (a list view, a window, a string vector, a TFontSpec or a
 * TFontFacts) and fills it from each reported LOGFONT and TEXTMETRIC. FixedText turns GDI's
 * fixed-size, possibly unterminated character arrays into strings. Callbacks that return 1 let the
 * enumeration go on, so those writing one target keep the last entry; SelectFontProc returns 0 to
 * keep the first.
 */
#include "fontproc/win/font_enum.h"

#include <algorithm>
#include <cstring>

#include "forms/scoped_handles.h"

using gy::forms::TWindowDC;

namespace {

const ENUMLOGFONTEXA& Extended(const LOGFONTA* logFont) {
  // GDI passes an ENUMLOGFONTEX whose first member is the LOGFONT.
  return *reinterpret_cast<const ENUMLOGFONTEXA*>(logFont);
}

std::string FaceOf(const LOGFONTA* logFont) {
  // The face array may fill all LF_FACESIZE bytes with no terminator; FixedText stops at that
  // size.
  return FixedText(reinterpret_cast<const BYTE*>(logFont->lfFaceName), LF_FACESIZE);
}

std::uint8_t PitchAndFamilyOf(const TEXTMETRICA* metric) { return metric->tmPitchAndFamily; }

// Image index per type: 0 for TrueType, 1 for Raster, and 2 for anything else, which FontTypeName
// leaves as Vector.
int ImageOfType(const std::string& typeName) {
  if (typeName == "TrueType") return 0;
  if (typeName == "Raster") return 1;
  return 2;
}

// With DEFAULT_CHARSET and an empty face name, EnumFontFamiliesEx reports every face in every
// character set.
LOGFONTA AllFaces() {
  LOGFONTA logFont{};
  logFont.lfCharSet = DEFAULT_CHARSET;
  return logFont;
}

void SetControlText(LPARAM control, const std::string& text) {
  SetWindowTextA(reinterpret_cast<HWND>(control), text.c_str());
}

void AddUnique(LPARAM strings, const std::string& text) {
  auto* list = reinterpret_cast<std::vector<std::string>*>(strings);
  // A linear search keeps the first-seen order and drops repeats.
  if (std::find(list->begin(), list->end(), text) == list->end()) list->push_back(text);
}

int CALLBACK SelectFontProc(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM target) {
  auto* font = reinterpret_cast<TFontSpec*>(target);
  font->Name = FaceOf(logFont);
  const auto& extended = Extended(logFont);
  // Styles found in the style name are added to those the font already has; none are cleared.
  TFontStyles named = StyleFromName(FixedText(extended.elfStyle, sizeof extended.elfStyle));
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    if (named.has(style)) font->Style.add(style);
  return 0;  // only the first match counts
}

}  // namespace

std::string FixedText(const BYTE* text, size_t size) {
  const char* chars = reinterpret_cast<const char*>(text);
  // strnlen bounds the length. "Arial" followed by zeros in a 32-byte array gives "Arial", and 32
  // non-zero bytes give all 32.
  return std::string(chars, strnlen(chars, size));
}

int CALLBACK AddFontFamilyProc(const LOGFONTA* logFont, const TEXTMETRICA* metric, DWORD,
                               LPARAM list) {
  auto& fonts = *reinterpret_cast<gy::forms::TListView*>(list);
  // The face is compared only with the previously added caption, ignoring case. Repeats of a face
  // are dropped only when they arrive in a row.
  std::string face = FaceOf(logFont);
  // GDI reports every character set of a face in a row: one entry per face.
  if (!fonts.Empty() && lstrcmpiA(fonts.LastAddedCaption().c_str(), face.c_str()) == 0) return 1;

  std::uint8_t pitchAndFamily = PitchAndFamilyOf(metric);
  std::string type = FontTypeName(pitchAndFamily);
  int image = ImageOfType(type);
  const auto& extended = Extended(logFont);
  // Only TrueType faces show their style name; raster and vector faces show "-".
  std::string style =
      image == 0 ? FixedText(extended.elfStyle, sizeof extended.elfStyle) : std::string("-");
  fonts.AddSorted(face, {style, FamilyName(pitchAndFamily), PitchName(pitchAndFamily)}, image);
  return 1;
}

void EnumScreenFonts(gy::forms::TListView& fonts) {
  TWindowDC screen(nullptr);
  LOGFONTA logFont = AllFaces();
  EnumFontFamiliesExA(screen.Get(), &logFont, reinterpret_cast<FONTENUMPROCA>(AddFontFamilyProc),
                      reinterpret_cast<LPARAM>(&fonts), 0);
}

void EnumPrinterFonts(HDC printer, gy::forms::TListView& fonts) {
  // Without a printer DC, the list is left as it is.
  if (!printer) return;
  LOGFONTA logFont = AllFaces();
  EnumFontFamiliesExA(printer, &logFont, reinterpret_cast<FONTENUMPROCA>(AddFontFamilyProc),
                      reinterpret_cast<LPARAM>(&fonts), 0);
}

const char* InstalledFontsKey() {
  // The high bit of the version is set on Windows 95 and 98 only.
  bool windowsNT = (GetVersion() & 0x80000000u) == 0;
  return windowsNT ? "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"
                   : "Software\\Microsoft\\Windows\\CurrentVersion\\Fonts";
}

TInstalledFontsKey::TInstalledFontsKey()
    : TInstalledFontsKey(HKEY_LOCAL_MACHINE, InstalledFontsKey()) {}

TInstalledFontsKey::TInstalledFontsKey(HKEY root, const std::string& path) {
  // A failed open releases key_, and ContainsValue answers false whenever key_ is empty.
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, key_.Receive()) != ERROR_SUCCESS)
    key_.Release();
}

bool TInstalledFontsKey::Contains(const std::string& name) const {
  // The value name has " (TrueType)" appended, so "Arial" is looked up as "Arial (TrueType)".
  return ContainsValue(name + " (TrueType)");
}

bool TInstalledFontsKey::ContainsValue(const std::string& valueName) const {
  if (!key_) return false;
  // No type or data buffers are passed, so only the value's existence is asked.
  return RegQueryValueExA(key_.Get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

namespace {

// Enumeration callback: notes a TrueType face.
int CALLBACK NoteTrueTypeFace(const LOGFONTA*, const TEXTMETRICA*, DWORD type, LPARAM found) {
  // The flag is only ever set, so one TrueType entry among the face's character sets is enough.
  if (type & TRUETYPE_FONTTYPE) *reinterpret_cast<bool*>(found) = true;
  return 1;
}

}  // namespace

bool HasTrueTypeFace(const std::string& face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // lstrcpynA cuts a long face name to LF_FACESIZE - 1 characters and terminates it.
  lstrcpynA(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
  bool found = false;
  gy::forms::TWindowDC screen(nullptr);
  // A named face limits the enumeration to that face's entries.
  EnumFontFamiliesExA(screen.Get(), &wanted, NoteTrueTypeFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

bool IsTrueTypeFontInstalled(const std::string& name) {
  return TInstalledFontsKey().Contains(name);
}

bool SelectFontByName(const std::string& name, TFontSpec& font) {
  // The name and its terminator must fit the 32-byte face array, so the name can have at most 31
  // characters. The memcpy below copies the terminator too.
  if (name.size() >= LF_FACESIZE) return false;
  LOGFONTA logFont = AllFaces();
  std::memcpy(logFont.lfFaceName, name.c_str(), name.size() + 1);
  EnumFontFamiliesExA(TWindowDC(nullptr).Get(), &logFont,
                      reinterpret_cast<FONTENUMPROCA>(SelectFontProc),
                      reinterpret_cast<LPARAM>(&font), 0);
  // The callback replaces Name with the enumerated face's name; the result compares it with the
  // requested name case-sensitively.
  return font.Name == name;
}

int CALLBACK CopyFontFactsProc(const LOGFONTA* logFont, const TEXTMETRICA* metric, DWORD,
                               LPARAM facts) {
  auto* target = reinterpret_cast<TFontFacts*>(facts);
  // Returning 1 continues the enumeration, so the facts kept are those of the last entry reported.
  target->LogFont = Extended(logFont);
  target->Metric = *reinterpret_cast<const NEWTEXTMETRICA*>(metric);
  return 1;
}

int CALLBACK FontTypeTextProc(const LOGFONTA*, const TEXTMETRICA* metric, DWORD, LPARAM control) {
  // Each entry rewrites the control's text, so the control ends with the last entry's type.
  SetControlText(control, FontTypeName(PitchAndFamilyOf(metric)));
  return 1;
}

int CALLBACK PitchTextProc(const LOGFONTA*, const TEXTMETRICA* metric, DWORD, LPARAM control) {
  SetControlText(control, PitchDescription(PitchAndFamilyOf(metric)));
  return 1;
}

int CALLBACK FamilyTextProc(const LOGFONTA*, const TEXTMETRICA* metric, DWORD, LPARAM control) {
  SetControlText(control, FamilyName(PitchAndFamilyOf(metric)));
  return 1;
}

int CALLBACK FaceTextProc(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM control) {
  SetControlText(control, FaceOf(logFont));
  return 1;
}

int CALLBACK AddScriptProc(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM strings) {
  const auto& extended = Extended(logFont);
  // Each distinct script name is added once, in the order GDI reports them.
  AddUnique(strings, FixedText(extended.elfScript, sizeof extended.elfScript));
  return 1;
}

int CALLBACK AddStyleProc(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM strings) {
  const auto& extended = Extended(logFont);
  AddUnique(strings, FixedText(extended.elfStyle, sizeof extended.elfStyle));
  return 1;
}
