// The reset panel manager: the reset and master-reset requirement records'
// loaded flags, and the one panel that shows either of them (its mode and
// open flag). The receive handlers mark the records loaded; the window menu
// toggles the panel and the window system closes it with the side panels.
#pragma once

namespace qx::ui {

class CGMResetManager {
 public:
  static constexpr int kResetMode = 0;
  static constexpr int kMasterResetMode = 1;

  static CGMResetManager& GetInstance();

  void SetResetInfoLoaded(bool loaded) { resetLoaded_ = loaded; }
  void SetMasterResetInfoLoaded(bool loaded) { masterResetLoaded_ = loaded; }
  // The reset record arrived (the window menu's labels follow it).
  bool HasResetInfo() const { return resetLoaded_; }
  bool HasMasterResetInfo() const { return masterResetLoaded_; }

  // With the record loaded: the panel in that mode, open flag toggled;
  // otherwise nothing.
  void ToggleResetPanel();
  void ToggleMasterResetPanel();
  // Closes the panel when the reset-panel option is on.
  void HidePanel(bool resetPanelOption);

  bool IsPanelOpen() const { return open_; }
  int PanelMode() const { return mode_; }
  // Everything back to its start (tests, a new session).
  void Reset() { *this = CGMResetManager(); }

 private:
  bool resetLoaded_ = false;
  bool masterResetLoaded_ = false;
  bool open_ = false;
  int mode_ = kResetMode;
};

}  // namespace qx::ui
