// Values by string key in one open-addressing table of (hash, key, value) slots: a look-up reads
// one run of neighbouring slots, and a key's bytes only when the hashes match, where a node-based
// map would chase a pointer or three to memory the file work in between has pushed out of the
// caches, and would allocate a node per key. The table keeps views: the bytes of every key must
// stay where they are until the key is erased. Dumps and relinks look up every link of every
// page in tables like these.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

template <typename Value>
class CStringTable {
 public:
  // The value stored under `key`, or nothing.
  std::optional<Value> Find(std::string_view key) const {
    if (m_size == 0) return std::nullopt;
    const Slot& slot = m_slots[SlotOf(key, HashOf(key))];
    if (slot.hash == 0) return std::nullopt;
    return slot.value;
  }

  // Stores `value` under `key`, which the table may not hold yet.
  void Insert(std::string_view key, Value value) {
    if ((m_size + 1) * 2 > m_slots.size()) Rehash(m_slots.empty() ? 64 : m_slots.size() * 2);
    const std::size_t hash = HashOf(key);
    m_slots[SlotOf(key, hash)] = {hash, key, std::move(value)};
    ++m_size;
  }

  // Removes `key`; nothing happens when the table does not hold it.
  void Erase(std::string_view key) {
    if (m_size == 0) return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = SlotOf(key, HashOf(key));
    if (m_slots[hole].hash == 0) return;
    // The slots after the hole, up to the next free one, move back into it when their home slot
    // does not lie between the hole and where they are: every key stays reachable from its home
    // slot without a free slot in between.
    for (std::size_t next = (hole + 1) & mask; m_slots[next].hash != 0; next = (next + 1) & mask) {
      const std::size_t home = m_slots[next].hash & mask;
      const bool staysPut =
          hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
      if (staysPut) continue;
      m_slots[hole] = std::move(m_slots[next]);
      hole = next;
    }
    m_slots[hole] = {};
    --m_size;
  }

  void Clear() {
    m_slots.clear();
    m_size = 0;
  }

  // Makes room for `count` keys at once.
  void Reserve(std::size_t count) {
    std::size_t slotCount = m_slots.empty() ? 64 : m_slots.size();
    while (slotCount < count * 2) slotCount *= 2;
    if (slotCount > m_slots.size()) Rehash(slotCount);
  }

  std::size_t Size() const { return m_size; }

 private:
  struct Slot {
    std::size_t hash = 0;  // 0: the slot is free (no key hashes to 0 here)
    std::string_view key;
    Value value{};
  };

  static std::size_t HashOf(std::string_view key) {
    const std::size_t hash = std::hash<std::string_view>{}(key);
    return hash != 0 ? hash : 1;
  }

  // The slot holding `key`, or the free slot where it would go.
  std::size_t SlotOf(std::string_view key, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = m_slots[i];
      if (slot.hash == 0 || (slot.hash == hash && slot.key == key)) return i;
    }
  }

  void Rehash(std::size_t slotCount) {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(slotCount, Slot{});
    const std::size_t mask = m_slots.size() - 1;
    for (Slot& slot : old) {
      if (slot.hash == 0) continue;
      std::size_t i = slot.hash & mask;
      while (m_slots[i].hash != 0) i = (i + 1) & mask;
      m_slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> m_slots;  // a power of two long, never more than half full
  std::size_t m_size = 0;
};
