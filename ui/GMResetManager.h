// The reset panel manager: the reset and master-reset requirement records,
// and the one 250 x 250 panel at the screen's top-left corner that shows
// either of them (its mode and open flag) with an action button that asks the
// server for the reset. The packet routes hand the records in; the window
// menu toggles the panel; the window system closes it with the side panels;
// the main HUD loads its pictures and runs its draw, key and mouse steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/LeftClickArm.h"

namespace qx::ui {

// One requirement record as the panel shows it.
struct ResetPanelRecord {
  bool loaded = false;
  int current = 0;
  int max = 0;
  int requiredLevel = 0;
  int requiredResets = 0;  // the master record only
  uint32_t requiredMoney = 0;
  int rewardPoints = 0;
  // (item type, count) pairs.
  std::vector<std::pair<int, int>> items;
};

// What the panel reads of the hero and sends: by default the hero's record,
// the chat request and the server's command list; tests replace them.
struct ResetPanelHooks {
  std::function<int()> heroLevel;
  std::function<uint64_t()> heroMoney;
  // Sends a chat line to the server.
  std::function<void(const std::string&)> sendChat;
  // Sends entry `index` of the server's command list (the master reset).
  std::function<void(int index)> sendListedCommand;
};
ResetPanelHooks& GetResetPanelHooks();
void ResetResetPanelHooks();

// The panel's pictures (loaded with the HUD's).
inline constexpr int32_t kResetButtonEmpty = 31809;
inline constexpr int32_t kResetButtonBig = 31810;
inline constexpr int32_t kResetButtonSmall = 31811;
inline constexpr int32_t kResetButtonVerySmall = 31812;
inline constexpr int32_t kResetJewelCell = 31816;
inline constexpr int32_t kResetTimerBar = 31814;
inline constexpr int32_t kResetTimerBar4 = 31813;
inline constexpr int32_t kResetBackground = 31815;
inline constexpr int32_t kResetCloseButton = 31817;
// The master reset's command-list entry.
inline constexpr int kMasterResetCommandEntry = 22;

class CGMResetManager {
 public:
  static constexpr int kResetMode = 0;
  static constexpr int kMasterResetMode = 1;

  static CGMResetManager& GetInstance();

  // The records as the server sent them.
  void SetResetRecord(const ResetPanelRecord& record) { reset_ = record; }
  void SetMasterResetRecord(const ResetPanelRecord& record) { master_ = record; }
  const ResetPanelRecord& ResetRecord() const { return reset_; }
  const ResetPanelRecord& MasterResetRecord() const { return master_; }
  void SetResetInfoLoaded(bool loaded) { reset_.loaded = loaded; }
  void SetMasterResetInfoLoaded(bool loaded) { master_.loaded = loaded; }
  // The reset record arrived (the window menu's labels follow it).
  bool IsResetInfoLoaded() const { return reset_.loaded; }
  bool HasMasterResetInfo() const { return master_.loaded; }

  // With the record loaded: the panel in that mode, open flag toggled;
  // otherwise nothing.
  void ToggleResetPage();
  void ToggleMasterResetPage();
  // Closes the panel when the reset-panel option is on.
  void CloseIfEnabled(bool resetPanelOption);

  bool IsPanelOpen() const { return open_; }
  int PanelMode() const { return mode_; }

  // ---- The HUD's steps -----------------------------------------------------

  // Loads and releases the panel's pictures.
  void LoadImages();
  void UnloadImages();
  // The frame, the buttons and the page of the mode.
  void Render();
  // The requirement items' models in their cells (the 3D pass).
  void RenderRequirementItems();
  // The requirement counts over the cells (after the models).
  void RenderRequirementCounts();
  // Escape closes the panel; always false.
  bool UpdateKeyEvent();
  // The close and action buttons; true while the mouse is over the panel,
  // so the world does not take the click.
  bool UpdateMouseEvent();

  // Under the top bar's buttons (2 units down, 13 high) with a 2-unit gap.
  static constexpr float kX = 0, kY = 17, kWidth = 250, kHeight = 250;
  // The left edge of requirement cell i of n.
  static float CellX(int i, int n) { return kX + (kWidth - 22.0f * static_cast<float>(n)) / 2 + 22.0f * static_cast<float>(i); }

  // Everything back to its start (tests, a new session).
  void Reset() { *this = CGMResetManager(); }

 private:
  // The panel is open and its option is on; `drawing` adds the blocking windows.
  bool Active(bool drawing) const;
  const ResetPanelRecord& Current() const { return mode_ == kMasterResetMode ? master_ : reset_; }
  void RenderPage();

  ResetPanelRecord reset_;
  ResetPanelRecord master_;
  bool open_ = false;
  int mode_ = kResetMode;
  LeftClickArm closeArm_, actionArm_;
};

}  // namespace qx::ui
