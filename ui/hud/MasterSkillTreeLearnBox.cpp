/*
 * Builds the confirmation box for learning a master skill and handles its answer. The box itself
 * carries no skill: its text takes the tree's pending cost when it is laid out, and the OK handler
 * takes the tree's pending skill when it is answered. Both must therefore stay unchanged while the
 * box is up.
 */
#include "ui/hud/MasterSkillTreeLearnBox.h"

#include <memory>

#include "app/InputState.h"
#include "net/requests/SocialInviteRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/hud/MasterSkillTree.h"

namespace qx::ui::hud {

namespace {

constexpr uint32_t kLearnBoxWhite = 0xFFFFFFFFu;

// The click that answered the box does not reach the tree below it.
void ForgetLeftButton() {
  client::LeftButtonDown = 0;
  client::LeftButtonPressed = 0;
  client::LeftButtonReleased = 0;
}

int LearnBoxOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The pending skill is read before the box closes, so nothing done on closing can change what is
  // requested.
  const uint32_t skill = GetMasterSkillTree().GetPendingSkill();
  network::SendRequestMasterSkill(skill);
  ClientLogWrite("[MASTER] learn of skill %u requested\r\n", skill);
  const int result = MsgBoxCloseCallback(box, payload);
  ForgetLeftButton();
  return result;
}

int LearnBoxOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  const int result = MsgBoxCloseCallback(box, payload);
  // The close callback runs first, then the button flags are cleared, so it still sees the click.
  ForgetLeftButton();
  return result;
}

}  // namespace

bool CMaster_Level_Interface::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->SetType(kCommonBoxOkCancel);
  box->AddDefaultCallbacks();
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, 3.0f);
  box->PlaceButtons();
  box->AddMsg(text::GetGlobalText(kLearnConfirmText1), kLearnBoxWhite, 0);
  box->AddMsg(text::FormatTextArgs(text::GetGlobalText(kLearnConfirmText2),
                                   {static_cast<int>(GetMasterSkillTree().GetPendingCost())}),
              kLearnBoxWhite, 0);
  box->AddCallback(LearnBoxOnOk, kMsgBoxEventOk);
  // Enter shares the OK handler, so both keys send the same request.
  box->AddCallback(LearnBoxOnOk, kMsgBoxEventEnter);
  box->AddCallback(LearnBoxOnCancel, kMsgBoxEventCancel);
  return true;
}

bool RaiseMasterLevelLearnBox() {
  std::unique_ptr<CMaster_Level_Interface> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui::hud
