// gy-names: prints the English names that GY reads from TrueType files.
//
//   gy-names FILE-OR-FOLDER...
//
// Folders are searched with their sub-folders for *.ttf files (any case); files named on
// the command line are read whatever their name. Prints one line per TrueType file: its
// path and its eight names in name-ID order, tab-separated. Files that are not TrueType are
// reported on stderr. Exit status 0 when every file was read, 1 when some were not, 2 on a
// usage error.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitAllRead = 0;
constexpr int kExitSomeUnread = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: gy-names FILE-OR-FOLDER...\n"
    "Prints the path and the eight English names (name IDs 0 to 7, tab-separated) of each\n"
    "TrueType file given, and of each *.ttf file in the folders given and their sub-folders.\n";

const char* Reason(int result) {
  switch (result) {
    case kTTFCannotOpen:
      return "cannot be opened";
    case kTTFBadVersion:
      return "not a TrueType file (too short, or its version is not 1.0)";
    case kTTFNoNameTable:
      return "no naming table among its first 100 tables";
    default:
      return "cannot be read";
  }
}

bool HasTtfExtension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".ttf";
}

// A name may hold tabs or line breaks; they become spaces so that each file stays one line
// of tab-separated fields.
std::string OneLineField(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, ' ');
  return text;
}

class NamePrinter {
 public:
  int exitStatus() const { return allRead_ ? kExitAllRead : kExitSomeUnread; }

  void PrintFile(const std::string& path) {
    TTTFNameTable names;
    const int result = ReadTrueTypeNames(path, names);
    if (result != kTTFReadOk) {
      Fail(path, Reason(result));
      return;
    }
    std::string line = path;
    for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
      line += '\t';
      line += OneLineField(names.ByNameID(id));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }

  void PrintFolder(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;
    fs::recursive_directory_iterator it(folder, options, error), end;
    for (; !error && it != end; it.increment(error)) {
      std::error_code typeError;
      if (HasTtfExtension(it->path()) && it->is_regular_file(typeError)) {
        files.push_back(it->path().string());
      }
    }
    if (error) Fail(folder.string(), error.message());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) PrintFile(file);
  }

  void Fail(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "gy-names: %s: %s\n", path.c_str(), reason.c_str());
    allRead_ = false;
  }

 private:
  bool allRead_ = true;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  bool optionsEnded = false;
  std::vector<std::string> paths;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "-h" || argument == "--help")) {
      std::fputs(kUsage, stdout);
      return kExitAllRead;
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      std::fprintf(stderr, "gy-names: unknown option %s\n%s", argument.c_str(), kUsage);
      return kExitUsage;
    } else {
      paths.push_back(argument);
    }
  }
  if (paths.empty()) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }

  NamePrinter printer;
  for (const std::string& path : paths) {
    std::error_code error;
    try {
      if (fs::is_directory(path, error)) {
        printer.PrintFolder(path);
      } else {
        printer.PrintFile(path);
      }
    } catch (const std::exception& exception) {  // a file name the code page cannot spell, say
      printer.Fail(path, exception.what());
    }
  }
  return printer.exitStatus();
}
