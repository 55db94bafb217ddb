#include "net/requests/GameOptionRequests.h"

#include <cmath>

#include "assets/CharacterAttribute.h"
#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/ClientLogWrite.h"

namespace qx::network {

namespace {

IGameOptionWindows g_nullWindows;
IGameOptionWindows* g_windows = nullptr;

// The 16-bit skill value of a skill-list entry; 0xFFFF for an empty hot key
// or an index outside the list.
uint16_t SkillOfHotKey(int index) {
  if (index < 0 || index >= assets::kHeroSkillSlots || assets::CharacterAttr == nullptr) return 0xFFFF;
  return static_cast<uint16_t>(assets::CharacterAttr->skills[index]);
}

uint8_t ChatWindowByte(IGameOptionWindows& w) {
  const int lines = w.GetChatLogLineCount(w.GetChatLogCurrentType());
  const float alpha = w.GetChatLogAlpha();
  // An alpha that is no number or below 0 counts as 0 rather than reaching the conversion.
  const int alphaTenths = std::isfinite(alpha) && alpha > 0.0f && alpha < 25.6f ? static_cast<int>(alpha * 10.0f) : 0;
  return static_cast<uint8_t>((((lines / 3) << 4) & 0xFF) | alphaTenths);
}

}  // namespace

void SetGameOptionWindows(IGameOptionWindows* windows) { g_windows = windows; }
IGameOptionWindows& GetGameOptionWindows() { return g_windows != nullptr ? *g_windows : g_nullWindows; }
bool GameOptionWindowsRegistered() { return g_windows != nullptr; }

GameOptionBlock BuildGameOptionBlock() {
  IGameOptionWindows& w = GetGameOptionWindows();
  GameOptionBlock block{};
  for (int key = 0; key < 10; ++key) {
    const uint16_t skill = SkillOfHotKey(w.GetSkillHotKeySlot(key));
    block[static_cast<size_t>(2 * key)] = static_cast<uint8_t>(skill >> 8);
    block[static_cast<size_t>(2 * key + 1)] = static_cast<uint8_t>(skill);
  }
  uint8_t switches = 0;
  for (int i = 0; i < 7; ++i)
    if (w.IsOptionSwitchOn(i)) switches = static_cast<uint8_t>(switches | (1 << i));
  block[20] = switches;
  block[21] = static_cast<uint8_t>(w.GetItemHotKeyType(0));
  block[22] = static_cast<uint8_t>(w.GetItemHotKeyType(1));
  block[23] = static_cast<uint8_t>(w.GetItemHotKeyType(2));
  block[24] = ChatWindowByte(w);
  block[25] = static_cast<uint8_t>(w.GetItemHotKeyType(3));
  for (int slot = 0; slot < 4; ++slot)
    block[static_cast<size_t>(26 + slot)] = static_cast<uint8_t>(w.GetItemHotKeyLevel(slot));
  return block;
}

bool SaveGameOptions() {
  // Without the windows the block would only hold empty hot keys and switches
  // off, and the server would keep that over the player's own options.
  if (g_windows == nullptr) {
    ClientLogWrite("[OPTIONS] no option windows registered: the game options are not sent\r\n");
    return false;
  }
  SendRequestSaveOptions(BuildGameOptionBlock());
  return true;
}

void SendRequestSaveOptions(const GameOptionBlock& block) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubSaveGameOptions);
  packet.AddData(block.data(), block.size());
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
