// The two scrolling help lines and their tips: line 1 (normal font) scrolls
// random tips for the hero's level and ordinary server texts, line 2 (bold
// font) server texts that take the screen from line 1. The tips come from the
// language folder's "Slide.bmd"; the main window's tip timer asks for them.
#pragma once

#include <cstdint>
#include <string>

#include "ui/SlideHelp.h"
#include "ui/SlideHelpTips.h"

namespace qx::ui {

// The main window's timer that asks for a random tip.
inline constexpr unsigned kSlideTipTimerId = 1003;

class CSlideHelpMgr {
 public:
  CSlideHelpMgr() = default;
  virtual ~CSlideHelpMgr() = default;
  CSlideHelpMgr(const CSlideHelpMgr&) = delete;
  CSlideHelpMgr& operator=(const CSlideHelpMgr&) = delete;

  // Reads the tip file; a missing file logs "<path> - Arquivo não encontrado."
  // and ends the client with that message. A damaged one leaves no tips.
  void OpenSlideFile(const std::string& path);
  void ClearTips();
  // Starts both lines at (0, 0), sets the tip timer and shows a first tip.
  void Start();
  // A random tip of the hero's level band on line 1, while line 1 is idle in
  // the main game scene with the option on.
  void ShowRandomTip();
  // A server text: types 0..2 go to line 1 (kinds −1..1), 3..5 to line 2.
  void AddSlideText(int count, int interval, const char* text, int type, float speed, uint32_t colour);
  void Update();
  // Line 2 has precedence: line 1 fades out (still moving) as soon as line 2
  // has a text, and comes back once line 2 has faded out.
  void Render();

  CUISlideHelp& Line1() { return line1_; }
  CUISlideHelp& Line2() { return line2_; }
  const SlideTips& Tips() const { return tips_; }
  // Replaces the tips (tests of damaged lists).
  void SetTips(const SlideTips& tips) { tips_ = tips; }
  // The index of the last tip picked in its block; −1 before any.
  int TipCursor() const { return tipCursor_; }

 private:
  CUISlideHelp line1_;
  CUISlideHelp line2_;
  SlideTips tips_;
  int tipCursor_ = -1;
};

}  // namespace qx::ui
