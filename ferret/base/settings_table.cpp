/*
 * Builds the flat list of every setting with its section, key, type and default rendered as text,
 * for code that walks all settings at once. Each Describe overload turns one typed setting
 * constant into a row and formats its default the way the store writes that type. NumberedKey
 * joins a prefix and a decimal index, and AllSettings uses it to add the per-column width entries,
 * which have no named constants of their own.
 */
#include "base/settings_table.h"

#include "framework/string_routines.h"

// There is no padding or separator, so n 10 gives two digits and a negative n keeps its minus
// sign.
std::string NumberedKey(const char* prefix, int n) { return FormatText("%s%d", prefix, n); }

namespace {

// String settings carry no default, so their default text is always empty.
SettingDescription Describe(const StringSetting& s) {
  return {s.section, s.key, SettingDescription::Type::kString, ""};
}
SettingDescription Describe(const IntSetting& s) {
  return {s.section, s.key, SettingDescription::Type::kInteger, FormatText("%d", s.defaultValue)};
}
SettingDescription Describe(const BoolSetting& s) {
  // Booleans are rendered as upper-case TRUE or FALSE, the same words the store writes.
  return {s.section, s.key, SettingDescription::Type::kBoolean, s.defaultValue ? "TRUE" : "FALSE"};
}
SettingDescription Describe(const RectSetting& s) {
  const ProfileRect& r = s.defaultValue;
  // The header default {50, 50, 550, 350} becomes "50,50,550,350": left, top, right, bottom,
  // separated by commas with no blanks.
  return {s.section, s.key, SettingDescription::Type::kRectangle,
          FormatText("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom)};
}

}  // namespace

std::vector<SettingDescription> AllSettings() {
  using namespace settings;
  // The table test keys rows by section and key, so the order here is free, but each pair must
  // appear only once.
  std::vector<SettingDescription> all = {
      Describe(kBrowserType),
      Describe(kExePath),
      Describe(kCacheFile),
      Describe(kHistoryFile),
      Describe(kBookmarkFile),
      Describe(kUseCacheApi),
      Describe(kActivateOnShow),
      Describe(kCheckForStartPage),
      Describe(kUseDummyWinsock),
      Describe(kDumpSkipScripts),
      Describe(kDumpHomeIsIndex),
      Describe(kDumpLinkPresent),
      Describe(kDumpLinkMissing),
      Describe(kDumpImagePresent),
      Describe(kDumpImageMissing),
      Describe(kDumpLinkedImages),
      Describe(kDisplaySkipScripts),
      Describe(kDisplayHomeIsIndex),
      Describe(kDisplayLinkPresent),
      Describe(kDisplayLinkMissing),
      Describe(kDisplayImagePresent),
      Describe(kDisplayImageMissing),
      Describe(kConfirmRemoves),
      Describe(kLoadCacheAtStart),
      Describe(kJournalFile),
      Describe(kJournalDebug),
      Describe(kJournalFlushOnWrite),
      Describe(kHttpProxy),
      Describe(kHttpProxyPort),
      Describe(kMaxDepth),
      Describe(kReadTimeout),
      Describe(kDumpPath),
      Describe(kTempPath),
      Describe(kExportPath),
      Describe(kGrabPath),
      Describe(kSearchWordList),
      Describe(kSearchAnd),
      Describe(kSearchMatchCase),
      Describe(kSearchWholeWord),
      Describe(kWindowState),
      Describe(kWindowPosition),
      Describe(kMdiState),
      Describe(kShowBarPosition),
      Describe(kSortColumn),
      Describe(kFontFaceName),
      Describe(kFontHeight),
      Describe(kFontWidth),
      Describe(kFontWeight),
      Describe(kFontCharSet),
      Describe(kFontQuality),
      Describe(kFontPitchAndFamily),
      Describe(kFontRgb),
  };
  // The column widths come from an array, so one integer row is appended per index from 0 to
  // kEntryColumnCount - 1. With the five widths this adds entrycol0 with 250 through entrycol4
  // with 92, all in the window section.
  for (int n = 0; n < kEntryColumnCount; ++n) {
    all.push_back({kWindowSection, NumberedKey(kEntryColumnKey, n),
                   SettingDescription::Type::kInteger, FormatText("%d", kEntryColumnWidths[n])});
  }
  return all;
}
