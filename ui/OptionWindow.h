// The in-game options window (window 35): it holds the game's option values
// (sound volume 0..10, render level 0..4, automatic attack, whisper sound,
// the on-screen tips and the other switches the server keeps) and shows them
// with the config.ini switches of the client option tables, either as the
// settings catalogue in the scaled "Configurações" panel or, when the
// panel's pictures are missing, in a 384 x 306 tabbed window: "Geral",
// "Vídeo", "Extra" and "Efeitos". A change takes effect at once; the
// switches of config.ini are written on the next frame, a snapshot taken on
// opening lets "Cancelar" undo the changes, and hiding the window sends the
// game options.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/OptionPanelLook.h"
#include "ui/OptionPostProcessAccess.h"
#include "ui/OptionSettingsDocumentAccess.h"
#include "ui/StubWindows.h"
#include "ui/kit/LeftPressOrigin.h"
#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr unsigned kOptionWindowId = 35;
inline constexpr int kOptionWindowWidth = 384;
inline constexpr int kOptionWindowHeight = 306;
inline constexpr int kOptionTabCount = 4;

// A list box of the "Vídeo" page: its place on the page, the choices (value,
// text), the selected one and whether its list is open.
struct OptionChoiceBox {
  int x = 0, y = 0, width = 0, height = 15;
  std::vector<std::pair<int, std::string>> items;
  int selected = -1;
  bool open = false;

  // Selects the first item of the value; false (selection kept) when none has it.
  bool SelectValue(int value);
  // The selected item's value, -1 when none is selected.
  int SelectedValue() const;
  const std::string& SelectedText() const;
};

// The values "Cancelar" brings back: the window's bytes and levels, the
// frame limit, the option tables, the show-names and realistic-colours flags
// and the post-processing copy.
struct OptionSnapshot {
  bool bytes[9] = {};
  int volumeLevel = 0;
  int renderLevel = 0;
  int frameLimit = 0;
  uint8_t flags[18] = {};
  int scaled[3] = {};
  uint8_t graphics[3] = {};
  bool showNames = true;
  bool realisticColours = false;
  OptionPostProcessSettings postProcess;
};

// A horizontal bar filled to the fraction (0..1), with black marks between
// `segments` equal parts when there is more than one.
void RenderOptionSliderBar(float x, float y, float width, float height, float fraction, int segments);

class CNewUIOptionWindow : public CNewUIObj, public INewUIWindowSteps {
 public:
  CNewUIOptionWindow();
  ~CNewUIOptionWindow() override;
  CNewUIOptionWindow(const CNewUIOptionWindow&) = delete;
  CNewUIOptionWindow& operator=(const CNewUIOptionWindow&) = delete;

