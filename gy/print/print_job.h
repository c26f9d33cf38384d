// What a print job sends (portable): the print range, the order of pages and copies, and the
// progress dialog's page text.
#pragma once

#include <string>
#include <vector>

// PrintFromPage and PrintToPage, 0 meaning the first and the last page. Raising the first
// page above the last raises the last to it; lowering the last below the first lowers the
// first to it.
class TPrintRangeSetting {
 public:
  int PrintFromPage() const { return fromPage_; }
  int PrintToPage() const { return toPage_; }
  void SetPrintFromPage(int page);
  void SetPrintToPage(int page);

 private:
  int fromPage_ = 0;
  int toPage_ = 0;
};

struct TPageRange {
  int first = 0;
  int last = 0;  // first > last: nothing to print
  int Count() const { return last >= first ? last - first + 1 : 0; }
};

// The pages a job prints of pageCount recorded ones.
TPageRange PrintedRange(int printFromPage, int printToPage, int pageCount);

// The page numbers in the order they go to the printer: with collation every copy prints the
// whole range in turn, without it each page is printed copies times before the next.
std::vector<int> PrintOrder(const TPageRange& range, int copies, bool collate);

// "Page 3 of 12 x 2 Copies": the count of pages only for a range from page 1, the copies only
// with it and for more than one.
std::string ProgressPageText(int page, const TPageRange& range, int copies);

inline constexpr const char* kDefaultProgressMessage = "Sending Pages To Printer";
