#include "scenes/winkit/LoginFlowWindows.h"

#include "app/Preferences.h"
#include "scenes/login/ServerListManager.h"

namespace qx::scenes {

namespace {

class NullLoginFlowWindows final : public ILoginFlowWindows {
 public:
  CWin* Window(LoginFlowWindow) override { return nullptr; }
  void CreateWindow(LoginFlowWindow) override {}
  void CreateInfoBalloons() override {}
  void ReleaseInfoBalloons() override {}
  void RefreshInfoBalloons(bool) override {}
  void RenderInfoBalloons() override {}
  bool RefreshSelectionButtons() override { return false; }
  void ResetCharMakeForOpen(int) override {}
  bool SelectedCharacterName(std::string&) override { return false; }
  void DropSelectedCharacter() override {}
  void BeginDeletionInput() override {}
  void EndDeletionInput() override {}
  bool IsClassicInputMode() override { return client::NativeTextInputMode == 1; }
  void FocusLoginBox(bool) override {}
  void AddServerMessage(const std::string&) override {}
  int SelectedServerPvpKind() override { return CServerListManager::GetInstance().GetSelectServerPvpKind(); }
  void SetRatingMarksState(int) override {}
  void SetRatingMarksVisible(bool) override {}
};

NullLoginFlowWindows g_nullLoginFlowWindows;
ILoginFlowWindows* g_loginFlowWindows = &g_nullLoginFlowWindows;

}  // namespace

ILoginFlowWindows& GetLoginFlowWindows() { return *g_loginFlowWindows; }

void SetLoginFlowWindows(ILoginFlowWindows* windows) {
  g_loginFlowWindows = windows != nullptr ? windows : &g_nullLoginFlowWindows;
}

}  // namespace qx::scenes
