/*
 * Builds the guild and party boxes from one table, where a row gives a kind its button type,
 * depth, own lines and handlers. LayOutGuildBox finds the row, sets up the common box and binds
 * the row's handlers after the default ones. A handler sends its answer or request, or raises the
 * password keypad, and then closes the box through the common close callback. Names and offer
 * bytes come from the shared guild selection and the guild war state, so these must be filled
 * before a box is raised.
 */
#include "ui/social/GuildPartyBoxes.h"

#include <array>
#include <cstdint>

#include "net/SocialState.h"
#include "net/requests/PartyGuildRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/social/GuildSelection.h"

namespace qx::ui::social {

namespace {

constexpr uint32_t kGuildBoxWhite = 0xFFFFFFFFu;
constexpr uint8_t kGuildBoxBold = 1;
constexpr float kGuildBoxDepth = 3.0f, kGuildWarBoxDepth = 15.0f;
// The office withdrawal's request type.
constexpr uint8_t kGuildCancelPositionRequest = 3;

// What fills a line's placeholder.
enum class GuildLineArg { kNone, kWarGuild, kUnionGuild, kMember };

// The defaults describe an unused slot, so a row may list fewer than four lines and the rest stay
// at text 0.
struct GuildBoxLine {
  int text = 0;  // 0 ends the lines
  GuildLineArg arg = GuildLineArg::kNone;
  uint8_t font = 0;
};

struct GuildBoxRow {
  GuildBox kind;
  int type;
  float depth;
  std::array<GuildBoxLine, 4> lines;
  // Null keeps the common box's default binding (which closes).
  MsgBoxCallback ok, cancel, escape;
};

int GuildJoinAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestGuildInviteAnswer(1);
  return MsgBoxCloseCallback(box, payload);
}
int GuildJoinRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestGuildInviteAnswer(0);
  return MsgBoxCloseCallback(box, payload);
}
int GuildWarAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestGuildWarAnswer(1);
  return MsgBoxCloseCallback(box, payload);
}
// The refusal also clears the war target and recomputes the marks in view.
int GuildWarRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestGuildWarAnswer(0);
  return MsgBoxCloseCallback(box, payload);
}
template <uint8_t kAnswer>
int GuildRelationAnswer(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The offer is read when the player answers, not when the box opens, so the stored bytes must
  // stay unchanged while the question shows.
  const std::array<uint8_t, 4>& offer = GetGuildSelection().relationOffer;
  // The last two bytes join into one key, high byte first: 0x12 and 0x34 give 0x1234.
  network::SendRequestGuildRelationShipAnswer(offer[0], offer[1], kAnswer, offer[2] << 8 | offer[3]);
  return MsgBoxCloseCallback(box, payload);
}
int GuildUnionBreakOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestGuildUnionKick(GetGuildSelection().unionGuildName.c_str());
  return MsgBoxCloseCallback(box, payload);
}
int GuildBreakPasswordOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The keypad is raised before this box closes. The disband and expel rows share this handler,
  // which does not tell the two apart.
  if (GetGuildBoxHooks().raiseBreakPassword != nullptr) GetGuildBoxHooks().raiseBreakPassword();
  return MsgBoxCloseCallback(box, payload);
}
int GuildCancelPositionOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The local string keeps the characters alive for the pointer passed below. The name is empty
  // when no member is picked, and the index check then stops the request.
  const std::string name = SelectedGuildMemberName();
  if (GetGuildSelection().memberIndex >= 0 && GetGuildSelection().memberIndex < kGuildSelectionMembers)
    network::SendRequestGuildAssign(kGuildCancelPositionRequest, 0, name.c_str());
  return MsgBoxCloseCallback(box, payload);
}
int PartyAccept(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestPartyInviteAnswer(1);
  return MsgBoxCloseCallback(box, payload);
}
int PartyRefuse(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  network::SendRequestPartyInviteAnswer(0);
  return MsgBoxCloseCallback(box, payload);
}

