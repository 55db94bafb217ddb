// What the character-scene tests share: a login-flow window set whose
// selection window is the real one (the others plain kit windows), and a
// fixture that fills the roster from listed characters, registers the
// recording scene services and puts CUIMng in the character mode.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/answers/LoginFlowState.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/RecordingCharacterSceneServices.h"
#include "world/CharacterPool.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes::charscenetest {

class SelectionFlowWindows final : public ILoginFlowWindows {
 public:
  SelectionFlowWindows() {
    for (LoginFlowWindow which : {LoginFlowWindow::kSysMenu, LoginFlowWindow::kOption, LoginFlowWindow::kServerMsg,
                                  LoginFlowWindow::kCharMake})
      plain_[which] = std::make_unique<CWin>();
    SetLoginFlowWindows(this);
  }
  ~SelectionFlowWindows() override { SetLoginFlowWindows(nullptr); }

  CWin* Window(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kCharSelMain) return &selection;
    auto it = plain_.find(which);
    return it != plain_.end() ? it->second.get() : nullptr;
  }
  void CreateWindow(LoginFlowWindow which) override {
    if (which == LoginFlowWindow::kCharSelMain) {
      selection.Create();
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
  void ResetCharMakeForOpen(int) override { ++creationOpened; }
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
  int creationOpened = 0;

 private:
  std::map<LoginFlowWindow, std::unique_ptr<CWin>> plain_;
};

struct Listed {
  int slot;
  const char* name;
  int level;
  uint8_t packedClass;
  uint8_t control;
  uint8_t guild;
};

class CharacterSceneFixture : public winkittest::WinKitFixture {
 protected:
  CharacterSceneFixture() { ResetScene(); }
  ~CharacterSceneFixture() override {
    CUIMng::GetInstance().ReleaseAll();
    CUIMng::GetInstance().ResetState();
    ResetScene();
  }
  static void ResetScene() {
    world::ClearCharacters(-1);
    ResetRoster();
    CharSelectPanelEnabled() = false;
    CharacterSceneReady = false;
    WorldReady = false;
    LoadingImagesLoaded = false;
    network::g_iWaitingCode = 0;
    CurrentSceneId = kSceneNone;
  }
  // The roster as the character list leaves it, then the scene's windows.
  void ListAndOpen(const std::vector<Listed>& characters) {
    for (const Listed& l : characters) {
      SelectCharacter c;
      c.slot = l.slot;
      c.name = l.name;
      c.level = l.level;
      c.packedClass = l.packedClass;
      c.statusFlags = l.control;
      c.guildStatus = l.guild;
      ASSERT_NE(FillRosterCharacter(c), nullptr);
    }
    CUIMng& manager = CUIMng::GetInstance();
    manager.ResetState();
    manager.CreateCharacterWindows();
  }
  // The centre of roster row n.
  void PointAtRow(int n, bool leftDown) {
    const FloatRect r = flow_.selection.GetRosterRowRect(n);
    Frame(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2), leftDown);
  }
  // A press and a release on row n, the window stepped on each frame.
  void ClickRow(int n) {
    PointAtRow(n, true);
    flow_.selection.UpdateWhileActive(16.0);
    PointAtRow(n, false);
    flow_.selection.UpdateWhileActive(16.0);
  }

  SelectionFlowWindows flow_;
  test::RecordingCharacterSceneServices services_;
};

}  // namespace qx::scenes::charscenetest
