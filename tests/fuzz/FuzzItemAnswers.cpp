// The inventory, item effect and equipment answers over any frame, through
// the dispatcher with recording windows, the real hero record and character
// pool; and the stackable-item table of the custom data pack over any bytes.
// Whatever the bytes, no read leaves the frame or the table and no write
// leaves the hero's records, the grids or the pool.
//
// Input: byte 0 picks the head (mod the list below; one more value feeds the
// rest to the stackable table); byte 1 bit 0 asks for a C2 frame, bit 1 for an
// enciphered one, bit 2 for a pile on the cursor; the rest follows the head
// (for the inventory list, after its sub-code).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/DataFileHelpers.h"
#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/InventoryAnswers.h"
#include "net/requests/ItemRequests.h"
#include "platform/ByteReader.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tools/writers/GameFolderWriter.h"
#include "ui/ChatLogWindow.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/items/ItemStackTable.h"

namespace {

constexpr uint8_t kItemHeads[] = {0xF3, 0x22, 0x23, 0x24, 0x28, 0x2A, 0x25, 0x29, 0x2C, 0x34};
constexpr uint8_t kStackableTable = sizeof(kItemHeads);

struct FuzzItems {
  FuzzItems() {
    qx::assets::CharacterAttr = &hero;
    hero.Init();
    qx::client::SetXorMask3(qx::test::TestXorMask3());
  }
  qx::assets::CharacterAttribute hero;
  qx::network::testing::RecordingItemWindows windows;
  qx::assets::ITEM pile;
};

void FreshItemPool() {
  qx::world::CGMCharacter::Release();
  qx::world::CGMCharacter::GetInstance();
  qx::world::Hero = qx::world::GetCharacter(0);
  qx::world::CHARACTER* other = qx::world::GetCharacter(3);
  other->Object.Live = 1;
  other->Object.Type = qx::world::MODEL_PLAYER;
  other->Key = 300;
}

}  // namespace

QX_FUZZ_TARGET(FuzzItemAnswers)(const uint8_t* data, size_t size) {
  static FuzzItems items;
  static int runs = 0;
  if (runs++ % 64 == 0) FreshItemPool();
  items.windows.Clear();
  items.windows.grid.clear();
  // The chat log keeps every line; the pick-up answers add one each run.
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  if (size < 2) return 0;

  const uint8_t pick = static_cast<uint8_t>(data[0] % (sizeof(kItemHeads) + 1));
  if (pick == kStackableTable) {
    qx::client::ByteReader reader(data + 1, size - 1);
    qx::world::ItemStackTable::Load(reader);
    return 0;
  }
  const uint8_t head = kItemHeads[pick];
  const bool c2 = (data[1] & 1) != 0;
  items.pile.Type = 14 * 512;
  items.pile.Durability = data[1];
  items.windows.picked = (data[1] & 4) != 0
                             ? qx::network::PickedItemInfo{&items.pile, qx::network::PickedItemOrigin::kInventoryGrid,
                                                           data[1] >> 3, data[1] & 3}
                             : qx::network::PickedItemInfo{};
  items.windows.grid[data[1] >> 2].Type = static_cast<int16_t>(data[0]);

  const size_t header = c2 ? 4 : 3;
  std::vector<uint8_t> body;
  if (head == 0xF3) body.push_back(0x10);
  body.insert(body.end(), data + 2, data + size);
  body.resize(std::min(body.size(), (c2 ? 16384 : 255) - header));
  std::vector<uint8_t> frame(header + body.size());
  const size_t total = frame.size();
  frame[0] = c2 ? 0xC2 : 0xC1;
  if (c2) {
    frame[1] = static_cast<uint8_t>(total >> 8);
    frame[2] = static_cast<uint8_t>(total);
  } else {
    frame[1] = static_cast<uint8_t>(total);
  }
  frame[header - 1] = head;
  std::copy(body.begin(), body.end(), frame.begin() + static_cast<std::ptrdiff_t>(header));
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), (data[1] & 2) != 0);
  qx::network::g_bTradeExitDeferred = 0;
  return 0;
}