using L = GuildBoxLine;
using A = GuildLineArg;
// Rows are found by kind, so their order is free, but a kind without a row gets no box. The three
// handlers stand in the order OK, cancel, escape. Escape refuses a guild join or relationship
// question just as cancel does, while the war, battle soccer and party rows leave it to the
// default binding. Rows with no lines of their own rely on the raiser to add them.
constexpr GuildBoxRow kGuildBoxRows[] = {
    {GuildBox::kGuildRequest, kCommonBoxOkCancel, kGuildBoxDepth, {}, GuildJoinAccept, GuildJoinRefuse, GuildJoinRefuse},
    {GuildBox::kGuildWar, kCommonBoxOkCancel, kGuildWarBoxDepth, {{L{430, A::kWarGuild}, L{431}}}, GuildWarAccept,
     GuildWarRefuse, nullptr},
    {GuildBox::kBattleSoccer, kCommonBoxOkCancel, kGuildWarBoxDepth, {{L{430, A::kWarGuild}, L{432}}}, GuildWarAccept,
     GuildWarRefuse, nullptr},
    {GuildBox::kRelationShip, kCommonBoxOkCancel, kGuildBoxDepth, {}, GuildRelationAnswer<1>, GuildRelationAnswer<0>,
     GuildRelationAnswer<0>},
    {GuildBox::kUnionBreak, kCommonBoxOkCancel, kGuildBoxDepth, {{L{1423, A::kUnionGuild}, L{1369}}}, GuildUnionBreakOk,
     nullptr, nullptr},
    {GuildBox::kUnionOut, kCommonBoxOk, kGuildBoxDepth, {{L{1271, A::kNone, kGuildBoxBold}}}, nullptr, nullptr, nullptr},
    {GuildBox::kGuildBreak, kCommonBoxOkCancel, kGuildBoxDepth,
     {{L{1363, A::kNone, kGuildBoxBold}, L{1364, A::kNone, kGuildBoxBold}, L{1365, A::kNone, kGuildBoxBold},
       L{1366, A::kNone, kGuildBoxBold}}},
     GuildBreakPasswordOk, nullptr, nullptr},
    {GuildBox::kGuildOutPerson, kCommonBoxOk, kGuildBoxDepth, {{L{1270, A::kNone, kGuildBoxBold}}}, nullptr, nullptr,
     nullptr},
    {GuildBox::kExpelMember, kCommonBoxOkCancel, kGuildBoxDepth,
     {{L{1367, A::kMember, kGuildBoxBold}, L{1369, A::kNone, kGuildBoxBold}}}, GuildBreakPasswordOk, nullptr, nullptr},
    {GuildBox::kCancelPosition, kCommonBoxOkCancel, kGuildBoxDepth, {}, GuildCancelPositionOk, nullptr, nullptr},
    {GuildBox::kParty, kCommonBoxOkCancel, kGuildBoxDepth, {}, PartyAccept, PartyRefuse, nullptr},
};

const GuildBoxRow* GuildBoxRowOf(GuildBox kind) {
  for (const GuildBoxRow& row : kGuildBoxRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

// Puts the name into the text as it is at this moment; the box keeps the finished line, so a later
// change of the war state or selection does not alter what it shows.
std::string GuildBoxLineText(const GuildBoxLine& line) {
  const std::string format = text::GetGlobalText(line.text);
  switch (line.arg) {
    case GuildLineArg::kWarGuild:
      return text::FormatTextArgs(format, {network::GetGuildWarState().enemyName});
    case GuildLineArg::kUnionGuild:
      return text::FormatTextArgs(format, {GetGuildSelection().unionGuildName});
    case GuildLineArg::kMember:
      return text::FormatTextArgs(format, {SelectedGuildMemberName()});
    case GuildLineArg::kNone:
      break;
  }
  return format;
}

}  // namespace

GuildBoxHooks& GetGuildBoxHooks() {
  static GuildBoxHooks hooks;
  return hooks;
}

// Returns false before touching the box when the box or its row is missing. The raiser's lines
// come after the row's own, since RaiseGuildBox adds them once the box has been made.
bool LayOutGuildBox(CNewUICommonMessageBox* box, GuildBox kind) {
  const GuildBoxRow* row = GuildBoxRowOf(kind);
  if (box == nullptr || row == nullptr) return false;
  // The expel text names the member, so the box is refused for index 80 or a negative one instead
  // of showing a sentence without a name.
  if (kind == GuildBox::kExpelMember && (GetGuildSelection().memberIndex < 0 ||
                                         GetGuildSelection().memberIndex >= kGuildSelectionMembers))
    return false;
  box->SetType(row->type);
  // The defaults go in first so that the row's handlers below can take over their events; the
  // other order would let the defaults come last.
  box->AddDefaultCallbacks();
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, row->depth);
  box->PlaceButtons();
  for (const GuildBoxLine& line : row->lines)
    if (line.text != 0) box->AddMsg(GuildBoxLineText(line), kGuildBoxWhite, line.font);
  if (row->ok != nullptr) box->AddCallback(row->ok, kMsgBoxEventOk);
  if (row->cancel != nullptr) box->AddCallback(row->cancel, kMsgBoxEventCancel);
  if (row->escape != nullptr) box->AddCallback(row->escape, kMsgBoxEventEscape);
  return true;
}

}  // namespace qx::ui::social
