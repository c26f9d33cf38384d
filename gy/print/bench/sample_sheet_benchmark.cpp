// How long the page printer takes to lay out a sample sheet of 200 fonts (each face's name,
// then a sample line at 10, 14 and 24 points) into metafile pages, and how long print method
// one (TSampleSheet: each face's name at 6 points and a line of sample at 24, with the bands,
// borders and rules) takes, each against drawing the same lines straight onto metafile pages
// with TextOut, in the same run. A plain Windows program, run by hand:
//
//   sample_sheet_benchmark [--runs=N] [--fonts=N]
//
// The faces are the screen's TrueType faces, repeated until there are N (200); pages are laid
// out for 300 dpi as without a printer. The medians of N rounds (7) are printed.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "forms/scoped_handles.h"
#include "print/win/page_printer.h"
#include "print/win/sample_sheet.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr char kSample[] = "The quick brown fox jumps over the lazy dog 0123456789";
constexpr int kSampleSizes[] = {10, 14, 24};

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM faces) {
  auto& list = *reinterpret_cast<std::vector<std::string>*>(faces);
  if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != '@' &&
      std::find(list.begin(), list.end(), font->lfFaceName) == list.end())
    list.emplace_back(font->lfFaceName);
  return 1;
}

std::vector<std::string> Faces(std::size_t count) {
  std::vector<std::string> found;
  gy::forms::TWindowDC screen(nullptr);
  LOGFONTA any{};
  any.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(screen.Get(), &any, CollectFace, reinterpret_cast<LPARAM>(&found), 0);
  std::vector<std::string> faces;
  for (std::size_t i = 0; !found.empty() && faces.size() < count; ++i)
    faces.push_back(found[i % found.size()]);
  return faces;
}

int WithPagePrinter(const std::vector<std::string>& faces) {
  TPagePrinter printer(nullptr);
  printer.SetFriendlyHeader("&lSample sheet&r&p");
  printer.BeginDoc();
  for (const std::string& face : faces) {
    printer.SetFont({.face = face, .points = 9});
    printer.WriteLine(face);
    for (int points : kSampleSizes) {
      printer.SetFont({.face = face, .points = points});
      printer.WriteLine(kSample);
    }
  }
  printer.EndDoc();
  return printer.PageCount();
}

// Print method one over the faces, all of them printed.
int WithMethodOne(const std::vector<std::string>& faces) {
  TPagePrinter printer(nullptr);
  SetUpSheetPrinter(printer);
  TSampleSheet sheet(printer);
  std::vector<TSheetEntry> entries;
  for (const std::string& face : faces) {
    TSheetEntry entry;
    entry.caption = face;
    entry.selected = true;
    entry.font.face = face;
    entries.push_back(entry);
  }
  TPrintSettings settings;
  settings.allFonts = true;
  sheet.GeneratePages(settings, entries, {kSample});
  return printer.PageCount();
}

// The same lines drawn directly: one font made per line, a new metafile when a page is full.
// Each face's name at `nameSize`, then the sample at each of `sampleSizes`.
int StraightOntoMetafiles(const std::vector<std::string>& faces, int nameSize,
                          const std::vector<int>& sampleSizes) {
  gy::forms::TWindowDC screen(nullptr);
  RECT frame{0, 0, 8 * 2540, 10 * 2540};
  const int height = 3000;
  std::vector<gy::forms::TEnhMetafile> pages;
  HDC page = CreateEnhMetaFileA(screen.Get(), nullptr, &frame, nullptr);
  int y = 0;
  auto line = [&](const std::string& face, int points, const std::string& text) {
    gy::forms::TFontHandle font(CreateFontA(-MulDiv(points, 300, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                                            DEFAULT_CHARSET, OUT_TT_PRECIS, 0, PROOF_QUALITY, 0,
                                            face.c_str()));
    HGDIOBJ old = SelectObject(page, font.Get());
    SIZE size{};
    GetTextExtentPoint32A(page, text.c_str(), static_cast<int>(text.size()), &size);
    if (y + size.cy >= height) {
      SelectObject(page, old);
      pages.emplace_back(CloseEnhMetaFile(page));
      page = CreateEnhMetaFileA(screen.Get(), nullptr, &frame, nullptr);
      old = SelectObject(page, font.Get());
      y = 0;
    }
    TextOutA(page, 0, y, text.c_str(), static_cast<int>(text.size()));
    y += size.cy;
    SelectObject(page, old);
  };
  for (const std::string& face : faces) {
    line(face, nameSize, face);
    for (int points : sampleSizes) line(face, points, kSample);
  }
  pages.emplace_back(CloseEnhMetaFile(page));
  return static_cast<int>(pages.size());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  std::size_t fontCount = 200;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument.rfind("--runs=", 0) == 0)
      runs = std::max(1, std::atoi(argument.c_str() + 7));
    else if (argument.rfind("--fonts=", 0) == 0)
      fontCount = static_cast<std::size_t>(std::max(1, std::atoi(argument.c_str() + 8)));
  }
  std::vector<std::string> faces = Faces(fontCount);
  if (faces.empty()) {
    std::fprintf(stderr, "no TrueType face on this system\n");
    return 1;
  }
  const std::vector<int> sampleSizes(std::begin(kSampleSizes), std::end(kSampleSizes));
  std::vector<double> printerTimes, straightTimes, methodTimes, methodStraightTimes;
  int printerPages = 0, straightPages = 0, methodPages = 0, methodStraightPages = 0;
  for (int run = 0; run < runs; ++run) {
    TClock::time_point start = TClock::now();
    printerPages = WithPagePrinter(faces);
    printerTimes.push_back(MillisecondsSince(start));
    start = TClock::now();
    straightPages = StraightOntoMetafiles(faces, 9, sampleSizes);
    straightTimes.push_back(MillisecondsSince(start));
    start = TClock::now();
    methodPages = WithMethodOne(faces);
    methodTimes.push_back(MillisecondsSince(start));
    start = TClock::now();
    methodStraightPages = StraightOntoMetafiles(faces, 6, {24});
    methodStraightTimes.push_back(MillisecondsSince(start));
  }
  double printer = Median(printerTimes), straight = Median(straightTimes);
  double method = Median(methodTimes), methodStraight = Median(methodStraightTimes);
  std::printf("%zu fonts, %d runs\n", faces.size(), runs);
  std::printf("page printer (4 lines a font): median %.1f ms, %d pages\n", printer, printerPages);
  std::printf("straight onto EMF:             median %.1f ms, %d pages\n", straight, straightPages);
  std::printf("ratio:                         %.2f\n", printer / straight);
  std::printf("print method one:              median %.1f ms, %d pages\n", method, methodPages);
  std::printf("straight onto EMF (2 lines):   median %.1f ms, %d pages\n", methodStraight,
              methodStraightPages);
  std::printf("ratio:                         %.2f\n", method / methodStraight);
  return 0;
}
