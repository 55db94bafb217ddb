// The reconnect window's HTML face: the "Reconnect" document of the UI
// folder, its title, step, stage labels, seconds and bar written in the
// client's language only when they change, and, once the window stops
// drawing it, its class "open" taken off and the document hidden 450 ms
// later, so its close can fade out. A document that cannot be opened is not
// tried again in the run, and the window keeps its classic panel.
#pragma once

#include <cstdint>
#include <string>

#include "ui/NewUIReconnect.h"

namespace qxrml {

inline constexpr char kReconnectDocument[] = "Reconnect";
inline constexpr char kReconnectRoot[] = "rc_root";
inline constexpr uint32_t kReconnectCloseFadeMs = 450;

// The panel's texts in the client's language: the step texts of steps 0..4
// (step 0's for any other), the stage labels of steps 0..3 (empty for any
// other), the title before and from step 2, and the count-down line.
const char* ReconnectPanelStepText(int step);
const char* ReconnectPanelStepLabel(int step);
const char* ReconnectPanelTitle(int step);
std::string ReconnectPanelCountDown(int seconds);
// The bar's width from its fill in thousandths, with one decimal: 875 is "87.5%".
std::string ReconnectFillWidth(int thousandths);

class ReconnectPanelDocument final : public qx::ui::IReconnectPanelDocument {
 public:
  // Through the registered panel calls (the host's unless a test records them).
  bool Draw(int phase, int secondsLeft, float fill) override;
  // Once a pass of the HTML panels, before the pass is counted: a panel
  // drawn before but not in this pass loses "open", and is hidden once the
  // fade has run.
  void UpdateClosing(uint32_t now);

  bool Failed() const { return failed_; }
  bool Drawn() const { return drawn_; }
  // The tick the hidden document's fade ends at; 0 while none runs.
  uint32_t CloseDeadline() const { return closeDeadline_; }

 private:
  bool openPending_ = false;
  bool drawn_ = false;
  uint32_t drawnPass_ = 0;
  uint32_t closeDeadline_ = 0;
  bool failed_ = false;
  int lastStep_ = -1;
  int lastSeconds_ = -1;
  int lastFill_ = -1;
};

// The client's face.
ReconnectPanelDocument& ClientReconnectPanelDocument();
// The client's face's step of every HTML panel pass.
void UpdateReconnectPanelClosing();
// Gives the reconnect window its face (the pass's hooks run its step).
void RegisterReconnectPanelDocument();

}  // namespace qxrml
