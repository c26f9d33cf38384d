// A TrueType font file and its English names, read once when the object is created.
#pragma once

#include <string>

#include "ttf/ttf_reader.h"

class TTrueTypeFont {
 public:
  // Reads the names of the file at `fileName` at once. A file that cannot be read as a
  // TrueType font leaves every name empty; no error reaches the caller.
  explicit TTrueTypeFont(std::string fileName);

  const std::string& FileName() const { return fileName_; }
  TTTFNameTable GetNameTable() const { return names_; }

 private:
  std::string fileName_;
  TTTFNameTable names_;
};
