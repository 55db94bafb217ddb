/*
 * Builds the castle siege's text boxes and its timed notices. The question and refusal boxes share
 * one helper that fills a common box with one or two lines, and the give-up question adds an OK
 * callback that sends the request. Notices share another helper, which starts a countdown whose
 * end event closes them; a raiser may then add lines or restart the time.
 */
#include "ui/boxes/SiegeMsgBoxes.h"

#include "app/ClientClock.h"
#include "audio/AudioService.h"
#include "net/requests/CastleRequests.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"

namespace qx::ui {

namespace {

constexpr int kSiegeClickSound = 25;
constexpr float kSiegeBoxDepth = 3.0f;

// The notice's time is up: click, close, and let the queue go on.
int SiegeNoticeOnEnd(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kSiegeClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxGoOn;
}

int SiegeGiveUpOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  network::SendRequestSiegeGiveUp();
  audio::PlaySoundEffect(kSiegeClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

// A common box of the type with one or two numbered lines in white.
bool SiegeBox(CNewUICommonMessageBox* box, int type, int first, int second) {
  // False from here makes SetLayout report failure, so a caller that goes on to add callbacks must
  // test it first, as the give-up layout does.
  if (box == nullptr) return false;
  if (!box->Initialize(type, text::GetGlobalText(first), kSiegeLineColour, 0, kSiegeBoxDepth)) return false;
  if (second > 0) box->AddMsg(text::GetGlobalText(second), kSiegeLineColour, 0);
  return true;
}

}  // namespace

bool CGatemanFailMsgBoxLayout::SetLayout() { return SiegeBox(GetMsgBox(), kCommonBoxOk, kGatemanFailText, 0); }
bool CSiegeLevelMsgBoxLayout::SetLayout() { return SiegeBox(GetMsgBox(), kCommonBoxOk, 1429, 1430); }
bool CGatemanMoneyMsgBoxLayout::SetLayout() { return SiegeBox(GetMsgBox(), kCommonBoxOk, 1627, 1628); }

bool CSiegeGiveUpMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (!SiegeBox(box, kCommonBoxOkCancel, 1498, 0)) return false;
  box->AddCallback(SiegeGiveUpOnOk, kMsgBoxEventOk);
  return true;
}

bool SetUpSiegeNotice(CProgressMsgBox* box, int text) {
  if (box == nullptr) return false;
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, kSiegeBoxDepth);
  box->AddCallback(SiegeNoticeOnEnd, kMsgBoxEventProgressEnd);
  box->SetTimes(client::GetClientTickCount(), kSiegeNoticeMs);
  box->SetMousePassThrough(true);
  // Text 0 marks a notice whose lines come from the raiser, so no line is put in first.
  if (text > 0) box->AddMsg(text::GetGlobalText(text), kSiegeLineColour, 0);
  return true;
}

bool RaiseSealRegisterStartNotice(const std::vector<std::string>& lines, uint32_t durationMs) {
  CProgressMsgBox* box = RaiseSiegeNotice<CSealRegisterStartLayout>(lines);
  if (box == nullptr) return false;
  // This has to follow the raise, since setting up the layout starts the 3 s run that this line
  // overrides.
  box->SetTimes(client::GetClientTickCount(), durationMs);
  return true;
}

bool RaiseGatemanFailBox() { return RaiseSiegeBox<CGatemanFailMsgBoxLayout>(); }

}  // namespace qx::ui
