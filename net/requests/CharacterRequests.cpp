/*
 * Builds four C1 frames on the plain path, all under one head and told apart by their sub-code.
 * Each sender first stores its own value in the global waiting code, then fills and sends the
 * frame. The three requests that carry a character name share one helper, so the name field has
 * the same layout in each.
 */
#include "net/requests/CharacterRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/LoginFlowState.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

constexpr size_t kNameField = 10;
constexpr size_t kConfirmationField = 20;

// The name as long as it is, then zeros up to 10 bytes: a longer name (the
// callers' to prevent) goes out whole, without padding.
void AppendName(CStreamPacketEngine& packet, const std::string& name) {
  packet.AddData(name.data(), name.size());
  if (name.size() < kNameField) packet.AddData(nullptr, kNameField - name.size());
}

}  // namespace

void SendRequestCharacterList() {
  g_iWaitingCode = 50;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubCharacterList);
  packet.Send(SendPath::kPlain);
}

void SendRequestCreateCharacter(const std::string& name, int characterClass, int secondValue) {
  g_iWaitingCode = 52;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubCreateCharacter);
  AppendName(packet, name);
  // The class fills the high four bits and the second value the low four: class 2 with second
  // value 3 gives 2 * 16 + 3 = 35, or 0x23.
  packet.AddByte(static_cast<uint8_t>((characterClass * 16 + (secondValue & 0x0F)) & 0xFF));
  packet.Send(SendPath::kPlain);
}

void SendRequestDeleteCharacter(const std::string& name, const std::string& confirmation) {
  g_iWaitingCode = 56;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubDeleteCharacter);
  AppendName(packet, name);
  packet.AddText(confirmation.c_str(), kConfirmationField);
  packet.Send(SendPath::kPlain);
}

void SendRequestJoinMap(const std::string& name) {
  g_iWaitingCode = 60;
  CStreamPacketEngine packet;
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubJoinMap);
  AppendName(packet, name);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
