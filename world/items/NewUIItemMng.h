// The item manager of the windows: creates the item records that grids and
// the cursor hold, gives each a unique key, counts the references on it and
// frees the records nobody references (at once on the last release, or in
// the timed sweep).
#pragma once

#include <cstdint>
#include <list>
#include <memory>

namespace qx::assets {
struct ITEM;
}

namespace qx::world {

class CNewUIItemMng {
 public:
  // Keys start above this; at kKeyWrap the counter restarts low.
  static constexpr uint32_t kFirstLastKey = 0x80000000u;
  static constexpr uint32_t kKeyWrap = 0x8F000000u;
  // Grids take keys 0 and 1 for an empty cell, so a restart begins after them.
  static constexpr uint32_t kLastKeyAfterWrap = 1;

  CNewUIItemMng() = default;
  // Frees every record still held, whatever its count.
  virtual ~CNewUIItemMng();
  CNewUIItemMng(const CNewUIItemMng&) = delete;
  CNewUIItemMng& operator=(const CNewUIItemMng&) = delete;

  // A registered record of 12 item bytes with a new key and one reference;
  // null for null bytes.
  assets::ITEM* CreateItem(const uint8_t* bytes);
  // The same from a type and the separate bytes (sockets may be null).
  assets::ITEM* CreateItemFromFields(int type, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6,
                                     const uint8_t* sockets);
  // A registered copy of every field with a new key and one reference; null for null.
  assets::ITEM* CloneItem(const assets::ITEM* item);
  // One more reference; the same pointer.
  assets::ITEM* AddItemRef(assets::ITEM* item);
  // One reference less; at 0 or below a record of the manager is freed.
  // A null pointer is ignored; a record of someone else is only counted down.
  void DeleteItem(assets::ITEM* item);
  // The release of grids and the cursor: the same as DeleteItem.
  void ReleaseItem(assets::ITEM* item);
  // The next key after after: after + 1 until the first wrap, then the
  // first key above after that no record holds.
  uint32_t GenerateItemKey(uint32_t after) const;
  // The timed sweep, once per frame: frees the records without references
  // every m_dwSweepInterval milliseconds (on every call when it is 0).
  void Update();

  size_t Count() const { return m_listItems.size(); }
  bool Holds(const assets::ITEM* item) const;
  uint32_t WrapCount() const { return m_dwWrapCount; }
  uint32_t LastKey() const { return m_dwLastKey; }
  bool SweepDue() const { return m_bSweepDue; }
  void SetSweepInterval(uint32_t ms) { m_dwSweepInterval = ms; }
  // Moves the key counter (tests of the wrap).
  void SetLastKey(uint32_t key) { m_dwLastKey = key; }

 private:
  assets::ITEM* Register(std::unique_ptr<assets::ITEM> item);
  uint32_t TakeKey();
  void Release(assets::ITEM* item);

  std::list<std::unique_ptr<assets::ITEM>> m_listItems;
  uint32_t m_dwWrapCount = 0;
  uint32_t m_dwLastKey = kFirstLastKey;
  uint32_t m_dwLastSweepTime = 0;
  uint32_t m_dwSweepInterval = 1000;
  bool m_bSweepDue = false;
};

}  // namespace qx::world
