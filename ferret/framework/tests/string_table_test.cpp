#include "framework/string_table.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

namespace {

// Keys whose bytes live in a list (they stay where they are), the table over them, and a plain
// map it is checked against after every change.
class StringTableModel {
 public:
  void Add(int i) {
    keys_.push_back(Key(i));
    table_.Insert(keys_.back(), i);
    model_[keys_.back()] = std::prev(keys_.end());
  }
  void Remove(int i) {
    const std::string key = Key(i);
    table_.Erase(key);
    keys_.erase(model_.at(key));
    model_.erase(key);
  }
  void ExpectAll(int count) const {
    ASSERT_EQ(table_.Size(), model_.size());
    for (int i = 0; i < count; ++i) {
      const std::string key = Key(i);
      const std::optional<int> found = table_.Find(key);
      ASSERT_EQ(found.has_value(), model_.count(key) == 1) << key;
      if (found) {
        EXPECT_EQ(*found, i) << key;
      }
    }
  }
  static std::string Key(int i) {
    return "http://h" + std::to_string(i % 7) + ".com/" + std::to_string(i);
  }

 private:
  std::list<std::string> keys_;
  CStringTable<int> table_;
  std::map<std::string, std::list<std::string>::iterator> model_;
};

TEST(StringTable, FindsEveryKeyThroughInsertsErasesAndGrowth) {
  StringTableModel model;
  constexpr int kCount = 3000;
  unsigned seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  // A full small table first: crowded runs of slots wrap around its end.
  for (int i = 0; i < 31; ++i) model.Add(i);
  model.ExpectAll(kCount);
  for (int i = 0; i < 31; i += 2) model.Remove(i);
  model.ExpectAll(kCount);
  for (int i = 31; i < kCount; ++i) model.Add(i);
  model.ExpectAll(kCount);
  // Erasing out of order, then adding back: every run of slots stays reachable.
  std::map<int, bool> present;
  for (int i = 0; i < kCount; ++i) present[i] = i >= 31 || i % 2 == 1;
  for (int round = 0; round < 4000; ++round) {
    const int i = static_cast<int>(next() % kCount);
    if (present[i])
      model.Remove(i);
    else
      model.Add(i);
    present[i] = !present[i];
    if (round % 500 == 0) model.ExpectAll(kCount);
  }
  model.ExpectAll(kCount);
}

TEST(StringTable, AnEmptyOrClearedTableFindsNothing) {
  CStringTable<std::string_view> table;
  EXPECT_FALSE(table.Find("P1.HTM").has_value());
  table.Erase("P1.HTM");
  table.Reserve(1000);
  table.Insert("P1.HTM", "http://h.com/");
  EXPECT_EQ(table.Find("P1.HTM"), "http://h.com/");
  EXPECT_FALSE(table.Find("p1.htm").has_value());
  EXPECT_FALSE(table.Find("P1.HT").has_value());
  table.Clear();
  EXPECT_FALSE(table.Find("P1.HTM").has_value());
  EXPECT_EQ(table.Size(), 0u);
}

}  // namespace
