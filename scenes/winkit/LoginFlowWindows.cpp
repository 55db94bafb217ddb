#include "scenes/winkit/LoginFlowWindows.h"

#include "app/Preferences.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/login/LoginWin.h"
#include "scenes/login/ServerListManager.h"
#include "ui/TextInputBox.h"

namespace qx::scenes {

namespace {

// The login scene's two windows and the character selection window are the
// real ones; the windows built elsewhere are still missing (null, their
// operations do nothing).
class NullLoginFlowWindows final : public ILoginFlowWindows {
 public:
  CWin* Window(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kLogin) return &Login();
    if (which == LoginFlowWindow::kLoginMain) return &LoginMain();
    if (which == LoginFlowWindow::kCharSelMain) return &CharSelMain();
    return nullptr;
  }
  void CreateWindow(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kLogin) Login().Create();
    if (which == LoginFlowWindow::kLoginMain) LoginMain().Create();
    if (which == LoginFlowWindow::kCharSelMain) CharSelMain().Create();
  }
  void CreateInfoBalloons() override {}
  void ReleaseInfoBalloons() override {}
  void RefreshInfoBalloons(bool) override {}
  void RenderInfoBalloons() override {}
  bool RefreshSelectionButtons() override { return CharSelMain().RefreshSelectionButtons(); }
  void ResetCharMakeForOpen(int) override {}
  bool SelectedCharacterName(std::string& name) override {
    name = RosterCharacterName(SelectedCharacterSlot);
    return !name.empty();
  }
  void DropSelectedCharacter() override {}
  void BeginDeletionInput() override {}
  void EndDeletionInput() override {}
  bool IsClassicInputMode() override { return client::NativeTextInputMode == 1; }
  void FocusLoginBox(bool password) override {
    ui::CUITextInputBox* box = password ? Login().GetPasswordBox() : Login().GetAccountBox();
    if (box != nullptr) box->GiveFocus(true);
  }
  void AddServerMessage(const std::string&) override {}
  int SelectedServerPvpKind() override { return CServerListManager::GetInstance().GetSelectServerPvpKind(); }
  void SetRatingMarksState(int) override {}
  void SetRatingMarksVisible(bool) override {}

 private:
  // Built on first use and kept to the end of the process, as the manager
  // holds them in its lists.
  static CLoginWin& Login() {
    static CLoginWin* window = new CLoginWin();
    return *window;
  }
  static CLoginMainWin& LoginMain() {
    static CLoginMainWin* window = new CLoginMainWin();
    return *window;
  }
  static CCharSelMainWin& CharSelMain() {
    static CCharSelMainWin* window = new CCharSelMainWin();
    return *window;
  }
};

NullLoginFlowWindows g_nullLoginFlowWindows;
ILoginFlowWindows* g_loginFlowWindows = &g_nullLoginFlowWindows;

}  // namespace

ILoginFlowWindows& GetLoginFlowWindows() { return *g_loginFlowWindows; }

void SetLoginFlowWindows(ILoginFlowWindows* windows) {
  g_loginFlowWindows = windows != nullptr ? windows : &g_nullLoginFlowWindows;
}

}  // namespace qx::scenes
