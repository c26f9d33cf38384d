// The entries of a document by URL. An open-addressing table of (hash, URL, place) slots: a
// look-up reads one run of neighbouring slots, and a URL's bytes only when the hashes match, where
// a node-based map would chase a pointer or three to memory the file work in between has pushed out
// of the caches. Dumps and relinks look up every link of every page here.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "entries/cache_entry.h"

class CUrlIndex {
 public:
  using Place = std::list<std::unique_ptr<CCacheEntry>>::iterator;

  // The place of the entry whose URL is `url`, or nothing.
  std::optional<Place> Find(std::string_view url) const;
  // Adds the entry at `place` under its URL, which no entry of the index may hold yet. The
  // URL's bytes must stay where they are until the entry is erased.
  void Insert(Place place);
  // Removes the entry with the URL; nothing happens when there is none.
  void Erase(std::string_view url);
  void Clear();
  // Makes room for `count` entries at once.
  void Reserve(std::size_t count);
  std::size_t Size() const { return m_size; }

 private:
  struct Slot {
    std::size_t hash = 0;  // 0: the slot is free (hashes of URLs are never 0 here)
    std::string_view url;  // the entry's URL, compared without going through the entry
    Place place;
  };
  static std::size_t HashOf(std::string_view url);
  // The slot holding `url`, or the free slot where it would go.
  std::size_t SlotOf(std::string_view url, std::size_t hash) const;
  void Rehash(std::size_t slotCount);

  std::vector<Slot> m_slots;  // a power of two long, never more than half full
  std::size_t m_size = 0;
};
