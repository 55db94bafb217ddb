// The new-letter toast of the modern HUD: the envelope, "Nova carta" (or how
// many came in a row) and the newest letter's sender and subject, shown for
// eight seconds with a one-second fade.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::hud {

inline constexpr int32_t kNotificationTexture = 35494;
inline constexpr uint32_t kLetterToastMs = 8000;

struct LetterNotificationState {
  char sender[32] = {};
  char subject[40] = {};
  int letterCount = 0;
  uint32_t letterStamp = 0;  // tick of the newest notification, 0 for none
  bool openLetterRequest = false;
};

LetterNotificationState& GetLetterNotification();
// A letter arrived: counts it with the letters of the last eight seconds.
void PostLetterNotification(const char* sender, const char* subject);
// Asks the friend window to show the letter (opening it with the F key when
// closed); true when it is open.
bool RequestLetterOpen();
// The main frame's mouse step in look 6: a click on the shown toast asks for
// the letter and ends the toast (sound 25); true while the toast takes the mouse.
bool UpdateLetterNotificationMouse();
// The friend window (1) is open in the window system.
bool IsFriendWindowOpen();
// Opens the letter the toast names: the letter box's first letter whose
// sender and subject begin with the toast's (they were cut for it), an
// unread one before a read one; else the first unread letter. False when
// the box holds none of them.
bool ShowNewestLetter();
// Loads the toast's picture once; true when it is there.
bool EnsureNotificationTexture();
// The toast's first line for the count.
std::string LetterToastTitle(int letterCount);
// Draws the toast (look 6) and expires the count; once per frame from RenderHud.
void RenderLetterNotification();

}  // namespace qx::ui::hud
