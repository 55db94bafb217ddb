// The boxes that answer guild, alliance and party questions and confirm the
// guild window's actions, all over the common box: the guild join question,
// the guild war and battle soccer questions, the alliance or rivalry
// question, the alliance break and leave notices, the guild disband and its
// notice for an alliance head, the expel and the office withdrawal, and the
// party question. A question's answer goes to the server; the disband and
// expel confirmations lead to the guild password keypad.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxFactory.h"

namespace qx::ui::social {

struct GuildBoxHooks {
  // The OK of the disband and expel boxes raises the guild password keypad; unset: no keypad.
  void (*raiseBreakPassword)() = nullptr;
};
GuildBoxHooks& GetGuildBoxHooks();

enum class GuildBox {
  kGuildRequest,      // lines from the raiser: the requester's name and the question
  kGuildWar,          // text 430 with the asking guild's name, then 431
  kBattleSoccer,      // text 430 with the asking guild's name, then 432
  kRelationShip,      // lines from the raiser; the answer carries the stored offer
  kUnionBreak,
  kUnionOut,
  kGuildBreak,
  kGuildOutPerson,
  kExpelMember,       // refused without a picked member
  kCancelPosition,    // lines from the raiser
  kParty,             // lines from the raiser, none when the inviter is out of view
};

// Sets up a freshly made box as the kind's (type, size, buttons, own lines, callbacks).
bool LayOutGuildBox(CNewUICommonMessageBox* box, GuildBox kind);

template <GuildBox kKind>
class TGuildBoxLayout : public TMsgBoxLayout<CNewUICommonMessageBox> {
 public:
  bool SetLayout() override { return LayOutGuildBox(GetMsgBox(), kKind); }
};
using CGuildRequestMsgBoxLayout = TGuildBoxLayout<GuildBox::kGuildRequest>;
using CGuildWarMsgBoxLayout = TGuildBoxLayout<GuildBox::kGuildWar>;
using CBattleSoccerMsgBoxLayout = TGuildBoxLayout<GuildBox::kBattleSoccer>;
using CGuildRelationShipMsgBoxLayout = TGuildBoxLayout<GuildBox::kRelationShip>;
using CUnionGuild_Break_MsgBoxLayout = TGuildBoxLayout<GuildBox::kUnionBreak>;
using CUnionGuild_Out_MsgBoxLayout = TGuildBoxLayout<GuildBox::kUnionOut>;
using CGuildBreakMsgBoxLayout = TGuildBoxLayout<GuildBox::kGuildBreak>;
using CGuildOutPerson = TGuildBoxLayout<GuildBox::kGuildOutPerson>;
using CGuildPerson_Get_Out = TGuildBoxLayout<GuildBox::kExpelMember>;
using CGuildPerson_Cancel_Position_MsgBoxLayout = TGuildBoxLayout<GuildBox::kCancelPosition>;
using CPartyMsgBoxLayout = TGuildBoxLayout<GuildBox::kParty>;

// Raises the layout's box and adds the lines in white; false when no box was made.
template <typename TLayout>
bool RaiseGuildBox(const std::vector<std::string>& lines = {}) {
  std::unique_ptr<TLayout> layout;
  CNewUICommonMessageBox* box = nullptr;
  if (!CreateMessageBox(layout, &box)) return false;
  for (const std::string& line : lines) box->AddMsg(line, 0xFFFFFFFFu, 0);
  return true;
}

}  // namespace qx::ui::social