  // Registers the window as id 35, places it (x and y are not used), fills
  // the list boxes (resolutions and font sizes of the resolution table, the
  // frame limits) and hides it; false with a null manager.
  bool Create(CNewUIObjManager* manager, int x, int y);
  // Leaves the window manager (teardown); the values stay.
  void Unregister();
  // The option pages' controls; made once the chat input exists, loading the tables.
  void BuildControls();
  bool HasControls() const { return controlsBuilt_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  // Where the panel look's layout put the window.
  void SetPlace(int x, int y) { x_ = x, y_ = y; }
  // Centres the window above the 51-unit bottom bar of the virtual screen.
  void SetPos();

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
  // "Tela de sangue": the screen turns red at low life.
  void SetBloodScreen(bool on) { bloodScreenOn_ = on; }
  bool IsBloodScreenOn() const { return bloodScreenOn_; }
  // "PVP com CTRL": players are attacked without holding CTRL.
  void SetPvpWithCtrl(bool on) { pvpWithCtrl_ = on; }
  bool IsPvpWithCtrlOn() const { return pvpWithCtrl_; }
  // The seven switches the server keeps, by their bit in the option block:
  // 0 automatic attack, 1 whisper sound, 2 on-screen tips, 3 effects,
  // 4 equipment on other characters, 5 terrain, 6 objects. Another index is off.
  bool IsOptionSwitchOn(int index) const;
  void SetOptionSwitch(int index, bool on);
  // The seven switches from the flag byte the server sends back (bits as above).
  void SetOptionFlags(uint8_t flags);
  void SetRenderLevel(int level) { renderLevel_ = level; }
  // The stored level, lowered to the low-spec mode's level when that one is set and smaller.
  int GetRenderLevel() const;

  // ---- The window's settings (changed at once, stored at once) ----
  // 1 window, 0 borderless window, 2 full screen; stored as the registry's
  // "WindowMode" and applied when it differs from the current mode.
  void SetWindowMode(int mode);
  // Stores ("Resolution" of the registry) and applies the resolution the
  // resolution list selects, unless it is the current preference.
  void WriteResolution();
  // Stores [FONT] UserFontSize of the font-size list's selection and rebuilds the fonts.
  void WriteUserFontSize();
  // Fills the list boxes once (resolutions, font sizes, frame limits, window
  // modes) and selects the current values.
  void FillChoiceBoxes();
  // The "Vídeo" page's list boxes: 0 resolution, 1 font size, 2 frame limit, 3 window mode.
  OptionChoiceBox& ChoiceBox(int which) { return choiceBoxes_[which < 0 || which > 3 ? 0 : which]; }
  int CurrentPage() const { return currentPage_; }
  // The working copy of the post-processing switches the "Efeitos" page edits,
  // and "Cores realistas" (tone mapping and colour grading together).
  OptionPostProcessSettings& PostProcessCopy() { return postProcess_; }
  bool IsRealisticColoursOn() const { return realisticColours_; }

  // The window's bytes by their snapshot order: 0 automatic attack,
  // 1 whisper sound, 2 on-screen tips, 3 effects, 4 equipment on other
  // characters, 5 terrain, 6 objects, 7 blood screen, 8 PVP with CTRL; null otherwise.
  bool* OptionByte(int which) { return WindowByte(which); }
  void SetRealisticColours(bool on);
  // A catalogue or page item changed the copy: it is saved on the next frame.
  void MarkPostProcessChanged() { postProcessChanged_ = true; }
  // Saves the copy now: tone mapping and colour grading follow "Cores
  // realistas", the contact shadow is off under the screen-space shadow.
  void CommitPostProcess();
  // Makes the copy current for a preview while a slider is dragged.
  void PreviewPostProcess();
  // Redoes the resolution (and, with the flag, the window's style) and the placement.
  void ApplyDisplayChange(bool fontReload, bool windowModeChanged);
  // Applies resolution `index`, makes the text back end again for the new
  // screen, lays the warp list out again at its corner, places this window
  // again and re-anchors every window (and the item views) from the screen
  // size before the change.
  void ApplyResolutionAndRescale(int index, bool skipPlacement);

  // ---- The snapshot behind "Cancelar" and "Aplicar" ----
  void TakeSnapshot();
  OptionSnapshot CurrentValues() const;
  // A value differs from the snapshot.
  bool IsDirty() const;
  // Brings every value of the snapshot back and stores it where it lives.
  void RevertChanges();
  // Every value to its default, stored; the snapshot stays, so "Cancelar" undoes it.
  void RestoreDefaults();

  // ---- The panel look ----
  // Loads the panel's pictures on the first call; false when one is missing.
  bool IsPanelLookAvailable() { return panel_.IsAvailable(); }
  void LayoutPanel() { panel_.Layout(*this); }
  void RenderPanel() { panel_.Render(*this); }
  bool HandlePanelMouse() { return panel_.HandleMouse(*this); }
  int GetCurrentSection() const { return panel_.CurrentSection(); }
  OptionPanelLook& Panel() { return panel_; }
  // The catalogue is drawn in the panel look (its pictures loaded).
  bool UsesPanelLook();
  // The catalogue is shown as the HTML settings document (its panel on).
  bool UsesSettingsDocument() const;
  // One frame of the HTML settings document, which draws the window then.
  void UpdateSettingsDocument();
  // Hides the window through the window system.
  void Hide();

  // The page is 0 again, the tables are read anew and the snapshot taken; logs where it is.
  void OpeningProcess() override;
  // Closes an open list and saves the game options (the window always lets itself close);
  // the window's CNewUIOptionWindow::OnHide.
  bool ClosingProcess() override;

  bool Render() override;
  // Writes the switches changed since the last frame to config.ini.
  bool Update() override;
  // The tabs, the page's controls, the bars and the close box; every event
  // inside is the window's.
  bool UpdateMouseEvent() override;
  // Esc closes an open list, else the window.
  bool UpdateKeyEvent() override;
  float GetLayerDepth() override { return 12.0f; }
  float GetKeyEventOrder() override { return 12.0f; }

  // The look's place of the check box named as in the control list
  // ("#x_fps" ...), relative to the window; false for an unknown name.
  bool CheckBoxPlace(const std::string& name, int& x, int& y) const;

 // A check box of a page (the list lives with the window's drawing).
  struct CheckRow;

 private:
  void Close();
  bool* WindowByte(int which);
  bool CheckRowValue(const CheckRow& row);
  void SetCheckRowValue(const CheckRow& row, bool on);
  void RenderTabFrame();
  void RenderTabPage();
  void RenderCheckRows();
  void RenderChoiceBoxes(bool openLists);
  void RenderScaledSliders();
  bool HandleScaledSliders();
  bool HandleChoiceBoxes();
  bool HandleCheckRows();
  // True in the frame of the left release whose press this window saw and
  // which began and ended in the rectangle.
  bool ClickIn(int x, int y, int w, int h) const;
  void HandleGeneralBars();
  void RestoreTabbedDefaults();
  void LoadPostProcessCopy();
  void CommitPostProcessWhenChanged();

  CNewUIObjManager* manager_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  int volumeLevel_ = 0;
  int renderLevel_ = 4;
  bool autoAttackOn_ = true;
  bool whisperSoundOn_ = false;
  bool helpSlideOn_ = true;
  bool effectOn_ = true;
  bool renderSetOn_ = true;
  bool terrainOn_ = true;
  bool objectsOn_ = true;
  bool bloodScreenOn_ = true;
  bool pvpWithCtrl_ = false;
  bool controlsBuilt_ = false;
  bool listsFilled_ = false;
  int currentPage_ = -1;
  int draggedScaled_ = -1;
  // Where the left press the tabbed look saw began.
  LeftPressOrigin pressOrigin_;
  OptionChoiceBox choiceBoxes_[4];
  OptionPostProcessSettings postProcess_;
  bool realisticColours_ = false;
  bool postProcessLoaded_ = false;
  // A switch of the window changed since the copy was loaded or saved.
  bool postProcessChanged_ = false;
  OptionSnapshot snapshot_;
  OptionPanelLook panel_;
};

}  // namespace qx::ui
