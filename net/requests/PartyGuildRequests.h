// The party, guild, war and union requests of the party window, the guild
// windows, the command window, the chat log's name menu and the question boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kPartyInviteHead = 0x40;
inline constexpr uint8_t kPartyListHead = 0x42;
inline constexpr uint8_t kPartyKickHead = 0x43;
inline constexpr uint8_t kGuildMemberListHead = 0x52;
inline constexpr uint8_t kGuildMasterAnswerHead = 0x54;
inline constexpr uint8_t kGuildCreateHead = 0x55;
inline constexpr uint8_t kGuildAssignHead = 0xE1;
inline constexpr uint8_t kGuildRelationShipHead = 0xE5;
inline constexpr uint8_t kGuildRelationShipAnswerHead = 0xE6;
inline constexpr uint8_t kGuildWarAnswerHead = 0x61;
inline constexpr uint8_t kGuildUnionListHead = 0xE9;
inline constexpr uint8_t kGuildUnionKickHead = 0xEB;
inline constexpr uint8_t kGuildInfoHead = 0x66;
// The constant byte 3 of the guild-info request (filtered): our value, to agree with the game server.
inline constexpr uint8_t kGuildInfoConstant = 0x01;
inline constexpr int kGuildNameSize = 8;
inline constexpr int kGuildMarkColours = 64;
inline constexpr int kGuildMemberNameSize = 10;

// Only while the main scene runs: stores the key as the party requester and
// sends enciphered. 0 when nothing left.
int SendRequestPartyInvite(int key);
int SendRequestPartyList();
int SendRequestPartyRemoveMember(uint8_t memberNumber);
int SendRequestGuildMemberList();
int SendRequestGuildMasterAnswer(uint8_t goOn);
// The name is zero-padded to 8 bytes; the mark's 64 colour indices are
// packed two to a byte, high four bits first.
int SendRequestGuildCreate(uint8_t kind, const char* name, const uint8_t (&mark)[kGuildMarkColours]);
// The member name is always 10 bytes (zero-padded).
int SendRequestGuildAssign(uint8_t command, uint8_t position, const char* memberName);
int SendRequestGuildRelationShip(uint8_t relation, uint8_t kind, int targetKey);
int SendRequestGuildRelationShipAnswer(uint8_t relation, uint8_t kind, uint8_t answer, int offeringKey);
// A refusal (0) then resets the war state.
int SendRequestGuildWarAnswer(uint8_t accept);
int SendRequestGuildUnionList();
int SendRequestGuildUnionKick(const char* guildName);
// Asks for the union list once delayMs have passed on the client clock; the
// network pump sends it, so nobody waits.
void ScheduleGuildUnionListRequest(uint32_t delayMs);
// Sends a scheduled union list request that is due; the pump calls it.
void SendDueGuildUnionListRequest();
bool GuildUnionListRequestScheduled();
// Asks for a guild's name, alliance and mark: the constant byte, then the guild key (u32).
int SendRequestGuildInfo(uint32_t guildKey);
inline constexpr uint8_t kGuildMemberTextHead = 0x53;
inline constexpr size_t kGuildMemberEntryBytes = 10;
inline constexpr size_t kGuildMemberTextBytes = 20;
// The text typed for a guild member: the member's 10-byte list entry and the
// text cut or zero-padded to 20 bytes. An empty text sends nothing (false).
bool SendRequestGuildMemberText(const uint8_t* memberEntry, const std::string& text);

}  // namespace qx::network
