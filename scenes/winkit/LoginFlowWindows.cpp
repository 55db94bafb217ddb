/*
 * Connects the login-flow window manager to the concrete windows through one replaceable
 * interface. The built-in set asks the system windows first and then its own five, which it builds
 * on demand; the other calls are passed on to the balloon manager, the server list, the message
 * window or the rating marks. GetLoginFlowWindows returns the registered set, or the built-in one
 * when none is registered. Building a window and running its Create are separate steps, so a
 * window can be handed out before it has been created.
 */
#include "scenes/winkit/LoginFlowWindows.h"

#include "app/Preferences.h"
#include "scenes/character/CharInfoBalloon.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerSelWin.h"
#include "scenes/login/ServerListManager.h"
#include "scenes/character/CharMakeWin.h"
#include "scenes/winkit/GameCensorship.h"
#include "scenes/winkit/ServerMsgWin.h"
#include "scenes/winkit/SystemWindows.h"
#include "ui/TextInputBox.h"

namespace qx::scenes {

namespace {

// The login scene's own windows, the system menu, option and server message
// windows, the character selection and creation windows and the info
// balloons are the real ones; the windows built elsewhere are still missing (null, their
// operations do nothing).
class NullLoginFlowWindows final : public ILoginFlowWindows {
 public:
  CWin* Window(LoginFlowWindow which) override {
    // System windows are looked up first; a value that neither they nor the checks below know
    // gives null.
    if (CWin* system = SystemWindow(which); system != nullptr) return system;
    if (which == LoginFlowWindow::kLogin) return &Login();
    if (which == LoginFlowWindow::kLoginMain) return &LoginMain();
    if (which == LoginFlowWindow::kCharMake) return &CharMake();
    if (which == LoginFlowWindow::kServerSel) return &ServerSel();
    if (which == LoginFlowWindow::kCharSelMain) return &CharSelMain();
    return nullptr;
  }
  void CreateWindow(LoginFlowWindow which) override {
    // True means that the system windows have handled the request, so the rest is skipped.
    if (CreateSystemWindow(which)) return;
    if (which == LoginFlowWindow::kLogin) Login().Create();
    if (which == LoginFlowWindow::kLoginMain) LoginMain().Create();
    if (which == LoginFlowWindow::kCharMake) CharMake().Create();
    if (which == LoginFlowWindow::kServerSel) ServerSel().Create();
    if (which == LoginFlowWindow::kCharSelMain) CharSelMain().Create();
  }
  void CreateInfoBalloons() override { CCharInfoBalloonMng::GetInstance().Create(); }
  void ReleaseInfoBalloons() override { CCharInfoBalloonMng::GetInstance().Release(); }
  // The balloons refresh themselves from their manager, whatever answer is passed in.
  void RefreshInfoBalloons(bool) override { CCharInfoBalloonMng::GetInstance().UpdateInfo(); }
  void RenderInfoBalloons() override { CCharInfoBalloonMng::GetInstance().Render(); }
  bool RefreshSelectionButtons() override { return CharSelMain().RefreshSelectionButtons(); }
  void ResetCharMakeForOpen(int mode) override { CharMake().ResetForOpen(mode); }
  bool SelectedCharacterName(std::string& name) override {
    // The output is overwritten even when the result is false; an empty roster name is what counts
    // as no selection.
    name = RosterCharacterName(SelectedCharacterSlot);
    return !name.empty();
  }
  void DropSelectedCharacter() override {}
  void BeginDeletionInput() override {}
  void EndDeletionInput() override {}
  bool IsClassicInputMode() override { return client::NativeTextInputMode == 1; }
  void FocusLoginBox(bool password) override {
    ui::CUITextInputBox* box = password ? Login().GetPasswordBox() : Login().GetAccountBox();
    // The box can be null, in which case the focus stays where it is.
    if (box != nullptr) box->GiveFocus(true);
  }
  void AddServerMessage(const std::string& text) override { ServerMsgWindow().AddMessage(text); }
  int SelectedServerPvpKind() override { return CServerListManager::GetInstance().GetSelectServerPvpKind(); }
  void SetRatingMarksState(int state) override { CGameCensorship::Instance().SetMode(state); }
  // Passing exactly 1 matters, as that value restarts the marks' timer. The first use of the
  // marks, here or in SetRatingMarksState, also loads their pictures.
  void SetRatingMarksVisible(bool visible) override { CGameCensorship::Instance().SetVisible(visible ? 1 : 0); }

 private:
  // Built on first use and kept to the end of the process, as the manager
  // holds them in its lists.
  static CLoginWin& Login() {
    // The pointer is static, not the window, so no destructor runs at exit while the manager's
    // lists may still refer to it. The four functions below follow the same pattern.
    static CLoginWin* window = new CLoginWin();
    return *window;
  }
  static CLoginMainWin& LoginMain() {
    static CLoginMainWin* window = new CLoginMainWin();
    return *window;
  }
  static CCharMakeWin& CharMake() {
    static CCharMakeWin* window = new CCharMakeWin();
    return *window;
  }
  static CServerSelWin& ServerSel() {
    static CServerSelWin* window = new CServerSelWin();
    return *window;
  }
  static CCharSelMainWin& CharSelMain() {
    static CCharSelMainWin* window = new CCharSelMainWin();
    return *window;
  }
};

NullLoginFlowWindows g_nullLoginFlowWindows;
// Never null: it starts at the built-in set and the setter replaces null with it, so the getter
// can dereference it unchecked.
ILoginFlowWindows* g_loginFlowWindows = &g_nullLoginFlowWindows;

}  // namespace

ILoginFlowWindows& GetLoginFlowWindows() { return *g_loginFlowWindows; }

void SetLoginFlowWindows(ILoginFlowWindows* windows) {
  // The set is used through this bare pointer, so it must outlive its registration; pass null
  // before destroying it. References taken from the getter earlier keep pointing to the previous
  // set.
  g_loginFlowWindows = windows != nullptr ? windows : &g_nullLoginFlowWindows;
}

}  // namespace qx::scenes
