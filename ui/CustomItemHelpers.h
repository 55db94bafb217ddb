// Small helpers the custom item features share: the language of their
// built-in three-language texts, zen amounts with grouped digits, item names
// for messages, one-line notices in the chat log and the dark body of their panels and cells.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui {

// 1 when the client's language code is "Eng", 2 for "Spn" (either case), else 0 (Portuguese).
int GetLanguageIndex();
// The language index of a language code, as above.
int LanguageIndexOf(const std::string& code);
// The unsigned decimal of value with "." between groups of three digits.
std::string FormatZenAmount(uint32_t value);
// The item name a message names: "?" for a negative type, else the name of
// the type's attribute record (empty for a type without one).
std::string GetItemNameOrQuestion(int type);
// The text as a chat-log line without a name: a system message, or an error
// message when error is set; nothing without the chat log.
void ShowNotice(const std::string& text, bool error);
inline void ShowSystemNotice(const std::string& text) { ShowNotice(text, false); }
inline void ShowErrorNotice(const std::string& text) { ShowNotice(text, true); }
// A dark body (0.04, 0.05, 0.08 at the alpha) with one-unit gold lines (0.64,
// 0.52, 0.30 at 0.62) along its top and bottom edges, in UI units; the draw
// colour is white afterwards.
void DrawDarkPanel(int x, int y, int width, int height, float alpha);

}  // namespace qx::ui
