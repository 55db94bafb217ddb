// Conversions between the program's text forms: narrow text in a code page
// (the system code page or UTF-8) and wide UTF-16 text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client::platform {

// UTF-16 surrogate halves.
inline bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Code page numbers as the game's data and settings name them.
constexpr unsigned kCodePageSystem = 0;  // the system code page (Windows-1252 here)
constexpr unsigned kCodePageUtf8 = 65001;
// The code page kCodePageSystem stands for.
constexpr unsigned kSystemCodePage = 1252;

// Decodes narrow text. Malformed or unmappable bytes become U+FFFD; an
// empty text or an unknown code page gives an empty string.
std::u16string MultiByteToWideString(std::string_view text, unsigned codePage);
// Encodes wide text. Characters the code page lacks become '?' (U+FFFD in
// UTF-8, as do lone surrogates); an unknown code page gives an empty string.
std::string WideToMultiByteString(std::u16string_view text, unsigned codePage);

// Strict UTF-8 test: no overlongs (C0, C1, E0 80..9F, F0 80..8F), no
// surrogates (ED A0..BF), nothing above U+10FFFF, no stray or missing
// continuation bytes. The empty text passes.
bool IsWellFormedUtf8(std::string_view text);

// True when byte begins a two-byte character of the double-byte code pages
// 932, 936, 949 and 950 (as Windows reports their lead-byte ranges); false
// for every byte of single-byte pages and UTF-8.
bool IsLeadByteOf(unsigned codePage, unsigned char byte);

std::u16string Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::u16string_view text);

// Surrogate pairs become one code point; every other unit, lone surrogates
// included, is copied as its own value.
std::vector<uint32_t> Utf16ToCodePoints(std::u16string_view text);

}  // namespace qx::client::platform
