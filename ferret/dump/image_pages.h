// Image summary pages: pages of thumbnails, 30 images to a page and two to a row, each in a
// 50 by 50 box with its name, size and URL, linked to the full image; and the enlarged view of
// a single image.
#pragma once

#include <cstdint>

class CCacheEntry;
class CDumpDoc;
class CIndexDoc;

inline constexpr int kImagesPerSummaryPage = 30;
inline constexpr int kSummaryPageFailed = -2;

// Writes the summary pages of the images of `type` (1 JPEG, 2 GIF) into `destination` and
// enters them there ("!!!This.Pc.GIFs.001!!!" and so on). The images come from `source` (a
// cache, whose pages show its files by file URL) or, without one, from the destination itself
// (a dump, whose pages name its files). Returns the number of pages, 0 when there is no image
// of the type, or kSummaryPageFailed when a page file could not be written.
int WriteSummaryPages(CDumpDoc& destination, CIndexDoc* source, int type);

// Writes the enlarged view of `image` at `percent` into the temporary dump and enters it there
// ("<image URL>X125.htm", local file IMGX.HTM made unique); none when the page could not be
// written.
CCacheEntry* WriteEnlargedView(CDumpDoc& temporaryDump, const CCacheEntry& image, int percent);
