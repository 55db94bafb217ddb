// A login-flow window set whose selection window is the real one and whose
// other windows are plain kit windows, registered for its lifetime. The
// creation window counts its openings; a test may put a real one in its
// place (creation), which is then created and reset as the client does.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "scenes/character/CharMakeWin.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "scenes/winkit/Win.h"

namespace qx::scenes::charscenetest {

class SelectionFlowWindows final : public ILoginFlowWindows {
 public:
  SelectionFlowWindows() {
    for (LoginFlowWindow which :
         {LoginFlowWindow::kSysMenu, LoginFlowWindow::kOption, LoginFlowWindow::kServerMsg, LoginFlowWindow::kCharMake})
      plain_[which] = std::make_unique<CWin>();
    SetLoginFlowWindows(this);
  }
  ~SelectionFlowWindows() override { SetLoginFlowWindows(nullptr); }

  CWin* Window(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kCharSelMain) return &selection;
    if (which == LoginFlowWindow::kCharMake && creation != nullptr) return creation;
    auto it = plain_.find(which);
    return it != plain_.end() ? it->second.get() : nullptr;
  }
  void CreateWindow(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kCharSelMain) {
      selection.Create();
    } else if (which == LoginFlowWindow::kCharMake && creation != nullptr) {
      creation->Create();
    } else if (CWin* window = Window(which); window != nullptr) {
      window->Create(which == LoginFlowWindow::kCharMake ? 454 : 200, which == LoginFlowWindow::kCharMake ? 406 : 100,
                     kWinNoBackground);
    }
  }
  void CreateInfoBalloons() override {}
  void ReleaseInfoBalloons() override {}
  void RefreshInfoBalloons(bool) override {}
  void RenderInfoBalloons() override {}
  bool RefreshSelectionButtons() override { return selection.RefreshSelectionButtons(); }
  void ResetCharMakeForOpen(int mode) override {
    ++creationOpened;
    if (creation != nullptr) creation->ResetForOpen(mode);
  }
  bool SelectedCharacterName(std::string& name) override {
    name = RosterCharacterName(SelectedCharacterSlot);
    return !name.empty();
  }
  void DropSelectedCharacter() override {}
  void BeginDeletionInput() override {}
  void EndDeletionInput() override {}
  bool IsClassicInputMode() override { return true; }
  void FocusLoginBox(bool) override {}
  void AddServerMessage(const std::string&) override {}
  int SelectedServerPvpKind() override { return 0; }
  void SetRatingMarksState(int) override {}
  void SetRatingMarksVisible(bool) override {}

  CCharSelMainWin selection;
  CCharMakeWin* creation = nullptr;  // not owned
  int creationOpened = 0;

 private:
  std::map<LoginFlowWindow, std::unique_ptr<CWin>> plain_;
};

}  // namespace qx::scenes::charscenetest
