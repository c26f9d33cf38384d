/*
 * Builds the default sample and splits edit-area text into lines; SampleTextOf falls back to the
 * defaults only when splitting finds no line at all.
 */
#include "main/sample_text.h"

const std::vector<std::string>& DefaultSampleLines() {
  static const std::vector<std::string> lines = {"abcdefghijklmnopqrstuvwxyz",
                                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1234567890 +-*/"};
  return lines;
}

std::string DefaultSampleText() {
  const auto& lines = DefaultSampleLines();
  return lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2];
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // CR LF is one line end, so "a\r\nb" gives two lines, not three.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  // A closing line end adds no empty line: "a\r\n" gives one line, while "\r\n" alone gives one
  // empty line, which SampleTextOf keeps as the sample line.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

TSampleText SampleTextOf(const std::string& text) {
  TSampleText sample;
  sample.Lines = SplitLines(text);
  if (sample.Lines.empty()) {
    sample.Line = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    sample.Lines = DefaultSampleLines();
  } else {
    sample.Line = sample.Lines.front();
  }
  return sample;
}
