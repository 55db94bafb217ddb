/*
 * Reads and writes clipboard text through a replaceable slot that falls back to SDL. SDL text is
 * converted between UTF-8 and UTF-16 on the way.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "platform/TextConversion.h"

namespace qx::client::platform {

namespace {

SdlClipboard g_sdlClipboard;
IClipboard* g_clipboard = &g_sdlClipboard;

}  // namespace

bool SdlClipboard::ReadText(std::u16string& text) {
  // Cleared first, so a failed read does not leave the caller's earlier text.
  text.clear();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  if (SDL_HasClipboardText() == SDL_FALSE) return true;
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return false;
  text = Utf8ToWide(utf8);
  // SDL allocated this copy, so SDL must free it.
  SDL_free(utf8);
  return true;
}

bool SdlClipboard::WriteText(std::u16string_view text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(WideToUtf8(text).c_str()) == 0;
}

bool MemoryClipboard::ReadText(std::u16string& text) {
  if (!readable_) {
    text.clear();
    return false;
  }
  text = text_;
  return true;
}

bool MemoryClipboard::WriteText(std::u16string_view text) {
  // An unreadable clipboard refuses writes too and keeps its held text.
  if (!readable_) return false;
  text_ = std::u16string(text);
  return true;
}

IClipboard& GetClipboard() { return *g_clipboard; }

// The slot does not take ownership.
void SetClipboard(IClipboard* clipboard) { g_clipboard = clipboard != nullptr ? clipboard : &g_sdlClipboard; }

}  // namespace qx::client::platform
