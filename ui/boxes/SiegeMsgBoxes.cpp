#include "ui/boxes/SiegeMsgBoxes.h"

#include "app/ClientClock.h"
#include "audio/AudioService.h"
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

}  // namespace

bool CGatemanFailMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  return box->Initialize(kCommonBoxOk, text::GetGlobalText(kGatemanFailText), kSiegeLineColour, 0, kSiegeBoxDepth);
}

bool SetUpSiegeNotice(CProgressMsgBox* box, int text) {
  if (box == nullptr) return false;
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, kSiegeBoxDepth);
  box->AddCallback(SiegeNoticeOnEnd, kMsgBoxEventProgressEnd);
  box->SetTimes(client::GetClientTickCount(), kSiegeNoticeMs);
  box->SetMousePassThrough(true);
  if (text > 0) box->AddMsg(text::GetGlobalText(text), kSiegeLineColour, 0);
  return true;
}

bool RaiseSealRegisterStartNotice(const std::vector<std::string>& lines, uint32_t durationMs) {
  CProgressMsgBox* box = RaiseSiegeNotice<CSealRegisterStartLayout>(lines);
  if (box == nullptr) return false;
  box->SetTimes(client::GetClientTickCount(), durationMs);
  return true;
}

bool RaiseGatemanFailBox() {
  std::unique_ptr<CGatemanFailMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
