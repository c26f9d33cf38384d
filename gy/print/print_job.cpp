// The print range, the order of pages and copies, and the progress text.
#include "print/print_job.h"

#include <algorithm>

void TPrintRangeSetting::SetPrintFromPage(int page) {
  fromPage_ = page;
  // From and to are kept in order: setting from 5 while to is 3 moves to up to 5.
  if (fromPage_ > toPage_) toPage_ = fromPage_;
}

void TPrintRangeSetting::SetPrintToPage(int page) {
  toPage_ = page;
  if (toPage_ < fromPage_) fromPage_ = toPage_;
}

TPageRange PrintedRange(int printFromPage, int printToPage, int pageCount) {
  TPageRange range;
  // From 0 means page 1. A from or to beyond the last recorded page is clamped to it: from 5, to 0
  // and 3 pages give 3 to 3.
  range.first = printFromPage == 0 ? 1 : std::min(printFromPage, pageCount);
  range.last = printToPage == 0 ? pageCount : std::min(printToPage, pageCount);
  return range;
}

std::vector<int> PrintOrder(const TPageRange& range, int copies, bool collate) {
  std::vector<int> order;
  // An empty range or a non-positive copy count gives no pages.
  if (range.Count() == 0 || copies <= 0) return order;
  order.reserve(static_cast<std::size_t>(range.Count()) * static_cast<std::size_t>(copies));
  if (collate) {
    // For range 2 to 3 with two copies, collation gives 2,3,2,3 and the other branch gives
    // 2,2,3,3.
    for (int copy = 0; copy < copies; ++copy)
      for (int page = range.first; page <= range.last; ++page) order.push_back(page);
  } else {
    for (int page = range.first; page <= range.last; ++page)
      order.insert(order.end(), static_cast<std::size_t>(copies), page);
  }
  return order;
}

std::string ProgressPageText(int page, const TPageRange& range, int copies) {
  std::string text = "Page " + std::to_string(page);
  // The count and copies are shown only for a range that starts at page 1.
  if (range.first == 1) {
    text += " of " + std::to_string(range.Count());
    if (copies > 1) text += " x " + std::to_string(copies) + " Copies";
  }
  return text;
}
