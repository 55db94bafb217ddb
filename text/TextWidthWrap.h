// Text helpers over the classic text renderer's measure: wrapping a text into
// lines that fit a width, measuring a help-line text with its shown prefix,
// and cutting a narrow text at a byte limit without splitting a double-byte
// character.
#pragma once

namespace qx::text {

// Fills maxLines buffers of lineSize bytes (line k at lines + k * lineSize,
// NUL-terminated) with the lines of text that fit width UI units (less 5
// pixels), breaking at the last space when there is one; the first line is
// firstLineExtra pixels shorter. Every line takes at least one character.
// Returns the lines written.
int WrapTextToWidth(const char* text, char* lines, int width, int maxLines, int lineSize, int firstLineExtra);
// The same; the seventh argument is not used.
int CutText(const char* text, char* lines, int width, int maxLines, int lineSize, int firstLineExtra, int unused);

// The width in window pixels of a scrolling help line's text; recordedBytes
// gets the longest prefix of at most maxBytes bytes that ends on a
// character boundary. 0 for an empty text (nothing recorded) or without a
// back end.
int MeasureSlideHelpText(int& recordedBytes, const char* text, int maxBytes);

// Copies the characters of text that end within maxBytes bytes into first
// (at most firstSize - 1 bytes) and, when second is given, the rest into it
// (at most secondSize - 1 bytes); both are NUL-terminated. A double-byte
// character at the limit goes to the second part whole.
void SplitTextAtBytes(const char* text, char* first, int firstSize, char* second, int secondSize, int maxBytes);

}  // namespace qx::text
