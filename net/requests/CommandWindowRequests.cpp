/*
 * Both requests that name another player go through one key-and-name builder and differ only in
 * head and sub-code, while the duel end carries nothing beyond its sub-code.
 */
#include "net/requests/CommandWindowRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/DuelPetRequests.h"

namespace qx::network {

namespace {

constexpr size_t kCommandWindowNameWidth = 10;

// The casts keep the key's low 16 bits: 0x1234 goes as 0x12, 0x34. With three header bytes, the
// sub-code and ten name bytes that makes 16.
void SendKeyAndName(uint8_t head, uint8_t sub, int key, const std::string& name) {
  CStreamPacketEngine packet;
  packet.Init(0xC1, head);
  packet.AddByte(sub);
  packet.AddByte(static_cast<uint8_t>(key >> 8));
  packet.AddByte(static_cast<uint8_t>(key));
  packet.AddText(name.c_str(), kCommandWindowNameWidth);
  packet.Send(SendPath::kEncrypted);
}

}  // namespace

void SendRequestDuelStart(int targetKey, const std::string& targetName) {
  SendKeyAndName(kDuelHead, kSubDuelStart, targetKey, targetName);
}

void SendRequestDuelEnd() {
  CStreamPacketEngine packet;
  packet.Init(0xC1, kDuelHead);
  packet.AddByte(kSubDuelEnd);
  packet.Send(SendPath::kEncrypted);
}

void SendRequestPersonalShopView(int ownerKey, const std::string& ownerName) {
  SendKeyAndName(kPersonalShopHead, kSubPersonalShopView, ownerKey, ownerName);
}

}  // namespace qx::network
