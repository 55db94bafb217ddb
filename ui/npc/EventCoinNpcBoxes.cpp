/*
 * Fills common message boxes with a text and button callbacks. A layout's SetLayout runs one of
 * two helpers, a question with OK and cancel or a notice with OK alone; the Osbourne box is put
 * together by hand. The requests leave from the OK callbacks, which then hand over to
 * MsgBoxCloseCallback, so cancelling sends nothing. Texts are looked up by number in the global
 * table, except the Santa line, which the caller brings.
 */
#include "ui/npc/EventCoinNpcBoxes.h"

#include <memory>

#include "net/requests/FeatureRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "net/requests/SocialInviteRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/mix/NewUIMixInventory.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

namespace {

constexpr float kEventBoxDepth = 3.0f;
constexpr uint32_t kEventBoxWhite = 0xFFFFFFFFu;
// Packed 0xAABBGGRR: this is (255, 0, 0) and the gold below is (223, 191, 103).
constexpr uint32_t kOsbourneRed = 0xFF0000FFu;
constexpr uint32_t kOsbourneGold = 0xFF67BFDFu;
constexpr uint8_t kEventBoxBold = 1;

// OK sends the request, then closes.
template <auto kSend>
int EventBoxSendOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The request is a template argument, so each one gets its own callback of the common signature
  // and needs nothing from the payload.
  kSend();
  return MsgBoxCloseCallback(box, payload);
}

int OsbourneOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf* payload) {
  // The mix type is set before the window is shown, so the window never opens under the type of an
  // earlier mix.
  world::GetMixRecipeMgr().SetMixType(kOsbourneMixType);
  if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Show(kMixInventoryWindowId);
  return MsgBoxCloseCallback(box, payload);
}

CNewUICommonMessageBox* SetUpEventBox(CNewUICommonMessageBox* box, int type) {
  return SetUpPlainCommonBox(box, type, kEventBoxDepth);
}

// An OK / cancel question: its line (none for 0), OK sends, cancel closes.
bool EventQuestionBox(CNewUICommonMessageBox* box, int text, MsgBoxCallback onOk) {
  // A failed set-up stops here, before any line or callback is added, and SetLayout passes the
  // false on.
  if (SetUpEventBox(box, kCommonBoxOkCancel) == nullptr) return false;
  if (text != 0) box->AddMsg(text::GetGlobalText(text), kEventBoxWhite, 0);
  box->AddCallback(onOk, kMsgBoxEventOk);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
  return true;
}

// An OK notice with one line.
bool EventNoticeBox(CNewUICommonMessageBox* box, const std::string& line) {
  if (SetUpEventBox(box, kCommonBoxOk) == nullptr) return false;
  box->AddMsg(line, kEventBoxWhite, 0);
  box->AddCallback(MsgBoxCloseCallback, kMsgBoxEventOk);
  return true;
}

std::string CoinNotice(int named) {
  // Text 580 is the pattern and the named text its one argument, so both coin notices share a
  // sentence.
  return text::FormatTextArgs(text::GetGlobalText(580), {text::GetGlobalText(named)});
}

void SendWhiteAngelRequest() { network::SendRequestWhiteAngelItem(); }

}  // namespace

bool CSantaTownSantaMsgBoxLayout::SetLayout() {
  // Text 0 leaves the body empty; RaiseSantaTownSantaBox adds the line after the box exists.
  return EventQuestionBox(GetMsgBox(), 0, EventBoxSendOnOk<network::SendRequestSantaVisit>);
}
bool CSantaTownLeaveMsgBoxLayout::SetLayout() {
  return EventQuestionBox(GetMsgBox(), 2586, EventBoxSendOnOk<network::SendRequestSantaTownLeave>);
}
bool CHarvestEventLayout::SetLayout() {
  return EventQuestionBox(GetMsgBox(), 2020, EventBoxSendOnOk<network::SendRequestHarvestEvent>);
}
bool CWhiteAngelEventLayout::SetLayout() {
  // Same question text as the harvest box; only the request differs.
  return EventQuestionBox(GetMsgBox(), 2020, EventBoxSendOnOk<SendWhiteAngelRequest>);
}
bool CExchangeLuckyCoinMsgBoxLayout::SetLayout() { return EventNoticeBox(GetMsgBox(), CoinNotice(1940)); }
bool CExchangeLuckyCoinInvenErrMsgBoxLayout::SetLayout() {
  return EventNoticeBox(GetMsgBox(), text::GetGlobalText(2306));
}
bool CUseRegistLuckyCoinMsgBoxLayout::SetLayout() { return EventNoticeBox(GetMsgBox(), CoinNotice(1894)); }
bool CRegistOverLuckyCoinMsgBoxLayout::SetLayout() { return EventNoticeBox(GetMsgBox(), text::GetGlobalText(2859)); }

bool COsbourneMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = SetUpEventBox(GetMsgBox(), kCommonBoxOk);
  if (box == nullptr) return false;
  box->AddMsg(text::GetGlobalText(2223), kOsbourneRed, kEventBoxBold);
  // A blank line that keeps the red and the gold text apart.
  box->AddMsg(" ", kEventBoxWhite, 0);
  box->AddMsg(text::GetGlobalText(2224), kOsbourneGold, kEventBoxBold);
  // Esc too opens the mix: the NPC's talk has no other way out.
  box->AddCallback(OsbourneOnOk, kMsgBoxEventOk);
  box->AddCallback(OsbourneOnOk, kMsgBoxEventEscape);
  return true;
}

bool RaiseSantaTownSantaBox(const std::string& line) {
  std::unique_ptr<CSantaTownSantaMsgBoxLayout> layout;
  CNewUICommonMessageBox* box = nullptr;
  // The box pointer is used only after success; on failure it may still be null.
  if (!CreateMessageBox(layout, &box)) return false;
  box->AddMsg(line, kEventBoxWhite, 0);
  return true;
}

}  // namespace qx::ui
