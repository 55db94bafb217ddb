/*
 * Checks, prepares and starts the hero's guild actions. An action tests the hero's office first,
 * then stores its target in the shared GuildSelection (the pending member or unionGuildName), and
 * raises its box last, so the selection is already filled when the box opens. Members are looked
 * up by name in the list that the guild window fills from the server's answers. The name and mark
 * helpers read the guild mark record found through the hero's GuildMarkIndex.
 */
#include "ui/social/GuildActions.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "assets/BitmapIdsLoading.h"
#include "net/requests/PartyGuildRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxFactory.h"
#include "ui/kit/GuildEmblemHooks.h"
#include "ui/kit/GuildMarks.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildOfficeBox.h"
#include "ui/social/GuildPartyBoxes.h"
#include "ui/social/GuildPasswordBox.h"
#include "ui/social/GuildSelection.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/session/GuildMarkTexture.h"

namespace qx::ui::social {

namespace {

constexpr int kGuildTakeAwayLine = 1367, kGuildTakeAwayQuestion = 1368;
// The alliance leave: relationship type 1 (alliance), request 2 (leave).
constexpr uint8_t kGuildRelationAlliance = 1, kGuildRelationLeave = 2;

const GuildMarkRecord* HeroGuildRecord() {
  if (world::Hero == nullptr) return nullptr;
  return FindGuildMark(world::Hero->GuildMarkIndex);
}

// The length is bounded because a name that fills the whole field has no terminating zero.
std::string RecordName(const char* field) { return std::string(field, strnlen(field, world::kGuildNameLength)); }

std::string GuildEntryNameAt(int index) {
  const auto& entry = GetGuildSelection().members[static_cast<size_t>(index)];
  return std::string(entry.data(), strnlen(entry.data(), 10));
}

uint8_t HeroGuildStatus() { return world::Hero != nullptr ? world::Hero->GuildStatus : kGuildStatusNone; }

// The named member becomes the pending one; false when the hero is not the
// guild master or the member is not listed.
bool PickMemberAsMaster(const std::string& name) {
  if (world::Hero == nullptr || HeroGuildStatus() != kGuildStatusMaster) return false;
  const int index = FindGuildMember(name);
  // A name that is no longer in the list stops the action here, before the pending member is
  // changed.
  if (index < 0) return false;
  const auto& entry = GetGuildSelection().members[static_cast<size_t>(index)];
  // The last byte of an entry holds the member's guild status, stored there by the window's
  // AddMember.
  PickGuildBoxMember(index, static_cast<uint8_t>(entry[kGuildSelectionEntryBytes - 1]), name);
  return true;
}

// Makes the hero the pending member. When the hero is not in the list, index -1 and an empty name
// are stored, but the status still comes from the hero's own record.
void PickHeroAsMember() {
  const int index = world::Hero != nullptr ? FindGuildMember(world::Hero->Name) : -1;
  PickGuildBoxMember(index, HeroGuildStatus(), index >= 0 ? GuildEntryNameAt(index) : std::string());
}

}  // namespace

std::string HeroGuildName() {
  const GuildMarkRecord* record = HeroGuildRecord();
  return record != nullptr ? RecordName(record->guildName) : std::string();
}

std::string HeroAllianceName() {
  const GuildMarkRecord* record = HeroGuildRecord();
  return record != nullptr ? RecordName(record->unionName) : std::string();
}

bool HeroGuildHeadsAlliance() {
  const std::string alliance = HeroAllianceName();
  // The empty test matters: a guild without an alliance has an empty union name, which would equal
  // an empty guild name and pass for a head.
  return !alliance.empty() && alliance == HeroGuildName();
}

int FindGuildMember(const std::string& name) {
  // Cleared slots hold empty names, so without this test an empty name would match the first free
  // slot.
  if (name.empty()) return -1;
  const GuildSelection& selection = GetGuildSelection();
  for (int i = 0; i < kGuildSelectionMembers; ++i) {
    const auto& entry = selection.members[static_cast<size_t>(i)];
    if (name == std::string(entry.data(), strnlen(entry.data(), 10))) return i;
  }
  return -1;
}

bool GuildAskLeave() {
  if (world::Hero == nullptr || HeroGuildStatus() == kGuildStatusNone) return false;
  if (HeroGuildStatus() == kGuildStatusMaster) {
    // A master whose guild heads an alliance gets CGuildOutPerson, with no pending member picked.
    // Any other master gets the disband box, and members of lower status go to the password box.
    if (HeroGuildRecord() != nullptr && HeroGuildHeadsAlliance()) return RaiseGuildBox<CGuildOutPerson>();
    PickHeroAsMember();
    return RaiseGuildBox<CGuildBreakMsgBoxLayout>();
  }
  PickHeroAsMember();
  return RaiseGuildBreakPasswordBox();
}

bool GuildAskKick(const std::string& memberName) {
  // The order counts: memberStatus belongs to this member only after the pick has succeeded. The
  // master cannot be the target.
  if (!PickMemberAsMaster(memberName) || GetGuildSelection().memberStatus == kGuildStatusMaster) return false;
  if (!RaiseGuildBox<CGuildPerson_Get_Out>()) return false;
  ClientLogWrite("[GUILD] expel of %s asked\r\n", memberName.c_str());
  return true;
}

bool GuildAskPosition(const std::string& memberName) {
  if (!PickMemberAsMaster(memberName) || GetGuildSelection().memberStatus == kGuildStatusMaster) return false;
  std::unique_ptr<CGuild_ToPerson_PositionLayout> layout;
  return CreateMessageBox(layout);
}

bool GuildAskCancelPosition(const std::string& memberName) {
  if (!PickMemberAsMaster(memberName)) return false;
  const uint8_t status = GetGuildSelection().memberStatus;
  // Only these two offices can be taken away; a plain member or the master is refused.
  if (status != kGuildStatusAssistant && status != kGuildStatusBattleMaster) return false;
  return RaiseGuildBox<CGuildPerson_Cancel_Position_MsgBoxLayout>(
      {text::FormatTextArgs(text::GetGlobalText(kGuildTakeAwayLine), {memberName}),
       text::GetGlobalText(kGuildTakeAwayQuestion)});
}

bool GuildAskUnionBreak(const std::string& guildName) {
  if (world::Hero == nullptr || HeroGuildStatus() != kGuildStatusMaster || HeroGuildRecord() == nullptr) return false;
  // The hero's own guild is refused here, since leaving the alliance goes through
  // GuildAskUnionOut.
  if (guildName.empty() || guildName == HeroGuildName()) return false;
  GetGuildSelection().unionGuildName = guildName.substr(0, world::kGuildNameLength);
  return RaiseGuildBox<CUnionGuild_Break_MsgBoxLayout>();
}

bool GuildAskUnionOut() {
  if (world::Hero == nullptr || HeroGuildStatus() != kGuildStatusMaster || HeroGuildRecord() == nullptr) return false;
  // The head of an alliance is asked through a box first. For a member guild the request goes out
  // at once, and true then means sent, not opened.
  if (HeroGuildHeadsAlliance()) return RaiseGuildBox<CUnionGuild_Out_MsgBoxLayout>();
  network::SendRequestGuildRelationShip(kGuildRelationAlliance, kGuildRelationLeave, world::Hero->Key);
  return true;
}

bool GuildIsMaster() { return HeroGuildStatus() == kGuildStatusMaster; }

std::string FormatGuildMemberCount(int count) {
  char line[48];
  if (GuildIsMaster())
    std::snprintf(line, sizeof line, "Membros: %d / %d", count, GuildMemberCapacity());
  else
    std::snprintf(line, sizeof line, "Membros: %d", count);
  return line;
}

void RenderHeroGuildMark(float x, float y, float width, float height) {
  // Written as a negation so that a NaN size is refused along with zero and negative ones.
  if (!(width > 0.0f) || !(height > 0.0f)) return;
  if (HeroGuildRecord() == nullptr) return;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTestWhite();
  // An emblem picture has priority; only when none was drawn is the mark texture built and used.
  if (RenderGuildEmblem(world::Hero->GuildMarkIndex, x, y, width, height)) {
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    return;
  }
  world::BuildGuildMarkTexture(world::Hero->GuildMarkIndex, false);
  // The mark texture holds the whole mark: drawn over its full extent.
  draw.Bitmap(assets::BITMAP_GUILD, x, y, width, height, 0, 0, 1, 1, true, true, 0.0f);
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::ui::social
