// A chord (a modifier held while a key goes down) read through the key
// table, however its four edges fall into frames: all in one frame, the
// modifier alone first and the rest together (a quick hand, or a tool that
// sends each edge on its own), or one edge a frame. The frame that reads the
// key's press reads the modifier down; a modifier let go before the key went
// down makes no chord.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/InputState.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/kit/KeyStates.h"

namespace qx::ui {
namespace key_chord_frames_test {

constexpr int kLetterR = 'R';

// One key edge: the code and whether it goes down.
struct Edge {
  int code;
  bool down;
};

struct ChordCase {
  const char* why;
  int modifier;
  // The edges of each frame, in the order they arrive.
  std::vector<std::vector<Edge>> frames;
  bool chord;
};

void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.why; }

constexpr int kCtrl = 0x11, kShift = 0x10, kAlt = 0x12, kLeftCtrl = 0xA2;

const ChordCase kCases[] = {
    {"all four edges in one frame", kCtrl, {{{kCtrl, true}, {kLetterR, true}, {kLetterR, false}, {kCtrl, false}}}, true},
    {"Ctrl first, then R down, R up and Ctrl up in the next frame",
     kCtrl,
     {{{kCtrl, true}}, {{kLetterR, true}, {kLetterR, false}, {kCtrl, false}}},
     true},
    {"Ctrl and R down, then both up", kCtrl, {{{kCtrl, true}, {kLetterR, true}}, {{kLetterR, false}, {kCtrl, false}}}, true},
    {"one edge a frame", kCtrl, {{{kCtrl, true}}, {{kLetterR, true}}, {{kLetterR, false}}, {{kCtrl, false}}}, true},
    {"Shift first, then the rest in one frame",
     kShift,
     {{{kShift, true}}, {{kLetterR, true}, {kLetterR, false}, {kShift, false}}},
     true},
    {"Alt first, then the rest in one frame", kAlt, {{{kAlt, true}}, {{kLetterR, true}, {kLetterR, false}, {kAlt, false}}}, true},
    {"the left Ctrl by its own code", kCtrl,
     {{{kLeftCtrl, true}}, {{kLetterR, true}, {kLetterR, false}, {kLeftCtrl, false}}}, true},
    {"Ctrl pressed and let go a frame before R", kCtrl, {{{kCtrl, true}, {kCtrl, false}}, {{kLetterR, true}, {kLetterR, false}}}, false},
    {"Ctrl held and let go in the frame before R", kCtrl, {{{kCtrl, true}}, {{kCtrl, false}}, {{kLetterR, true}}}, false},
    {"R alone", kCtrl, {{{kLetterR, true}, {kLetterR, false}}}, false},
};

class KeyChordFramesTest : public kittest::KitFixture, public ::testing::WithParamInterface<ChordCase> {
 protected:
  static bool ModifierDown(int code) { return IsKeyPress(code) || IsKeyRepeat(code); }
};

TEST_P(KeyChordFramesTest, TheFrameOfTheKeysPressReadsTheModifierAsItWasThen) {
  const ChordCase& c = GetParam();
  client::InputState& input = client::GetInputState();
  int pressFrames = 0;
  bool chord = false;
  const auto frame = [&] {
    UpdateKeyStates();
    if (!IsKeyPress(kLetterR)) return;
    ++pressFrames;
    chord = ModifierDown(c.modifier);
  };
  for (const std::vector<Edge>& edges : c.frames) {
    for (const Edge& edge : edges) input.SetKey(static_cast<unsigned>(edge.code), edge.down);
    frame();
  }
  frame();
  EXPECT_EQ(pressFrames, 1) << c.why;
  EXPECT_EQ(chord, c.chord) << c.why;
  // However the chord fell, the modifier ends let go: no frame holds it on.
  frame();
  EXPECT_TRUE(IsKeyNone(c.modifier)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(EdgeSplits, KeyChordFramesTest, ::testing::ValuesIn(kCases));

}  // namespace key_chord_frames_test
}  // namespace qx::ui
