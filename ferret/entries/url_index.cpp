/*
 * Implements the URL table by linear probing over a power-of-two slot vector. SlotOf walks from a
 * hash's home slot to the matching URL or to the first free slot, and Find, Insert and Erase all
 * go through it. Insert grows the table before it would pass half full, which keeps a free slot
 * for SlotOf to stop at. Erase shifts later slots back, so no probe run is broken.
 */
#include "entries/url_index.h"

#include <functional>

std::size_t CUrlIndex::HashOf(std::string_view url) {
  const std::size_t hash = std::hash<std::string_view>{}(url);
  // A hash of 0 marks a free slot, so a real hash of 0 is moved to 1.
  return hash != 0 ? hash : 1;
}

std::size_t CUrlIndex::SlotOf(std::string_view url, std::size_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = m_slots[i];
    if (slot.hash == 0 || (slot.hash == hash && slot.url == url)) return i;
  }
}

std::optional<CUrlIndex::Place> CUrlIndex::Find(std::string_view url) const {
  if (m_size == 0) return std::nullopt;
  const Slot& slot = m_slots[SlotOf(url, HashOf(url))];
  if (slot.hash == 0) return std::nullopt;
  return slot.place;
}

void CUrlIndex::Insert(Place place) {
  // An empty table starts with 64 slots; the 33rd entry of a 64-slot table doubles it to 128
  // first.
  if ((m_size + 1) * 2 > m_slots.size()) Rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
  const std::string_view url = (*place)->m_pszUrl;
  const std::size_t hash = HashOf(url);
  // SlotOf lands on a free slot here, since the URL may not be present yet.
  m_slots[SlotOf(url, hash)] = {hash, url, place};
  ++m_size;
}

void CUrlIndex::Erase(std::string_view url) {
  if (m_size == 0) return;
  const std::size_t mask = m_slots.size() - 1;
  std::size_t hole = SlotOf(url, HashOf(url));
  if (m_slots[hole].hash == 0) return;
  // The slots after the hole, up to the next free one, move back into it when their home slot
  // does not lie between the hole and where they are: every entry stays reachable from its
  // home slot without a free slot in between.
  for (std::size_t next = (hole + 1) & mask; m_slots[next].hash != 0; next = (next + 1) & mask) {
    const std::size_t home = m_slots[next].hash & mask;
    // With the hole at 5 and next at 7, an entry homed at 6 or 7 stays, while one homed at 5 or
    // before moves into the hole. The second branch covers runs that wrap past the end.
    const bool staysPut =
        hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (staysPut) continue;
    m_slots[hole] = m_slots[next];
    hole = next;
  }
  m_slots[hole] = {};
  --m_size;
}

void CUrlIndex::Clear() {
  m_slots.clear();
  m_size = 0;
}

void CUrlIndex::Reserve(std::size_t count) {
  std::size_t slotCount = m_slots.empty() ? 64 : m_slots.size();
  while (slotCount < count * 2) slotCount *= 2;
  if (slotCount > m_slots.size()) Rehash(slotCount);
}

void CUrlIndex::Rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(slotCount, Slot{});
  const std::size_t mask = m_slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.hash == 0) continue;
    std::size_t i = slot.hash & mask;
    while (m_slots[i].hash != 0) i = (i + 1) & mask;
    m_slots[i] = slot;
  }
}
