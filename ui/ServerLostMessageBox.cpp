/*
 * Shows the lost-connection box, whose OK button quits the client; the reconnect session raises it
 * when its new login is refused.
 */
#include "ui/ServerLostMessageBox.h"

#include "app/ExitPaths.h"
#include "audio/AudioService.h"
#include "platform/ErrorReport.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"

namespace qx::ui {

namespace {

constexpr int kServerLostClickSound = 25;
constexpr uint32_t kServerLostTextColour = 0xFFFFFFFFu;

}  // namespace

bool CServerLostMsgBoxLayout::SetLayout() {
  CNewUICommonMessageBox* box = GetMsgBox();
  if (box == nullptr) return false;
  if (!box->Initialize(kCommonBoxOk, text::GetGlobalText(kServerLostText), kServerLostTextColour, 0, kServerLostDepth))
    return false;
  box->AddCallback(ServerLostOnOk, kMsgBoxEventOk);
  // Without the Escape callback, that key does not run a handler here, which leaves OK as the way
  // to ServerLostOnOk.
  box->RemoveCallback(kMsgBoxEventEscape);
  return true;
}

int ServerLostOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  g_ErrorReport.Write("[EXIT] Caixa 'conexao perdida' (ServerLost) fechada -> saindo do jogo \r\n");
  client::RequestQuit(0);
  audio::PlaySoundEffect(kServerLostClickSound);
  // The close is posted to the manager as a message, so the box is not destroyed directly inside
  // its own callback.
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxFlush;
}

bool ShowServerLostMessageBox() {
  std::unique_ptr<CServerLostMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
