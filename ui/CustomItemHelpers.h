// Small helpers the custom item features share: the language of their
// built-in three-language texts, zen amounts with grouped digits and one-line
// notices in the chat log.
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
// The text as a chat-log line without a name: a system message, or an error
// message when error is set; nothing without the chat log.
void ShowNotice(const std::string& text, bool error);
inline void ShowSystemNotice(const std::string& text) { ShowNotice(text, false); }
inline void ShowErrorNotice(const std::string& text) { ShowNotice(text, true); }

}  // namespace qx::ui
