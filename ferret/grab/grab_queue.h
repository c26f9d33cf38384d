// The grab queue's entries and its index file (".qdx"): the URLs to fetch, how far to follow
// the links of each, and what happened at the last fetch.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum FollowMode : int {
  kFollowAll = 0,
  kFollowNone = 1,
  kFollowLocal = 2,
  kFollowOneLevel = 3,
  kFollowBelow = 4,  // this directory and below
};
enum LoadMode : int {
  kLoadAlways = 0,
  kLoadIfChanged = 1,
  kLoadOnce = 2,
};
enum QueueStatus : int {
  kQueueWaiting = 0,  // queued or in progress
  kQueueComplete = 1,
  kQueueFailed = 2,
};

inline constexpr const char* kQueueIndexMagic = "Cache-Ferret-queue-index-format-2";
inline constexpr const char* kQueuedText = "Queued";
inline constexpr const char* kGrabbingText = "Grabbing ...";
inline constexpr const char* kCompleteText = "Complete";
inline constexpr const char* kAbortedText = "Aborted ...";

// The texts of the queue list's "Follow" and "Action" columns; empty for other values.
const char* FollowModeText(int mode);
const char* LoadModeText(int mode);

struct CQueueEntry {
  std::string m_strUrl;
  std::string m_strRootUrl;  // where the crawl that found this entry started
  int m_nFollow = kFollowNone;
  int m_nLoad = kLoadOnce;
  int m_nStatus = kQueueWaiting;
  std::string m_strStatus = kQueuedText;
  std::uint32_t m_tStatus = 0;
  int m_nDepth = 0;  // 0 for the user's entries, one more per link followed

  // Whether the queue file keeps the entry: found links and "Load once only" entries are
  // dropped once they were processed.
  bool IsKept() const;
};

class CGrabQueue {
 public:
  std::size_t Count() const { return m_entries.size(); }
  CQueueEntry& At(std::size_t index) { return *m_entries[index]; }
  const CQueueEntry& At(std::size_t index) const { return *m_entries[index]; }
  // The entry with exactly `url`, or none.
  const CQueueEntry* Find(std::string_view url) const;
  CQueueEntry& Append(CQueueEntry entry);
  void Remove(std::size_t index);
  void Clear() { m_entries.clear(); }

  // Reads a queue index, appending its entries; a first line other than the magic, a file
  // that cannot be opened and every short line are journalled (level ERROR).
  void Read(const std::string& path);
  // Writes the magic and every kept entry, CR LF after each line; false when the file
  // could not be written (it is then left as it was).
  bool Write(const std::string& path) const;

 private:
  std::vector<std::unique_ptr<CQueueEntry>> m_entries;
};

// The URL typed for a queue entry made whole: "http://" in front when it has no "://", a
// "/" after a bare host; none when the result is not an http URL.
std::optional<std::string> NormaliseQueueUrl(std::string_view text);
