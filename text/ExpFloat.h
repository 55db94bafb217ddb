// Experience gains rising as short-lived labels above the hero's head: at
// most six at once, each popping in, gliding up as newer ones arrive and
// fading out; drawn as SDF text when [HUD] DamageSdf asks for it, else with a
// classic font.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace qx::client {
struct UiFont;
}

namespace qx::text {

struct ExpFloatEntry {
  std::string text;
  uint32_t created = 0;
  float offset = 0.0f;
  bool master = false;
};

inline constexpr size_t kMaxExpFloats = 6;
inline constexpr uint32_t kExpFloatLifeMs = 2600;

// Where the labels stand: false without a hero or outside the main scene;
// otherwise the hero's head point projected to window pixels. The scenes
// register the reader; until then there is no hero.
using ExpFloatAnchorReader = bool (*)(float& x, float& y);
void SetExpFloatAnchorReader(ExpFloatAnchorReader reader);

// [HUD] ExpFloat is not 0.
bool IsExpFloatEnabled();
// Adds "+<amount> EXP" (or " Master EXP") for an amount above 0, keeping the six newest.
void AddExpFloat(int64_t amount, bool master);
// Digits grouped by three with '.', '-' in front of a negative value.
std::string FormatExpAmount(int64_t amount);
// The classic font of a pop scale (made once per height, kept until exit).
const client::UiFont* GetExpFloatFont(float scale);
// The font height GetExpFloatFont uses for a scale.
int ExpFloatFontHeight(float scale);
// Draws the labels; once per frame.
void RenderExpFloats();

// Pop scale and opacity of a label of an age in milliseconds.
struct ExpFloatLook {
  float scale;
  float alpha;
};
ExpFloatLook ExpFloatLookAt(uint32_t ageMs);

const std::deque<ExpFloatEntry>& GetExpFloats();
// Empties the labels and forgets the last drawing time (tests, scene changes).
void ResetExpFloats();

}  // namespace qx::text
