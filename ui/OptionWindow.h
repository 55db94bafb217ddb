// The in-game options window (window 35): it holds the game's option values
// (sound volume 0..9, render level 0..4, automatic attack, whisper sound and
// the on-screen tips "Dicas na tela") and shows them in a small panel where
// the player switches them. Closing the window saves the options.
#pragma once

#include "ui/StubWindows.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kOptionWindowId = 35;
inline constexpr int kOptionWindowWidth = 190;
inline constexpr int kOptionWindowHeight = 220;

class CNewUIOptionWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIOptionWindow() { Show(false); }
  ~CNewUIOptionWindow() override;
  CNewUIOptionWindow(const CNewUIOptionWindow&) = delete;
  CNewUIOptionWindow& operator=(const CNewUIOptionWindow&) = delete;

  // Registers the window as id 35 at (x, y), hidden; false with a null manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  // Leaves the window manager (teardown); the values stay.
  void Unregister();
  // The option pages' framework controls; made once the chat input exists.
  void BuildControls() { controlsBuilt_ = true; }
  bool HasControls() const { return controlsBuilt_; }
  int X() const { return x_; }
  int Y() const { return y_; }

  // The setters store only; whoever changes a value applies it.
  void SetVolumeLevel(int level) { volumeLevel_ = level; }
  int GetVolumeLevel() const { return volumeLevel_; }
  void SetHelpSlide(bool on) { helpSlideOn_ = on; }
  bool IsHelpSlideOn() const { return helpSlideOn_; }
  void SetAutoAttack(bool on) { autoAttackOn_ = on; }
  bool IsAutoAttackOn() const { return autoAttackOn_; }
  void SetWhisperSound(bool on) { whisperSoundOn_ = on; }
  bool IsWhisperSoundOn() const { return whisperSoundOn_; }
  void SetEffect(bool on) { effectOn_ = on; }
  bool IsEffectOn() const { return effectOn_; }
  void SetRenderSet(bool on) { renderSetOn_ = on; }
  bool IsRenderSetOn() const { return renderSetOn_; }
  void SetTerrain(bool on) { terrainOn_ = on; }
  bool IsTerrainOn() const { return terrainOn_; }
  void SetObjects(bool on) { objectsOn_ = on; }
  bool IsObjectsOn() const { return objectsOn_; }
  // The seven switches the server keeps, by their bit in the option block:
  // 0 automatic attack, 1 whisper sound, 2 on-screen tips, 3 effects,
  // 4 equipment on other characters, 5 terrain, 6 objects. Another index is off.
  bool IsOptionSwitchOn(int index) const;
  void SetOptionSwitch(int index, bool on);
  void SetRenderLevel(int level) { renderLevel_ = level; }
  // The stored level, lowered to the low-spec mode's level when that one is set and smaller.
  int GetRenderLevel() const;

  void OpeningProcess() override {}
  // Saves the game options (the window always lets itself close).
  bool ClosingProcess() override;

  bool Render() override;
  bool Update() override { return true; }
  // A click on a switch flips it, on a gauge sets its value, on the close
  // button closes the window; every click inside is the window's.
  bool UpdateMouseEvent() override;
  // Esc closes the window.
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 12.0f; }
  float GetKeyEventOrder() override { return 12.0f; }

 private:
  void Close();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int volumeLevel_ = 5;
  int renderLevel_ = 4;
  bool helpSlideOn_ = true;
  bool autoAttackOn_ = true;
  bool whisperSoundOn_ = false;
  bool effectOn_ = true;
  bool renderSetOn_ = true;
  bool terrainOn_ = true;
  bool objectsOn_ = true;
  bool controlsBuilt_ = false;
};

}  // namespace qx::ui
