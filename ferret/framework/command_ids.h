// Command identifiers of FERRET, as the menus, accelerators and toolbars send them.
// The resource script keeps its own #defines with the same numbers.
#pragma once

namespace cmd {

// Framework commands.
inline constexpr unsigned kFileNew = 57600;
// The framework block counts up from kFileNew. Every value in both groups is distinct, because
// command routing and update handlers tell commands apart by number alone.
inline constexpr unsigned kFileOpen = 57601;
inline constexpr unsigned kFileClose = 57602;
inline constexpr unsigned kDumpAll = 57603;  // shares the framework's File Save number
inline constexpr unsigned kSaveAs = 57604;
// It is listed with the framework commands because its number, 57610, falls in that block between
// kSaveAs and kRecentFile.
inline constexpr unsigned kModifyQueueEntry = 57610;
inline constexpr unsigned kRecentFile = 57616;
inline constexpr unsigned kCopy = 57634;
inline constexpr unsigned kFind = 57636;
inline constexpr unsigned kArrangeIcons = 57649;
inline constexpr unsigned kCascade = 57650;
inline constexpr unsigned kTile = 57651;
inline constexpr unsigned kAbout = 57664;
inline constexpr unsigned kExit = 57665;
inline constexpr unsigned kHelpTopics = 57667;
inline constexpr unsigned kContextHelp = 57669;
inline constexpr unsigned kHelp = 57670;
// The toolbar and status-bar commands form a block of their own at 59392 and 59393, well above the
// other framework numbers.
inline constexpr unsigned kToolbar = 59392;
inline constexpr unsigned kStatusBar = 59393;

// FERRET's own commands.
inline constexpr unsigned kRemoveSelected = 32771;
// FERRET's numbers run from 32771 to 32850 with gaps. All of them lie below 57600, so they cannot
// collide with the framework block. A new command needs a number that neither group uses.
inline constexpr unsigned kInformation = 32773;
inline constexpr unsigned kRemoveAllCache = 32774;
inline constexpr unsigned kDemonstration = 32775;
inline constexpr unsigned kDumpSelected = 32778;
inline constexpr unsigned kDisplayEntry = 32779;
inline constexpr unsigned kListPages = 32780;
inline constexpr unsigned kListImages = 32781;
inline constexpr unsigned kListAll = 32782;
inline constexpr unsigned kBrowserGone = 32783;
inline constexpr unsigned kEndDisplay = 32785;
inline constexpr unsigned kAddBookmark = 32788;
inline constexpr unsigned kListFont = 32789;
inline constexpr unsigned kFindNext = 32790;
inline constexpr unsigned kSettings = 32791;
inline constexpr unsigned kProgressOk = 32793;
inline constexpr unsigned kProgressCancel = 32794;
inline constexpr unsigned kDefaults = 32795;
inline constexpr unsigned kDemoCancel = 32796;
inline constexpr unsigned kDemoContinue = 32797;
inline constexpr unsigned kGrabPages = 32802;
inline constexpr unsigned kAddQueueEntry = 32803;
inline constexpr unsigned kRemoveAllDump = 32806;
inline constexpr unsigned kNextEntry = 32807;
// The demonstration steps take four consecutive numbers, 32808 to 32811.
inline constexpr unsigned kDemoDisplayFirst = 32808;
inline constexpr unsigned kDemoDisplayThree = 32809;
inline constexpr unsigned kDemoDump = 32810;
inline constexpr unsigned kDemoDeleteDump = 32811;
inline constexpr unsigned kRelink = 32812;
inline constexpr unsigned kGrabCache = 32813;
inline constexpr unsigned kBrowserCache = 32815;
inline constexpr unsigned kQueueRemoveSelected = 32816;
inline constexpr unsigned kQueueRemoveAll = 32817;
inline constexpr unsigned kSearch = 32818;
inline constexpr unsigned kQueueSave = 32819;
inline constexpr unsigned kQueueSaveAs = 32820;
inline constexpr unsigned kGifSummaries = 32821;
inline constexpr unsigned kJpegSummaries = 32822;
inline constexpr unsigned kRevisitEntry = 32823;
inline constexpr unsigned kRemoveSite = 32825;
inline constexpr unsigned kViewImagesDouble = 32828;
inline constexpr unsigned kDumpSite = 32831;
inline constexpr unsigned kExport = 32832;
// This is the highest of FERRET's numbers, well past the others, which end at 32832.
inline constexpr unsigned kExportWebArchive = 32850;

}  // namespace cmd
