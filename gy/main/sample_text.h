// The sample text of the edit area and what is taken from it: the sample line (its first
// line, drawn in compare mode and printed) and the sample lines (all of it).
#pragma once

#include <string>
#include <vector>

// The built-in default text, three lines.
const std::vector<std::string>& DefaultSampleLines();
// The default lines as edit-area text (CR LF between lines).
std::string DefaultSampleText();

// The lines of an edit area's text (CR LF, LF or CR end a line); an empty text has none.
std::vector<std::string> SplitLines(const std::string& text);

struct TSampleText {
  std::string Line;                // the first line
  std::vector<std::string> Lines;  // every line
};
// The sample line and lines of a text; an empty text gives the lower- and upper-case
// alphabets run together as the line and the three default lines.
TSampleText SampleTextOf(const std::string& text);
