// Name tables in tests: written as a map from name ID to text, and printed as names, not
// bytes, in failure messages.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "ttf/ttf_reader.h"

using NameMap = std::map<int, std::string>;

inline TTTFNameTable Table(const NameMap& names) {
  TTTFNameTable table;
  for (const auto& [nameID, text] : names) table.ByNameID(nameID) = text;
  return table;
}

inline void PrintTo(const TTTFNameTable& table, std::ostream* out) {
  for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
    *out << (id ? ", " : "{") << id << ": " << testing::PrintToString(table.ByNameID(id));
  }
  *out << "}";
}
