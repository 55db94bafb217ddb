/*
 * Owns the item records in one list and hands out raw pointers that stay valid until the record is
 * freed. Each creating call takes a key, sets the count to one and then registers the record.
 * Release erases a record of the list as soon as its count falls to zero, and Update sweeps out
 * what else has no reference left.
 */
#include "world/items/NewUIItemMng.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "assets/InventoryItem.h"
#include "world/items/ItemBytes.h"
#include "world/items/ItemValueConversion.h"

namespace qx::world {

CNewUIItemMng::~CNewUIItemMng() {
  m_listItems.clear();
  m_dwWrapCount = 0;
  m_dwLastKey = kFirstLastKey;
  m_dwLastSweepTime = 0;
}

// Only proposes a key and reserves nothing; TakeKey stores the result in m_dwLastKey, so that its
// next call moves on.
uint32_t CNewUIItemMng::GenerateItemKey(uint32_t after) const {
  uint32_t candidate = after + 1;
  if (m_dwWrapCount == 0) return candidate;
  // After a wrap a key may still be held by a live record: take the first
  // candidate nobody holds (each try is one walk of the list).
  for (;;) {
    const bool held = std::any_of(m_listItems.begin(), m_listItems.end(),
                                  [candidate](const std::unique_ptr<assets::ITEM>& item) { return item->Key == candidate; });
    if (!held) return candidate;
    ++candidate;
  }
}

uint32_t CNewUIItemMng::TakeKey() {
  uint32_t key = GenerateItemKey(m_dwLastKey);
  if (key >= kKeyWrap) {
    // The wrap count must rise before the second call, since that switches on the search for held
    // keys. With m_dwLastKey at 0x8EFFFFFF the first try gives 0x8F000000, the counter goes back
    // to 1 and the search starts at key 2.
    ++m_dwWrapCount;
    m_dwLastKey = kLastKeyAfterWrap;
    key = GenerateItemKey(m_dwLastKey);
  }
  m_dwLastKey = key;
  return key;
}

assets::ITEM* CNewUIItemMng::Register(std::unique_ptr<assets::ITEM> item) {
  assets::ITEM* raw = item.get();
  m_listItems.push_back(std::move(item));
  return raw;
}

assets::ITEM* CNewUIItemMng::CreateItem(const uint8_t* bytes) {
  if (bytes == nullptr) return nullptr;
  const int type = GetItemTypeFromBytes(bytes);
  return CreateItemFromFields(type, bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes + 7);
}

assets::ITEM* CNewUIItemMng::CreateItemFromFields(int type, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5,
                                                  uint8_t b6, const uint8_t* sockets) {
  auto item = std::make_unique<assets::ITEM>();
  item->Key = TakeKey();
  item->RefCount = 1;
  ApplyItemBytes(*item, type, b1, b2, b3, b4, b5, b6, sockets);
  return Register(std::move(item));
}

assets::ITEM* CNewUIItemMng::CloneItem(const assets::ITEM* source) {
  if (source == nullptr) return nullptr;
  auto item = std::make_unique<assets::ITEM>(*source);
  // The copy also brought over the source's key and count, so both are replaced before the record
  // is registered.
  item->Key = TakeKey();
  item->RefCount = 1;
  return Register(std::move(item));
}

assets::ITEM* CNewUIItemMng::AddItemRef(assets::ITEM* item) {
  if (item != nullptr) ++item->RefCount;
  return item;
}

void CNewUIItemMng::Release(assets::ITEM* item) {
  if (item == nullptr) return;
  // The item must still be alive here, as its count is read before the list is searched.
  if (--item->RefCount > 0) return;
  const auto it = std::find_if(m_listItems.begin(), m_listItems.end(),
                               [item](const std::unique_ptr<assets::ITEM>& held) { return held.get() == item; });
  if (it != m_listItems.end()) m_listItems.erase(it);
}

void CNewUIItemMng::DeleteItem(assets::ITEM* item) { Release(item); }
void CNewUIItemMng::ReleaseItem(assets::ITEM* item) { Release(item); }

bool CNewUIItemMng::Holds(const assets::ITEM* item) const {
  return std::any_of(m_listItems.begin(), m_listItems.end(),
                     [item](const std::unique_ptr<assets::ITEM>& held) { return held.get() == item; });
}

void CNewUIItemMng::Update() {
  bool due = m_dwSweepInterval == 0;
  if (!due) {
    m_bSweepDue = false;
    const uint32_t tick = client::GetClientTickCount();
    // Zero means the clock has not started: the first call only notes the time. The unsigned
    // difference stays right when the tick counter wraps: from 0xFFFFFF00 to 0x00000300 it is
    // 1024, above the default 1000.
    if (m_dwLastSweepTime == 0) {
      m_dwLastSweepTime = tick;
    } else if (tick - m_dwLastSweepTime > m_dwSweepInterval) {
      m_dwLastSweepTime = tick;
      m_bSweepDue = true;
    }
    due = m_bSweepDue;
  }
  if (!due) return;
  m_listItems.remove_if([](const std::unique_ptr<assets::ITEM>& item) { return item->RefCount <= 0; });
}

}  // namespace qx::world
