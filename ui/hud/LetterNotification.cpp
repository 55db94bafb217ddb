/*
 * Keeps a single toast for arriving letters and opens the announced letter when it is clicked.
 * Posting fills one shared state with the sender, subject, count and time stamp; the mouse update
 * and the drawing both measure the toast's age from that stamp, where 0 means no toast. Opening
 * takes two steps: the click only records a request, and a later drawing pass carries it out once
 * the friend window reports that it is open. The letter is then picked by the sender and subject
 * still held in the state.
 */
#include "ui/hud/LetterNotification.h"

#include <cstdio>
#include <cstring>

#include "app/ClientClock.h"
#include "assets/BitmapEntry.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "ui/NewUISystem.h"
#include "ui/hud/HudDrawHelpers.h"
#include "ui/hud/HudNeighbours.h"
#include "ui/social/LetterActions.h"
#include "ui/social/LetterStore.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/LeftClickArm.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui::hud {

namespace {

constexpr const char* kNotificationPicture = "Interface\\Notification\\notification_ui.tga";
constexpr uint32_t kFadeFromMs = 7000;
constexpr uint32_t kEnvelopeFlipMs = 450;
constexpr float kToastX = 4, kToastY = 22, kToastWidth = 162, kToastHeight = 39;
constexpr int kClickSound = 25;
constexpr unsigned kFriendWindow = 1;

// A null text becomes an empty one. strncpy writes no terminator when the text fills the buffer,
// so the last byte is set by hand; size must be at least 1.
void CopyToastText(char* out, size_t size, const char* text) {
  std::strncpy(out, text != nullptr ? text : "", size - 1);
  out[size - 1] = '\0';
}

// Packs alpha into the top byte and red into the lowest: (255, 210, 120, 255) gives 0xFF78D2FF.
// Parts are not masked, so each must lie in 0 to 255.
uint32_t ToastColor(int r, int g, int b, int a) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(r);
}

// The client tick runs from 0 at its first reading, and a stamp of 0 means
// no notification, so the toast's ticks run one millisecond ahead.
uint32_t ToastTick() { return client::GetClientTickCount() + 1; }

}  // namespace

LetterNotificationState& GetLetterNotification() {
  static LetterNotificationState state;
  return state;
}

// The newest letter's texts replace the previous ones, while the count adds up as long as the
// toast is alive.
void PostLetterNotification(const char* sender, const char* subject) {
  LetterNotificationState& s = GetLetterNotification();
  CopyToastText(s.sender, sizeof s.sender, sender);
  CopyToastText(s.subject, sizeof s.subject, subject);
  const uint32_t now = ToastTick();
  // Must read the old stamp before the next line replaces it. An expired or absent toast restarts
  // at 1; a second letter within the lifetime makes it 2.
  s.letterCount = s.letterStamp == 0 || now - s.letterStamp > kLetterToastMs - 1 ? 1 : s.letterCount + 1;
  s.letterStamp = now;
}

// Returns whether the friend window was already open; a missing hook counts as closed. The request
// stays set until RenderLetterNotification sees the window open.
bool RequestLetterOpen() {
  LetterNotificationState& s = GetLetterNotification();
  s.openLetterRequest = true;
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  const bool open = hooks.friendWindowOpen && hooks.friendWindowOpen();
  if (!open) InjectedKeyPress = 'F';
  return open;
}

bool UpdateLetterNotificationMouse() {
  LetterNotificationState& s = GetLetterNotification();
  // A release opens the letter only when its press began on the toast.
  static LeftClickArm arm;
  if (GetHudLook() != 6 || s.letterStamp == 0 || ToastTick() - s.letterStamp >= kLetterToastMs ||
      !EnsureNotificationTexture() || !CheckMouseIn(kToastX, kToastY, kToastWidth, kToastHeight)) {
    // The arm is static and keeps its state between frames, so it has to be told on this path too
    // that the mouse is not on a live toast.
    arm.Update(false);
    return false;
  }
  if (arm.Update(true)) {
    RequestLetterOpen();
    // Hides the toast at once. The sender and subject stay in place because ShowNewestLetter still
    // needs them.
    s.letterStamp = 0;
    s.letterCount = 0;
    audio::PlaySoundEffect(kClickSound);
    return true;
  }
  // A press on the toast is not a step of the hero.
  return IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton);
}

bool IsFriendWindowOpen() {
  const CNewUISystem* windows = CNewUISystem::GetInstance();
  return windows != nullptr && windows->IsVisible(kFriendWindow);
}

