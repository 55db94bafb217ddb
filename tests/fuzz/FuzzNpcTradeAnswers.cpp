// The NPC, shop, vault, trade, personal-shop, mix and jewel-bank answers
// over any frame, through the dispatcher with recording windows, the window
// system's stand-ins, the two price lists, the hero record and the
// character pool. Whatever the bytes, no read leaves the frame and every
// counted list stops at the frame's end.
//
// Input: byte 0 picks the head (mod the list below); byte 1 bit 0 asks for a
// C2 frame, bit 1 for an unanswered item move, bit 2 for the shop, vault,
// browsed-shop and lucky-item windows open, bit 3 for the jewel window, the
// mix expansion and the lucky-item result mode; the rest follows the head.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/InventoryAnswers.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/PersonalShopPrices.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/answers/RecordingItemWindows.h"
#include "tests/answers/RecordingNpcWindows.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"

namespace {

constexpr uint8_t kTradeHeads[] = {0x30, 0x31, 0x32, 0x33, 0x81, 0x82, 0x83, 0x36, 0x37, 0x38,
                                   0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3F, 0x86, 0x87, 0x4F};
constexpr unsigned kOpenedWindows[] = {12, 8, 15, 76, 7};

struct FuzzNpc {
  FuzzNpc() {
    qx::assets::CharacterAttr = &hero;
    hero.Init();
    qx::network::SetPersonalShopPriceList(qx::network::kOwnShopPriceList, &own);
    qx::network::SetPersonalShopPriceList(qx::network::kBrowsedShopPriceList, &browsed);
    qx::ui::CNewUISystem::Create();
    qx::ui::CNewUISystem::GetInstance()->LoadMainSceneInterface();
  }
  qx::assets::CharacterAttribute hero;
  qx::network::testing::RecordingItemWindows windows;
  qx::network::testing::RecordingNpcWindows npc{windows.lines};
  qx::network::PersonalShopPriceList own;
  qx::network::PersonalShopPriceList browsed;
};

void FreshTradePool() {
  qx::world::CGMCharacter::Release();
  qx::world::CGMCharacter::GetInstance();
  qx::world::Hero = qx::world::GetCharacter(0);
  qx::world::Hero->Key = 0x0123;
  qx::world::CHARACTER* other = qx::world::GetCharacter(3);
  other->Object.Live = 1;
  other->Object.Type = qx::world::MODEL_PLAYER;
  other->Key = 300;
}

}  // namespace

QX_FUZZ_TARGET(FuzzNpcTradeAnswers)(const uint8_t* data, size_t size) {
  static FuzzNpc npc;
  static int runs = 0;
  if (runs++ % 64 == 0) {
    FreshTradePool();
    npc.own.Clear();
    npc.browsed.Clear();
  }
  npc.windows.Clear();
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  qx::ui::CNewUIMessageBoxMng::GetInstance().DeleteAllMsgBoxes();
  if (size < 2) return 0;

  const uint8_t head = kTradeHeads[data[0] % sizeof(kTradeHeads)];
  const uint8_t flags = data[1];
  qx::ui::CNewUISystem& system = *qx::ui::CNewUISystem::GetInstance();
  for (const unsigned id : kOpenedWindows) system.GetWindowManager()->ShowInterface(id, (flags & 4) != 0);
  npc.npc.jewelWindow = npc.npc.mixExpansion = npc.npc.luckyResultMode = (flags & 8) != 0;
  npc.npc.purchaseSelectedCell = flags >> 4;
  npc.windows.openShopWindow = flags >> 6;
  qx::network::g_bItemMoveWait = (flags & 2) != 0 ? 1 : 0;

  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, (flags & 1) != 0, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  // A held-back trade end runs with the next move answer.
  if (qx::network::g_bTradeExitDeferred != 0) {
    const std::vector<uint8_t> move = qx::fuzz::MakeFuzzAnswerFrame(0x24, false, data + 2, size - 2);
    qx::network::DispatchGamePacket(0x24, move.data(), static_cast<int>(move.size()), true);
  }
  qx::network::g_bTradeExitDeferred = 0;
  qx::network::g_bItemMoveWait = 0;
  qx::network::g_iBuyWait = 0;
  return 0;
}
