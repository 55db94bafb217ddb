/*
 * Builds and raises the castle window's two message boxes and answers their OK. The layouts take
 * no arguments, so the lines and the confirmation type travel through two variables shared by this
 * namespace. A caller sets the type first and then raises the box; the OK handler reads the type
 * when it is clicked and sends that request. The withdrawal box goes its own way: its handler
 * passes the typed text straight to the senatus info and acts on the verdict.
 */
#include "ui/siege/CastleMsgBoxes.h"

#include <memory>

#include "audio/AudioService.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextInputBox.h"

namespace qx::ui {

namespace {

constexpr int kCastleBoxSound = 25;
constexpr float kCastleBoxDepth = 3.0f;
constexpr uint32_t kCastleBoxTextColour = 0xFFFFFFFFu;
// The withdrawal's amount: up to eight digits.
constexpr int kWithdrawInputWidth = 50;
constexpr int kWithdrawInputLength = 8;
constexpr int kWithdrawPromptText = 1571;
constexpr int kWithdrawHintText = 1570;

// Read at the click on OK, not when the box is raised, so a change while the box is open changes
// what is sent.
CastleConfirmation g_castleConfirmation = CastleConfirmation::kNone;
// The lines of the castle box being raised.
std::vector<std::string> g_castleBoxLines;

int CastleBoxOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  GetSenatusInfo().SendConfirmation(g_castleConfirmation);
  audio::PlaySoundEffect(kCastleBoxSound);
  return PostMsgBoxClose(box);
}

const char* WithdrawalRefusal(CastleWithdrawal verdict) {
  switch (verdict) {
    case CastleWithdrawal::kEmpty: return "nothing typed";
    case CastleWithdrawal::kNotANumber: return "not a whole number";
    case CastleWithdrawal::kZero: return "zero";
    case CastleWithdrawal::kTooLarge: return "beyond the request's 4-byte amount";
    case CastleWithdrawal::kMoreThanHeld: return "more than the castle holds";
    case CastleWithdrawal::kSent: break;
  }
  return "";
}

// An amount the request cannot carry or the castle does not hold leaves the
// box open for another.
int CastleWithdrawOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  const std::string typed = ReadTypedText(box);
  const CastleWithdrawal verdict = GetSenatusInfo().RequestWithdrawMoney(typed.c_str());
  if (verdict != CastleWithdrawal::kSent) {
    ClientLogWrite("[CASTLE] withdrawal refused: %s\r\n", WithdrawalRefusal(verdict));
    return kMsgBoxGoOn;
  }
  audio::PlaySoundEffect(kCastleBoxSound);
  return PostMsgBoxClose(box);
}

}  // namespace

void SetCastleConfirmation(CastleConfirmation type) { g_castleConfirmation = type; }
CastleConfirmation CurrentCastleConfirmation() { return g_castleConfirmation; }

bool CCastleMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  const std::string first = g_castleBoxLines.empty() ? std::string() : g_castleBoxLines.front();
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, first, kCastleBoxTextColour, 0, kCastleBoxDepth)) return false;
  for (size_t i = 1; i < g_castleBoxLines.size(); ++i) box->AddMsg(g_castleBoxLines[i], kCastleBoxTextColour, 0);
  box->AddCallback(CastleBoxOnOk, kMsgBoxEventOk);
  return true;
}

bool CCastleWithdrawMsgBoxLayout::SetLayout() {
  CNewUITextInputMsgBox* box = GetMsgBox();
  if (box == nullptr || !box->Initialize(kCommonBoxOkCancel, 0, kWithdrawInputWidth, 12, kWithdrawInputLength, 0))
    return false;
  if (CUITextInputBox* input = box->Input()) input->SetOptionFlags(kTextInputAmountFlags);
  box->AddMsg(text::GetGlobalText(kWithdrawPromptText), kCastleBoxTextColour, 0);
  box->AddMsg(text::GetGlobalText(kWithdrawHintText), kCastleBoxTextColour, 0);
  // Enter and OK share one handler, so both paths get the same check of the amount.
  box->AddCallback(CastleWithdrawOnOk, kMsgBoxEventEnter);
  box->AddCallback(CastleWithdrawOnOk, kMsgBoxEventOk);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
  return true;
}

bool RaiseCastleActionBox(const std::vector<std::string>& lines) {
  // SetLayout reads these lines while CreateMessageBox runs, so they must be filled before the
  // call and may be cleared only after it.
  g_castleBoxLines = lines;
  std::unique_ptr<CCastleMsgBoxLayout> layout;
  const bool raised = CreateMessageBox(layout);
  g_castleBoxLines.clear();
  return raised;
}

bool RaiseCastleWithdrawBox() {
  std::unique_ptr<CCastleWithdrawMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