bool ShowNewestLetter() {
  const LetterNotificationState& s = GetLetterNotification();
  const auto named = [&s](const social::LetterStoreHeader& h) {
    // Tests for a prefix rather than equality, because the state holds copies cut to its buffer
    // sizes: a long subject still matches its shortened copy.
    return h.sender.rfind(s.sender, 0) == 0 && h.subject.rfind(s.subject, 0) == 0;
  };
  const social::LetterStoreHeader* pick = nullptr;
  int pickRank = 0;
  for (const social::LetterStoreHeader& h : social::GetLetterList().Letters()) {
    // 3: named and unread, 2: named, 1: unread.
    const int rank = (named(h) ? 2 : 0) + (h.read == 0 ? 1 : 0);
    // Strictly greater, so among equal ranks the first in list order wins. An unread letter of
    // another sender (1) gives way to a named one already read (2); a letter that is neither has
    // rank 0 and is never picked.
    if (rank > pickRank) {
      pick = &h;
      pickRank = rank;
    }
  }
  if (pick == nullptr) return false;
  social::OpenLetter(pick->id);
  return true;
}

bool EnsureNotificationTexture() {
  // The look-6 icon row loads the same picture on its first use.
  static bool tried = false;
  return EnsureHudPicture(kNotificationTexture, kNotificationPicture, false, tried);
}

std::string LetterToastTitle(int letterCount) {
  if (letterCount < 2) return "Nova carta";
  char out[32];
  std::snprintf(out, sizeof out, "%d cartas novas", letterCount);
  return out;
}

void RenderLetterNotification() {
  LetterNotificationState& s = GetLetterNotification();
  const HudNeighbourHooks& hooks = GetHudNeighbourHooks();
  // Comes before the stamp check because the click that made the request also set the stamp to 0;
  // after that check the request would never be served.
  if (s.openLetterRequest && hooks.friendWindowOpen && hooks.friendWindowOpen()) {
    if (hooks.showNewestLetter) hooks.showNewestLetter();
    s.openLetterRequest = false;
  }
  if (s.letterStamp == 0) return;
  const uint32_t age = ToastTick() - s.letterStamp;
  if (age >= kLetterToastMs) {
    // The stamp is left as it is: its age keeps failing this test, and the next posted letter sees
    // it as expired and starts counting at 1.
    s.letterCount = 0;
    return;
  }
  if (GetHudLook() != 6 || !EnsureNotificationTexture()) return;
  // Opaque up to kFadeFromMs, then the remaining time in seconds serves as alpha: 250 ms left
  // gives 0.25.
  const float alpha = age > kFadeFromMs ? (kLetterToastMs - age) / 1000.0f : 1.0f;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1, 1, 1, alpha);
  // Source rectangles are in texels of the sheet.
  const assets::BitmapEntry* sheet = assets::CGlobalBitmap::GetInstance().FindTexture(kNotificationTexture);
  // The fallback size also keeps the divisions below from dividing by zero when the sheet is not
  // found or has no size.
  const float tw = sheet != nullptr && sheet->Width > 0 ? sheet->Width : 256.0f;
  const float th = sheet != nullptr && sheet->Height > 0 ? sheet->Height : 128.0f;
  draw.Bitmap(kNotificationTexture, kToastX, kToastY, kToastWidth, kToastHeight, 0, 0, 232 / tw, 56 / th, true, true,
              0.0f);
  // Two envelope frames lie 64 texels apart: ages 0 to 449 show the left one, 450 to 899 the right
  // one, and so on in turn.
  const float u = (age / kEnvelopeFlipMs) % 2 == 0 ? 0.0f : 64.0f;
  draw.Bitmap(kNotificationTexture, 9, 30, 31, 22, u / tw, 60 / th, 64 / tw, 45 / th, true, true, 0.0f);
  draw.SetColor(1, 1, 1, 1);
  IKitTextRenderer& text = KitText();
  const uint32_t savedText = text.GetTextColor(), savedBg = text.GetBgColor();
  // Text takes its fade from its own colour: alpha 0.25 becomes 63.
  const int a = static_cast<int>(alpha * 255);
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  text.SetTextColor(ToastColor(255, 210, 120, a));
  text.RenderText(45, 30, LetterToastTitle(s.letterCount).c_str(), 118, 0, 1);
  text.SetFont(kKitFontNormal);
  text.SetTextColor(ToastColor(230, 230, 230, a));
  char line[96];
  // The line has a fixed size: what does not fit is cut; an output error leaves it empty.
  if (std::snprintf(line, sizeof line, "de %s: %s", s.sender, s.subject) < 0) line[0] = '\0';
  text.RenderText(45, 43, line, 118, 0, 1);
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
}

}  // namespace qx::ui::hud
