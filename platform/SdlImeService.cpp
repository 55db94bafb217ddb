/*
 * Keeps the input method's modes as plain numbers in one process-wide ImeState, which the
 * service's methods save, zero and restore without any effect on the real input method. The
 * composition rectangle is the part that does reach SDL. The text being composed lives apart, in
 * SharedImeComposition, where the event translator writes it and CompositionState reads it.
 */
#include "platform/SdlImeService.h"

#include <SDL.h>

#include <algorithm>

#include "platform/ClientLogWrite.h"
#include "platform/NativeWindowTypes.h"

namespace qx::client::platform {

namespace {

// Everything the input context would hold, shared by every service instance.
struct ImeState {
  unsigned conversion = 0;
  unsigned sentence = 0;
  // SaveStatusAndClose and SuppressConversion write the same saved values, so the later save wins.
  unsigned savedConversion = 0;
  unsigned savedSentence = 0;
  // Set when SuppressConversion closes the modes for this flag; the next call with the flag clears
  // it.
  bool conversionSuppressed = false;
  bool sentenceSuppressed = false;
  bool ready = false;
  SDL_Rect compositionRect{0, 0, 0, 0};
  bool unavailableLogged = false;
};

ImeState& State() {
  static ImeState state;
  return state;
}

// True when the window has an input context; logs once that the modes are
// only remembered here.
bool HasContext(NativeWindowHandle window) {
  if (window == nullptr) return false;
  ImeState& state = State();
  if (!state.unavailableLogged) {
    state.unavailableLogged = true;
    ClientLogWrite("[IME] conversion modes are not available on this platform; they are kept as state only\r\n");
  }
  return true;
}

void SetModes(unsigned conversion, unsigned sentence) {
  State().conversion = conversion;
  State().sentence = sentence;
}

}  // namespace

ImeComposition& SharedImeComposition() {
  static ImeComposition composition;
  return composition;
}

void SetImeReady(bool ready) { State().ready = ready; }
bool IsImeReady() { return State().ready; }

void SdlImeService::ResetSharedState() {
  // The log-once marker survives the reset, so the line is not written again.
  const bool logged = State().unavailableLogged;
  State() = ImeState{};
  State().unavailableLogged = logged;
  SharedImeComposition() = ImeComposition{};
}

void SdlImeService::SaveStatusAndClose(NativeWindowHandle window) {
  if (!HasContext(window)) return;
  // The modes are saved before they are zeroed. A second call without a restore between would save
  // the zeros.
  State().savedConversion = State().conversion;
  State().savedSentence = State().sentence;
  SetModes(0, 0);
}

void SdlImeService::RestoreStatus(NativeWindowHandle window) {
  if (!HasContext(window)) return;
  SetModes(State().savedConversion, State().savedSentence);
}

void SdlImeService::CloseConversion(NativeWindowHandle window) {
  if (!HasContext(window)) return;
  SetModes(0, 0);
}

void SdlImeService::SuppressConversion(NativeWindowHandle window, unsigned flags) {
  ImeState& state = State();
  if (!state.ready || !HasContext(window)) return;
  // A call that closed a mode is answered by the next call with the same flag
  // doing nothing at all, not even the other flag's part.
  if ((flags & 1u) != 0) {
    if (state.conversionSuppressed) {
      state.conversionSuppressed = false;
      return;
    }
    // With conversion 1 and flags 1, the first call saves 1, sets the marker and zeroes both
    // modes; the second only clears the marker. A mode already 0 sets no marker. Bringing the
    // saved mode back takes RestoreStatus.
    if (state.conversion != 0) {
      state.savedConversion = state.conversion;
      state.conversionSuppressed = true;
      SetModes(0, 0);
    }
  }
  if ((flags & 2u) != 0) {
    if (state.sentenceSuppressed) {
      state.sentenceSuppressed = false;
      return;
    }
    if (state.sentence != 0) {
      state.savedSentence = state.sentence;
      state.sentenceSuppressed = true;
      SetModes(0, 0);
    }
  }
}

void SdlImeService::SetCompositionPosition(NativeWindowHandle window, int x, int y) {
  if (!HasContext(window)) return;
  SDL_Rect& rect = State().compositionRect;
  // Only the corner moves here; width and height stay as SetCompositionWindow left them. An
  // unchanged corner is not sent to SDL again.
  if (rect.x == x && rect.y == y) return;
  rect.x = x;
  rect.y = y;
  SDL_SetTextInputRect(&rect);
}

void SdlImeService::SetCompositionWindow(NativeWindowHandle window, int x, int y, int right, int bottom) {
  if (window == nullptr) return;
  SDL_Rect& rect = State().compositionRect;
  // right and bottom are edges, not sizes: (100, 200) to (180, 190) gives width 80 and height 0,
  // as a negative size is cut to 0.
  rect = SDL_Rect{x, y, std::max(right - x, 0), std::max(bottom - y, 0)};
  SDL_SetTextInputRect(&rect);
}

void SdlImeService::SetConversionStatus(NativeWindowHandle window, unsigned conversion, unsigned sentence) {
  if (!HasContext(window)) return;
  SetModes(conversion, sentence);
}

void SdlImeService::GetConversionStatus(NativeWindowHandle window, unsigned& conversion, unsigned& sentence) {
  // A null window leaves both outputs as the caller set them.
  if (!HasContext(window)) return;
  conversion = State().conversion;
  sentence = State().sentence;
}

int SdlImeService::CompositionState(NativeWindowHandle window) {
  if (window == nullptr) return 0;
  const ImeComposition& composition = SharedImeComposition();
  // 0 means no window, 1 nothing being composed, 2 text being composed.
  return composition.active && !composition.text.empty() ? 2 : 1;
}

}  // namespace qx::client::platform
