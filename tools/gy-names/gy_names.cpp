// gy-names: prints the English names that GY reads from font files.
//
//   gy-names FILE-OR-FOLDER...
//
// Reads TrueType and OpenType files and collections of them. Folders are searched with
// their sub-folders for *.ttf, *.otf, *.ttc and *.otc files (any case); files named on the
// command line are read whatever their name. Prints one line per face: its name (the path,
// or for a face of a collection the path followed by "#" and the face's index from 0) and
// its eight names in name-ID order, tab-separated. Faces and files that cannot be
// read are reported on stderr. Exit status 0 when every face was read, 1 when some were
// not, 2 on a usage error.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ttf/ttf_faces.h"
#include "ttf/ttf_file_names.h"
#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitAllRead = 0;
constexpr int kExitSomeUnread = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: gy-names FILE-OR-FOLDER...\n"
    "Prints the path and the eight English names (name IDs 0 to 7, tab-separated) of each\n"
    "TrueType or OpenType file or collection given, and of each *.ttf, *.otf, *.ttc and *.otc\n"
    "file in the folders given and their sub-folders: one line per face, a face of a\n"
    "collection named by the path followed by #INDEX (from 0).\n";

const char* Reason(int result) {
  switch (result) {
    case kTTFCannotOpen:
      return "cannot be opened";
    case kTTFBadVersion:
      return "not a TrueType or OpenType font (too short, or an unknown version)";
    case kTTFNoNameTable:
      return "no naming table among its first 100 tables";
    default:
      return "cannot be read";
  }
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

  // A collection prints one line per face, named path#index; any other file one line named
  // by its path alone. A file without a face to read says why on stderr.
  void PrintFile(const std::string& path) {
    const int faces = CountFontFaces(path);
    if (faces == 0 || !IsFontCollection(path)) {
      PrintFace(path, 0, path);
      return;
    }
    for (int face = 0; face < faces; ++face) {
      PrintFace(path, face, path + "#" + std::to_string(face));
    }
  }

  void PrintFolder(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;
    fs::recursive_directory_iterator it(folder, options, error), end;
    for (; !error && it != end; it.increment(error)) {
      std::error_code typeError;
      if (IsFontFileName(it->path().string()) && it->is_regular_file(typeError)) {
        files.push_back(it->path().string());
      }
    }
    if (error) Fail(folder.string(), error.message());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) PrintFile(file);
  }

  void PrintFace(const std::string& path, int face, const std::string& faceName) {
    TTTFNameTable names;
    const int result = ReadFontFaceNames(path, face, names);
    if (result != kTTFReadOk) {
      Fail(faceName, Reason(result));
      return;
    }
    std::string line = faceName;
    for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
      line += '\t';
      line += OneLineField(names.ByNameID(id));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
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
