// Small routines the scenes, the window handler and the UI share: float
// comparisons, the character-list flag, the placement of
// the character-selection slots, folder creation for a file about to be
// written, and the shared text lines of the classic dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::client {

// a when a > b, else b (so b when either is not a number).
float MaxFloat(float a, float b);
// b when a > b, else a.
float MinFloat(float a, float b);

// A value of the character list, read by the character creation window.
void SetCharacterListFlag(uint8_t flag);
uint8_t GetCharacterListFlag();

// World positions of the character-selection slots.
inline constexpr float kSelectedSlotPosition[2] = {14138.0f, 12504.0f};
inline constexpr float kWaitingSlotPosition[2] = {8046.0f, 19400.0f};

// Turns the live characters of slots 0..9 to face 90 degrees and puts the
// selected one forward, every other one back.
void PlaceCharacterSelectSlots(int selected);

// Creates the folder that will hold the file at path (a game path with '\' or
// '/'), with every missing folder above it. Errors are ignored.
void EnsureParentFolder(const std::string& path);

// The shared text lines the classic dialog windows draw.
inline constexpr int kDialogTextLineBytes = 38;
inline constexpr int kDialogTextLineCapacity = 32;
struct DialogTextLines {
  std::array<std::array<char, kDialogTextLineBytes>, kDialogTextLineCapacity> lines{};
  int count = 0;
};
DialogTextLines& GetDialogTextLines();

// The plain dialog kind, the only one the client uses.
inline constexpr int kDialogTextPlain = 152;
// Fills lines 0..count-1 with the texts firstId, firstId + 1, ... (each cut to
// 37 characters) and sets the line count; returns 1.
int SetDialogTextLines(int count, int firstId, int kind);

}  // namespace qx::client
