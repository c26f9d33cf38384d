/*
 * Turns the arguments into a CCommandLine and runs the chosen command. RunFerretCli first looks
 * for --help or -h anywhere on the line and, when found, prints the usage. Otherwise it installs
 * the memory settings backend and fills the defaults. These are the relink options from
 * DumpRelinkOptions and the program directory taken from argv[0]. Parse then reads options and
 * positional words, opens the journal if --journal was given, and finds the command in a table
 * with its argument limits. Every parse or dispatch problem ends in Usage, which prints the
 * problem and the usage text to the error stream and returns status 2.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "ferret-cli/cli_main.h"

#include "base/journal.h"
#include "base/settings_store.h"
#include "dump/relink_settings.h"
#include "ferret-cli/cli_commands.h"
#include "ferret-cli/memory_settings.h"
#include "framework/string_routines.h"
#include "readers/index_formats.h"

namespace {

// The %s is filled by FormatLines with one line per format that opens here, so the text has to be
// passed to printf-style functions with that argument.
constexpr const char* kUsage =
    "ferret-cli - Cache Ferret's dumps, search and export from the command line\n"
    "\n"
    "Usage:\n"
    "  ferret-cli list PATH\n"
    "  ferret-cli dump PATH OUT.IDX [--site TEXT | --url URL ...] [dump options] [--yes]\n"
    "  ferret-cli relink OUT.IDX\n"
    "  ferret-cli search PATH [--all] [--case] [--whole] WORD...\n"
    "  ferret-cli export PATH FILE [--warc] [--yes]\n"
    "  ferret-cli grab QUEUE.qdx --cache DIR [grab options]\n"
    "  ferret-cli grab --url URL [--url URL ...] --cache DIR [grab options]\n"
    "\n"
    "PATH is any index Cache Ferret opens, by its file name:\n"
    "%s"
    "\n"
    "  list     one line per entry, tab-separated: URL, content type, local file, modified,\n"
    "           accessed, size, width, height, title (dates in seconds since 1970)\n"
    "  dump     copies all entries, the entries of a site (TEXT: host or host/directory), or\n"
    "           the entries with the given URLs into the dump OUT.IDX, relinking their pages;\n"
    "           the images the pages show come along\n"
    "  relink   rewrites the links of every page of a dump (and converts an old dump)\n"
    "  search   prints the URLs of the pages that contain any of the words (--all: every\n"
    "           word; --case: in the same case; --whole: as whole words)\n"
    "  export   writes one comma-separated line per entry to FILE; a FILE named *.warc or\n"
    "           *.warc.gz (or --warc) gets a web archive (WARC 1.1) of the entries instead,\n"
    "           record by record compressed for *.gz\n"
    "  grab     fetches the entries of a saved queue (saved again afterwards), or new entries\n"
    "           for the URLs, into the grab cache DIR; one line per URL with its outcome\n"
    "\n"
    "Dump options (defaults as the program's \"Dump parameters\"):\n"
    "  --link-present N      links to pages in the dump: 0 full URL, 1 file (default), 2 "
    "unchanged\n"
    "  --link-missing N      links to pages not in the dump: 0 full URL, 1 missing page "
    "(default),\n"
    "                        2 unchanged\n"
    "  --image-present N     images in the dump, as --link-present (default 1)\n"
    "  --image-missing N     images not in the dump, as --link-missing (default 1)\n"
    "  --skip-scripts        leave everything inside scripts as it is\n"
    "  --dump-linked-images  also dump the images that pages only link to\n"
    "\n"
    "Grab options (defaults as the program's settings):\n"
    "  --follow MODE         links to follow: all, none (default), local, one-level, below\n"
    "  --load MODE           always (default), if-changed, once\n"
    "  --depth N             the deepest link followed (default 10)\n"
    "  --proxy HOST:PORT     fetch through an HTTP proxy\n"
    "  --timeout SECONDS     give up on a server silent this long (default 60)\n"
    "  --users FILE          log-ins: lines of label, URL prefix, user name, password, with\n"
    "                        tabs between them\n"
    "\n"
    "Questions the program would ask (create a missing directory, append to an existing dump,\n"
    "convert an old dump) are refused, with the program's message, unless --yes answers them.\n"
    "  --journal FILE        write the program's journal to FILE\n"
    "  --help                this text\n"
    "\n"
    "Exit status: 0 done, 1 no page matched (search) or some URL failed (grab), 2 refused or\n"
    "failed.\n";

// One line per format that opens here: its names, then what it is.
std::string FormatLines() {
  // Lists formats that have a `make` only, so the help shows only indexes that can be read here.
  std::string lines;
  for (const CIndexFormat& format : IndexFormats()) {
    if (format.make == nullptr) continue;
    std::string names;
    for (const char* name : format.names)
      if (name != nullptr)
        names += (names.empty() ? "" : " ") + std::string(name[0] == '.' ? "*" : "") + name;
    // The names are padded to 22 columns so that the descriptions line up.
    lines += FormatText("  %-22s %s\n", names.c_str(), format.displayName);
  }
  return lines;
}

int Usage(const char* problem, std::FILE* out, std::FILE* err) {
  if (problem != nullptr) std::fprintf(err, "ferret-cli: %s\n\n", problem);
  // With a problem, the problem and the usage go to `err` and the status is 2; a plain --help goes
  // to `out` with status 0.
  std::fprintf(problem != nullptr ? err : out, kUsage, FormatLines().c_str());
  return problem != nullptr ? kExitFailed : kExitDone;
}

// The index of `text` in `words`; false when it is none of them.
bool ParseWord(const std::string& text, std::initializer_list<const char*> words, int& value) {
  // The value is the word's position in the list: "none" in the --follow list gives 1.
  int index = 0;
  for (const char* word : words) {
    if (text == word) {
      value = index;
      return true;
    }
    ++index;
  }
  return false;
}

// A whole decimal number from `low` to `high`.
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  // Digits only and at most nine of them, so std::stoi cannot overflow and signs or spaces are
  // refused; on a range failure `value` has already been overwritten.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::stoi(text);
  return value >= low && value <= high;
}

// "--proxy HOST:PORT" (the port may be left out: 80).
bool ParseProxy(const std::string& text, CGrabOptions& grab) {
  // The last colon splits host from port: "proxy:8080" gives host "proxy" and port 8080, "proxy"
  // keeps port 80, and ":8080" fails because the host is empty.
  const std::size_t colon = text.rfind(':');
  grab.proxyHost = text.substr(0, colon);
  if (grab.proxyHost.empty()) return false;
  return colon == std::string::npos ||
         ParseNumber(text.substr(colon + 1), 1, 65535, grab.proxyPort);
}

// A grab option with its value; an error text, or none.
const char* ParseGrabOption(const std::string& arg, const std::string& value, CGrabOptions& grab) {
  // --cache and --users take any value; the grab command checks them when it runs.
  if (arg == "--cache") {
    grab.cache = value;
  } else if (arg == "--users") {
    grab.users = value;
  } else if (arg == "--follow") {
    if (!ParseWord(value, {"all", "none", "local", "one-level", "below"}, grab.follow))
      return "--follow takes all, none, local, one-level or below";
  } else if (arg == "--load") {
    if (!ParseWord(value, {"always", "if-changed", "once"}, grab.load))
      return "--load takes always, if-changed or once";
  } else if (arg == "--depth") {
    // --depth accepts 0 to 1000000; --timeout accepts 1 to 86400 seconds.
    if (!ParseNumber(value, 0, 1000000, grab.maxDepth)) return "--depth takes a number";
  } else if (arg == "--timeout") {
    if (!ParseNumber(value, 1, 86400, grab.timeoutSeconds)) return "--timeout takes seconds";
  } else if (arg == "--proxy") {
    if (!ParseProxy(value, grab)) return "--proxy takes HOST:PORT";
  }
  return nullptr;
}

// Must list the same options that ParseGrabOption handles, or a grab option would be refused as
// unknown.
bool IsGrabOption(const std::string& arg) {
  return arg == "--cache" || arg == "--users" || arg == "--follow" || arg == "--load" ||
         arg == "--depth" || arg == "--timeout" || arg == "--proxy";
}

bool ParseMode(const char* text, int& mode) {
  // Exactly one character from '0' to '2'; "1" gives 1 and "01" is refused.
  if (std::strlen(text) != 1 || text[0] < '0' || text[0] > '2') return false;
  mode = text[0] - '0';
  return true;
}

// Fills `line` from the arguments; an error text, or none.
const char* Parse(int argc, char** argv, CCommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A value option takes the next argument whatever it looks like, so "--url --yes" sets the URL
    // to "--yes".
    const bool hasValue = i + 1 < argc;
    if (arg == "--yes") {
      line.yes = true;
    } else if (arg == "--all") {
      line.allWords = true;
    } else if (arg == "--case") {
      line.matchCase = true;
    } else if (arg == "--whole") {
      line.wholeWord = true;
    } else if (arg == "--warc") {
      line.warc = true;
    } else if (arg == "--skip-scripts") {
      line.options.skipScripts = true;
    } else if (arg == "--dump-linked-images") {
      line.options.dumpLinkedImages = true;
    } else if (arg == "--site" || arg == "--url" || arg == "--journal") {
      if (!hasValue) return "an option needs a value";
      const std::string value = argv[++i];
      if (arg == "--site") line.site = value;
      if (arg == "--url") line.urls.push_back(value);
      if (arg == "--journal") line.journal = value;
    } else if (IsGrabOption(arg)) {
      if (!hasValue) return "an option needs a value";
      if (const char* problem = ParseGrabOption(arg, argv[++i], line.grab)) return problem;
    } else if (arg == "--link-present" || arg == "--link-missing" || arg == "--image-present" ||
               arg == "--image-missing") {
      // The option name picks which of the four relink fields ParseMode writes.
      int* mode = arg == "--link-present"    ? &line.options.linkPresent
                  : arg == "--link-missing"  ? &line.options.linkMissing
                  : arg == "--image-present" ? &line.options.imagePresent
                                             : &line.options.imageMissing;
      if (!hasValue || !ParseMode(argv[++i], *mode))
        return "a link or image option takes 0, 1 or 2";
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return "unknown option";
    } else if (line.command.empty()) {
      line.command = arg;
    } else {
      line.arguments.push_back(arg);
    }
  }
  // Checked after every argument has been read, so the order of the two options does not matter.
  if (!line.site.empty() && !line.urls.empty()) return "--site and --url exclude each other";
  return nullptr;
}

}  // namespace

int RunFerretCli(int argc, char** argv, std::FILE* out, std::FILE* err) {
  // --help is found before parsing, even as an option's value, and wins over everything else on
  // the line.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return Usage(nullptr, out, err);

  // The settings backend is installed before the defaults below are read and before any command
  // writes settings.
  Settings().SetBackend(std::make_unique<CMemorySettingsBackend>());
  Settings().SetFile("FERRET.INI");
  CCommandLine line;
  line.out = out;
  line.err = err;
  // The relink defaults are set before Parse, so the link and image options overwrite single
  // fields of them.
  line.options = DumpRelinkOptions();
  // With no argv[0], the program directory is taken from an empty path.
  line.programDirectory = DirectoryOfPath(argc > 0 ? argv[0] : "");
  if (const char* problem = Parse(argc, argv, line)) return Usage(problem, out, err);
  // The journal is opened after a successful parse and before any command runs.
  if (!line.journal.empty()) Journal().Open(line.journal);

  struct Command {
    const char* name;
    std::size_t minArguments;
    std::size_t maxArguments;
    int (*run)(const CCommandLine&);
  };
  // The first matching name wins; the maximum for search is the largest size_t, so it takes any
  // number of words from one up.
  const Command commands[] = {
      {"list", 1, 1, &ListCommand},     {"dump", 2, 2, &DumpCommand},
      {"relink", 1, 1, &RelinkCommand}, {"search", 2, static_cast<std::size_t>(-1), &SearchCommand},
      {"export", 2, 2, &ExportCommand}, {"grab", 0, 1, &GrabCommand},
  };
  for (const Command& command : commands) {
    if (line.command != command.name) continue;
    // Argument counts are checked before the command runs, so every command can index its required
    // arguments directly.
    if (line.arguments.size() < command.minArguments ||
        line.arguments.size() > command.maxArguments)
      return Usage("wrong number of arguments", out, err);
    const int status = command.run(line);
    // The journal is closed once the command has returned, whatever its status.
    Journal().Close();
    return status;
  }
  // An empty command means the line held only options.
  return Usage(line.command.empty() ? "no command" : "unknown command", out, err);
}
