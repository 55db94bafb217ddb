// A recording fake of the character scene's services, registered for one
// test's lifetime: every operation appends its name (and arguments) to the
// log; the look, the keys and the picked character are the test's to set.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "scenes/CharacterScene.h"

namespace qx::test {

// Stands in for everything the character scene asks of the game. Operations append a line to one
// shared log, so a test can check their order across loading, moving and rendering. Questions
// about the look, keys and picked character are answered from public fields and leave no line. A
// test sets those fields, runs a scene step and calls Take to compare what that step did.
class RecordingCharacterSceneServices final : public qx::scenes::ICharacterSceneServices {
 public:
  RecordingCharacterSceneServices() { qx::scenes::SetCharacterSceneServices(this); }
  ~RecordingCharacterSceneServices() override { qx::scenes::SetCharacterSceneServices(nullptr); }
  RecordingCharacterSceneServices(const RecordingCharacterSceneServices&) = delete;
  RecordingCharacterSceneServices& operator=(const RecordingCharacterSceneServices&) = delete;

  int CharacterSceneLook() override { return look; }
  void ResetInterfaceState() override { Log("ResetInterfaceState"); }
  void LoadSceneWorld(int world) override { Log("LoadSceneWorld " + std::to_string(world)); }
  void CreateStage() override { Log("CreateStage"); }
  void LoadSceneArt() override { Log("LoadSceneArt"); }
  void SetupPreviewCharacter() override { Log("SetupPreviewCharacter"); }
  void CreateCharacterWindows() override { Log("CreateCharacterWindows"); }
  void ClearHeroEquipment() override { Log("ClearHeroEquipment"); }
  void HideGameWindows() override { Log("HideGameWindows"); }
  void ResetImeAndMarkers() override { Log("ResetImeAndMarkers"); }
  void MoveWorld(int movedLook) override { Log("MoveWorld " + std::to_string(movedLook)); }
  void DriftCamera() override { Log("DriftCamera"); }
  // A key counts as pressed on every query until the test removes it from the set, so one press
  // needs an erase before the next step.
  bool KeyPressed(int virtualKey) override { return keys.count(virtualKey) != 0; }
  void PlaySound(int sound) override { Log("PlaySound " + std::to_string(sound)); }
  void OpenSystemMenu() override { Log("OpenSystemMenu"); }
  void PlaceRosterCharacters(int slot) override { Log("PlaceRosterCharacters " + std::to_string(slot)); }
  // Only the low four bits choose the name: code 0x12 gives "Class2", the same as code 2.
  std::string ClassName(int classCode) override { return "Class" + std::to_string(classCode & 0x0F); }
  void CopyToHero(int level, int classCode, int skin, const std::string& name) override {
    // The name comes last because it may hold spaces; level 10, class 2, skin 0 and name Ann give
    // "CopyToHero 10 2 0 Ann".
    Log("CopyToHero " + std::to_string(level) + " " + std::to_string(classCode) + " " + std::to_string(skin) + " " +
        name);
  }
  void ReleaseLoginSceneAssets() override { Log("ReleaseLoginSceneAssets"); }
  void BeginFrame() override { Log("BeginFrame"); }
  void RenderSetting(int shownLook, int selectedSlot) override {
    Log("RenderSetting " + std::to_string(shownLook) + " " + std::to_string(selectedSlot));
  }
  int PickRosterCharacter() override { return picked; }
  void RenderStageFrame() override { Log("RenderStageFrame"); }
  void RenderWindows() override { Log("RenderWindows"); }
  void EndFrame() override { Log("EndFrame"); }

  // Swapping leaves the log empty, so the next Take returns only the lines added since this one.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::vector<std::string> log;
  int look = 1;
  std::set<int> keys;
  // Returned unchanged by PickRosterCharacter, and -1 until the test sets a slot.
  int picked = -1;

 private:
  void Log(const std::string& line) { log.push_back(line); }
};

}  // namespace qx::test
