// The classic UI manager: owns the classic service objects other code
// reaches through its accessors (the popup, and the harmony option table it
// reads at start-up: the client cannot run without it), and keeps the open
// flag of each classic window kind.
#pragma once

#include <memory>

#include "ui/UIPopup.h"

namespace qx::world {
class JewelHarmonyInfo;
}

namespace qx::ui {

// The exit code of a start-up without the harmony option table.
inline constexpr int kHarmonyTableExitCode = 1;

// The classic window kind of NPC window type 5, the one kind that opens.
inline constexpr int kClassicNpcWindowKind = 14;

class CUIManager {
 public:
  // Reads the harmony table of the current language (a missing or short
  // file asks the client to end with its message and a non-zero code) and
  // resets the popup.
  CUIManager();
  ~CUIManager();
  CUIManager(const CUIManager&) = delete;
  CUIManager& operator=(const CUIManager&) = delete;

  // Kind 0: whether any kind 1..31 is open; else the kind's flag (kinds 7,
  // 14, 27 and the pair 12/18 have one; the rest read closed).
  bool IsClassicWindowOpen(int kind) const;
  // Opens a kind: only kind 14 opens (with its two sounds), and not while it
  // is open already or a logout request waits for its answer.
  bool Open(int kind);
  // Closes a kind, so it can open again.
  void Close(int kind);
  // The popup and the kinds closed (logout, a move to another map server).
  void ResetClassicState();

  // The popup (g_pUIPopup).
  CUIPopup& Popup() { return popup_; }
  // The harmony table (g_pJewelHarmonyInfo); null when it could not be read.
  const world::JewelHarmonyInfo* Harmony() const { return harmony_.get(); }

 private:
  bool* FlagOf(int kind);
  const bool* FlagOf(int kind) const;

  CUIPopup popup_;
  std::unique_ptr<world::JewelHarmonyInfo> harmony_;
  bool kind7Open_ = false;
  bool kind14Open_ = false;
  bool kinds12And18Open_ = false;
  bool kind27Open_ = false;
};

// The top-left corner of a drawn classic popup frame, in 640 x 480 units.
struct ClassicPopupFrameCorner {
  int left = 0;
  int top = 0;
};
// Draws the classic popup frame of the message boxes, 213 units wide and
// `height` high, from a top piece, 40-unit middle pieces (the last one cut
// to what is left) and a bottom piece. An x or y of -1 asks for the default
// place: centred 214 units into the middle 640 of the UI, and no higher
// than 40 above the box's middle at 130.
ClassicPopupFrameCorner RenderClassicPopupFrame(int height, int x, int y);
// Makes the frame the message boxes' background of HUD looks 1 and 2.
void RegisterClassicPopupFrame();

// The manager the boot made (g_pUIManager), or null.
CUIManager* GetUIManager();
void SetUIManager(CUIManager* manager);
// The manager's popup, or null without a manager.
CUIPopup* GetUIPopup();

}  // namespace qx::ui
