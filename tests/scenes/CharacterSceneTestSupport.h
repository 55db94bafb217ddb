// What the character-scene tests share: a fixture that fills the roster from listed characters, registers the
// recording scene services and puts CUIMng in the character mode.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/LoginFlowState.h"
#include "scenes/LoginFlowServices.h"
#include "scenes/SceneState.h"
#include "scenes/UIMng.h"
#include "scenes/character/CharSelMainWin.h"
#include "scenes/character/CharacterRoster.h"
#include "scenes/winkit/LoginFlowWindows.h"
#include "tests/scenes/SelectionFlowWindows.h"
#include "tests/scenes/WinKitTestSupport.h"
#include "tests/support/RecordingCharacterSceneServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"

namespace qx::scenes::charscenetest {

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
