// ferret-cli grab: "Grab pages" without windows, over the blocking client.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "base/clock.h"
#include "base/server_logins.h"
#include "entries/word_splitter.h"
#include "ferret-cli/cli_commands.h"
#include "framework/string_routines.h"
#include "grab/blocking_fetch.h"
#include "grab/grab_cache_doc.h"
#include "grab/grab_queue.h"
#include "grab/grab_run.h"
#include "grab/http_transfer.h"
#include "grab/stream_socket.h"

namespace {

// The user list: one record a line, label, URL prefix, user name and password separated by
// tabs. None when the file cannot be read.
std::optional<std::vector<ServerLogin>> ReadUsers(const std::string& path) {
  // Opened as binary, so a CRLF file keeps its '\r', which is removed below.
  std::ifstream in(path, std::ios::binary);
  // Only a file that cannot be opened gives no list; an empty file gives an empty list.
  if (!in) return std::nullopt;
  std::vector<ServerLogin> logins;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      // With no tab left, the length npos takes the rest of the line: "a\tb\tc\td" yields the four
      // fields a, b, c and d.
      fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    // Lines with fewer than four fields, or with an empty user name, are skipped; fields after the
    // fourth are ignored, and an empty password is kept.
    if (fields.size() < 4 || fields[2].empty()) continue;
    logins.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return logins;
}

// Prints each entry as it is settled.
class CPrintingObserver : public CGrabRunObserver {
 public:
  CPrintingObserver(const CGrabQueue& queue, std::FILE* out) : m_queue(queue), m_out(out) {}
  // Reads the entry back from the queue it refers to, so the queue has to outlive the observer.
  void EntryChanged(std::size_t index) override {
    const CQueueEntry& entry = m_queue.At(index);
    // An entry that is still waiting is not printed; every other status is printed and counted.
    if (entry.m_nStatus == kQueueWaiting) return;
    std::fprintf(m_out, "%s\t%s\n", entry.m_strUrl.c_str(), entry.m_strStatus.c_str());
    // Any settled status other than complete adds to the failed count.
    ++(entry.m_nStatus == kQueueComplete ? complete : failed);
  }
  void EntryAdded(std::size_t) override {}

  int complete = 0;
  int failed = 0;

 private:
  const CGrabQueue& m_queue;
  std::FILE* m_out;
};

}  // namespace

int GrabCommand(const CCommandLine& line) {
  const CGrabOptions& options = line.grab;
  if (options.cache.empty()) {
    std::fprintf(line.err, "ferret-cli: grab needs --cache DIR\n");
    return kExitFailed;
  }
  // Exactly one source is accepted: neither a queue file nor --url is refused, and so are both.
  if (line.arguments.empty() == line.urls.empty()) {
    std::fprintf(line.err, "ferret-cli: grab takes a queue file or --url, not both\n");
    return kExitFailed;
  }
  std::vector<ServerLogin> logins;
  if (!options.users.empty()) {
    // The user list is read before the queue or the cache is touched, so an unreadable list
    // changes nothing.
    auto read = ReadUsers(options.users);
    if (!read) {
      std::fprintf(line.err, "ferret-cli: cannot read %s\n", options.users.c_str());
      return kExitFailed;
    }
    logins = std::move(*read);
  }

  CGrabQueue queue;
  if (!line.arguments.empty()) {
    // A queue file that does not exist is refused here instead of starting with an empty queue.
    if (!std::filesystem::exists(line.arguments[0])) {
      std::fprintf(line.err, "Unable to open queue index %s\n", line.arguments[0].c_str());
      return kExitFailed;
    }
    queue.Read(line.arguments[0]);
  }
  for (const std::string& typed : line.urls) {
    // A URL that NormaliseQueueUrl cannot accept ends the command before anything is fetched.
    const std::optional<std::string> url = NormaliseQueueUrl(typed);
    if (!url) {
      std::fprintf(line.err, "Only http urls supported. Please select an alternative url\n");
      return kExitFailed;
    }
    CQueueEntry entry;
    // Each typed URL is its own root and gets --follow and --load from the options.
    entry.m_strUrl = entry.m_strRootUrl = *url;
    entry.m_nFollow = options.follow;
    entry.m_nLoad = options.load;
    queue.Append(std::move(entry));
  }

  std::string directory = options.cache;
  // The cache path gets a trailing separator: "cache" becomes "cache\" on Windows.
  EnsureTrailing(directory, static_cast<char>(std::filesystem::path::preferred_separator));
  std::error_code error;
  // The error from create_directories is not reported; the is_directory test below decides.
  std::filesystem::create_directories(directory, error);
  if (!std::filesystem::is_directory(directory)) {
    std::fprintf(line.err, "Unable to create or open grab cache index\n");
    return kExitFailed;
  }
  CGrabCacheDoc cache;
  cache.OpenIn(directory);

  CClock clock;
  CGrabSettings settings{options.proxyHost, options.proxyPort, options.maxDepth};
  CPrintingObserver printer(queue, line.out);
  CGrabRun run(queue, cache, std::move(logins), settings, clock, &printer);
  // Each round fetches the one order the run hands out, with a new socket and a blocking transfer,
  // and returns the outcome, until the run stops.
  for (run.Start(); run.IsRunning();) {
    CHttpTransfer transfer(run.Order());
    RunBlockingTransfer(transfer, *MakeStreamSocket(), options.timeoutSeconds);
    run.Complete(CFetchOutcome::Of(transfer));
  }

  bool saved = cache.Save();
  // The queue is written back only when it was read from a file; the write is tried even when
  // saving the cache failed.
  if (!line.arguments.empty()) saved = queue.Write(line.arguments[0]) && saved;
  std::fprintf(line.out, "%d complete, %d failed\n", printer.complete, printer.failed);
  if (!saved) {
    std::fprintf(line.err, "ferret-cli: the grab cache or the queue could not be saved\n");
    return kExitFailed;
  }
  // A save failure gives status 2 even when every entry completed; otherwise status 1 when any
  // entry failed.
  return printer.failed == 0 ? kExitDone : kExitSomeFailed;
}
