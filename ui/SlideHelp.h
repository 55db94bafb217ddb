// One scrolling help line: a dark band across the top of the screen whose
// text runs from right to left. Texts wait in a schedule by due second; the
// next due text joins the running text whenever the line is free. The band
// fades in and out, and the text slows to a stop under the mouse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/kit/UIControl.h"

namespace qx::ui {

// Kinds of a scheduled text.
inline constexpr int kSlideKindDropWhenLate = -1;  // dropped when more than 60 s late
inline constexpr int kSlideKindKeep = 0;
inline constexpr int kSlideKindImmediate = 1;  // due at once

inline constexpr int kSlideMaxCount = 30;
inline constexpr std::size_t kSlideRunningTextBytes = 1024;
// Items one line's schedule holds; a text whose copies would pass it is
// dropped, so a peer cannot make the schedule grow without end.
inline constexpr std::size_t kSlideScheduleLimit = 300;
inline constexpr int kSlideMaxAlpha = 205;

struct SlideItem {
  int kind = kSlideKindKeep;
  // One copy shared by every item of a scheduled text.
  std::shared_ptr<const std::string> text;
  uint32_t colour = 0;
  float speed = 0.0f;
};

// What the line reads of the game around it; an empty member takes the
// default given.
struct SlideHelpHooks {
  // Default: the scene the world reports is the main game scene.
  std::function<bool()> inMainGameScene;
  // The options window's scrolling-tips option. Default: the option of the
  // options window; off while there is none.
  std::function<bool()> helpSlideOn;
  // The hero's level. Default: 0.
  std::function<int()> heroLevel;
  // A non-negative random number. Default: std::rand.
  std::function<int()> random;
};

// The hooks in use; a test sets them and calls ResetSlideHelpHooks after.
SlideHelpHooks& GetSlideHelpHooks();
void ResetSlideHelpHooks();
bool SlideInMainGameScene();
bool SlideHelpOptionOn();
int SlideHeroLevel();
int SlideRandom();

// Advanced once per logic tick while a line draws; read by both lines' blinking.
extern int SlideBlinkCounter;

class CUISlideHelp : public CUIControl {
 public:
  CUISlideHelp() = default;

  // The manager drives the line through the operations below.
  void Render() override {}
  int DoMouseAction() override { return 0; }

  // Bold font when useBoldFont is 1; blink 1 makes the text blink. The
  // schedule is kept.
  void Start(int useBoldFont, int blink);
  // Schedules count copies of the text (count ≤ 30), interval seconds apart
  // (kind 1: all due at once). Only in the main game scene.
  void AddSlide(int count, int interval, const char* text, int kind, float speed, uint32_t colour);
  // Per frame: counts seconds and takes the due items while the line is free.
  void Update();
  // Per frame: fades, draws the band and the text, moves the text. keepText 1
  // fades the band out while the text keeps drawing and moving.
  void Render(int keepText);
  // The width in window pixels of the text in the current font; records the
  // longest prefix of at most maxBytes bytes that ends on a character boundary.
  int MeasureText(const char* text, int maxBytes);

  // The running text is not empty and at least as long as the recorded prefix.
  bool IsShowing() const;

  int Alpha() const { return alpha_; }
  float TextX() const { return textX_; }
  float Speed() const { return speed_; }
  float MaxSpeed() const { return maxSpeed_; }
  float Direction() const { return direction_; }
  int SecondCounter() const { return secondCounter_; }
  int ShowThreshold() const { return showThreshold_; }
  int TextWidth() const { return textWidth_; }
  int LineHeight() const { return lineHeight_; }
  int FontCode() const { return fontCode_; }
  uint32_t Colour() const { return colour_; }
  bool IsStarted() const { return started_; }
  const std::string& RunningText() const { return runningText_; }
  const std::multimap<uint32_t, SlideItem>& Schedule() const { return schedule_; }

 private:
  uint32_t lastSecondTick_ = 0;
  int secondCounter_ = 0;
  std::multimap<uint32_t, SlideItem> schedule_;
  int fontCode_ = 0;
  std::string runningText_;
  float textX_ = 0.0f;
  float direction_ = 0.0f;
  float speed_ = 0.0f;
  float maxSpeed_ = 2.5f;
  int alpha_ = 0;
  int showThreshold_ = 0;
  int textWidth_ = 0;
  int lineHeight_ = 0;
  uint32_t colour_ = 0;
  int blink_ = 0;
  bool started_ = false;
  // Set once a text was dropped for a full schedule, until one fits again.
  bool overflowLogged_ = false;
};

}  // namespace qx::ui
