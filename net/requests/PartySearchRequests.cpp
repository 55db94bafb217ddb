/*
 * Builds and sends the party finder's frames, each in a packet local to its function. They share
 * one helper for the opening bytes, then append their fields in wire order and send. Nothing is
 * kept between calls and the send result is dropped, so a caller gets no word of whether a frame
 * left.
 */
#include "net/requests/PartySearchRequests.h"

#include "net/StreamPacketEngine.h"
#include "net/requests/RequestSubCodes.h"

namespace qx::network {

namespace {

// Has to run before any field is added: the fields follow in call order, after the fifth byte.
void StartPartySearchRequest(CStreamPacketEngine& packet, uint8_t action) {
  packet.Init(0xC1, kCharacterHead);
  packet.AddByte(kSubPartySearch);
  packet.AddByte(action);
}

// At most width - 1 characters, so the field always ends in a zero.
void AddPartySearchText(CStreamPacketEngine& packet, const std::string& text, size_t width) {
  // With width 16, a text of 20 characters is cut to 15. The width must be at least 1, because
  // width - 1 is unsigned and would wrap at 0.
  packet.AddText(text.substr(0, width - 1).c_str(), width);
}

}  // namespace

void SendPartySearchList() {
  CStreamPacketEngine packet;
  StartPartySearchRequest(packet, kPartySearchActionList);
  packet.Send(SendPath::kPlain);
}

void SendPartySearchCreate(const std::string& password, const PartySearchConditions& c) {
  CStreamPacketEngine packet;
  StartPartySearchRequest(packet, kPartySearchActionCreate);
  AddPartySearchText(packet, password, kPartySearchPasswordBytes);
  // Each minimum goes before its maximum. The 5 opening bytes, 16 of password, 12 here and the 4
  // single bytes below make the 37 of the frame.
  for (uint16_t value : {c.minLevel, c.maxLevel, c.minReset, c.maxReset, c.minMasterReset, c.maxMasterReset})
    packet.AddWord(value);
  packet.AddByte(c.guildOnly);
  packet.AddByte(c.guildOrAlliance);
  packet.AddByte(c.classOnly);
  packet.AddByte(c.classMask);
  packet.Send(SendPath::kPlain);
}

void SendPartySearchJoin(uint32_t partyId, const std::string& password) {
  CStreamPacketEngine packet;
  StartPartySearchRequest(packet, kPartySearchActionJoin);
  packet.AddDword(partyId);
  AddPartySearchText(packet, password, kPartySearchPasswordBytes);
  packet.Send(SendPath::kPlain);
}

void SendPartyFollowAll() {
  CStreamPacketEngine packet;
  StartPartySearchRequest(packet, kPartySearchActionFollowAll);
  packet.Send(SendPath::kPlain);
}

void SendPartyFollowMember(const std::string& name) {
  CStreamPacketEngine packet;
  StartPartySearchRequest(packet, kPartySearchActionFollowMember);
  AddPartySearchText(packet, name, kPartySearchNameBytes);
  packet.Send(SendPath::kPlain);
}

}  // namespace qx::network
