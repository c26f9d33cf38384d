/*
 * Checks CUrlIndex against a std::map model. UrlIndexModel keeps the entries in a list and indexes
 * each one by its list iterator. After changes it compares the index's size and look-ups with the
 * map for every URL the test can make. The first test fills a small table, erases half of it,
 * grows it through many rehashes and then toggles random URLs; the second covers an empty,
 * reserved and cleared index.
 */
#include "entries/url_index.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using EntryList = std::list<std::unique_ptr<CCacheEntry>>;

// Entries and the index over them, checked against a plain map after every change.
class UrlIndexModel {
 public:
  void Add(const std::string& url) {
    // The URL stays put inside the list node, as Insert requires until the entry is erased.
    entries_.push_back(std::make_unique<CCacheEntry>(url, 0, "/x", "0", "0", "0"));
    index_.Insert(std::prev(entries_.end()));
    model_[url] = std::prev(entries_.end());
  }
  void Remove(const std::string& url) {
    // The index entry goes first, while the entry and its URL bytes, which the slots view, still
    // exist.
    index_.Erase(url);
    entries_.erase(model_.at(url));
    model_.erase(url);
  }
  void ExpectAll(int count) const {
    ASSERT_EQ(index_.Size(), model_.size());
    for (int i = 0; i < count; ++i) {
      const std::string url = Url(i);
      const std::optional<CUrlIndex::Place> found = index_.Find(url);
      const auto held = model_.find(url);
      ASSERT_EQ(found.has_value(), held != model_.end()) << url;
      if (found) {
        EXPECT_EQ((**found)->m_pszUrl, url);
      }
    }
  }
  static std::string Url(int i) {
    // i % 7 spreads the URLs over seven hosts; the trailing number keeps each URL unique.
    return "http://h" + std::to_string(i % 7) + ".com/" + std::to_string(i);
  }

 private:
  EntryList entries_;
  CUrlIndex index_;
  std::map<std::string, EntryList::iterator> model_;
};

TEST(UrlIndex, FindsEveryEntryThroughInsertsErasesAndGrowth) {
  UrlIndexModel model;
  constexpr int kCount = 3000;
  unsigned seed = 12345;
  // A fixed-seed linear congruential generator makes the rounds repeat exactly; the low 8 bits are
  // dropped.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  // A full small table first: crowded runs of slots wrap around its end.
  for (int i = 0; i < 31; ++i) model.Add(UrlIndexModel::Url(i));
  model.ExpectAll(kCount);
  // 31 entries stay within the first 64-slot table; erasing the 16 even ones leaves holes inside
  // crowded runs.
  for (int i = 0; i < 31; i += 2) model.Remove(UrlIndexModel::Url(i));
  model.ExpectAll(kCount);
  for (int i = 31; i < kCount; ++i) model.Add(UrlIndexModel::Url(i));
  model.ExpectAll(kCount);
  // Erasing out of order, then adding back: every run of slots stays reachable.
  std::map<int, bool> present;
  // Records which URLs are in at this point: the odd ones below 31 and all from 31 up.
  for (int i = 0; i < kCount; ++i) present[i] = i >= 31 || i % 2 == 1;
  for (int round = 0; round < 4000; ++round) {
    const int i = static_cast<int>(next() % kCount);
    if (present[i])
      model.Remove(UrlIndexModel::Url(i));
    else
      model.Add(UrlIndexModel::Url(i));
    present[i] = !present[i];
    if (round % 500 == 0) model.ExpectAll(kCount);
  }
  model.ExpectAll(kCount);
}

TEST(UrlIndex, AnEmptyOrClearedIndexFindsNothing) {
  CUrlIndex index;
  EXPECT_FALSE(index.Find("http://h.com/").has_value());
  index.Erase("http://h.com/");
  EntryList entries;
  entries.push_back(std::make_unique<CCacheEntry>("http://h.com/", 0, "/x", "0", "0", "0"));
  index.Reserve(1000);
  index.Insert(entries.begin());
  EXPECT_TRUE(index.Find("http://h.com/").has_value());
  // Without the trailing slash the URL is a different key.
  EXPECT_FALSE(index.Find("http://h.com").has_value());
  index.Clear();
  EXPECT_FALSE(index.Find("http://h.com/").has_value());
  EXPECT_EQ(index.Size(), 0u);
}

}  // namespace
