// The sprites: single camera-facing glows that live one frame. Anyone may
// create one during the frame; the sprite stage draws each once and frees
// it. A fixed pool of 1000 records with a next-free hint that every full
// drawing and every world change set back to 0.
#pragma once

#include <cstdint>


namespace qx::world {
class OBJECT;
}

namespace qx::world::fx {

inline constexpr int kMaxSprites = 1000;

struct SpriteRecord {
  bool Live = false;
  bool Visible = false;
  int32_t Type = 0;
  int32_t SubType = 0;  // 0 additive, 1 subtract, 2 alpha test, 3 inverse add, else the last state
  float Scale = 0.0f;
  float Fade = 1.0f;  // 0.2..1.0
  float Light[3] = {};
  float Position[3] = {};
  float StartPosition[3] = {};
  float Angle = 0.0f;  // degrees about the view axis
  OBJECT* Owner = nullptr;
};

// The slot taken, or 0 when the pool is full (as for slot 0). A null
// position or light leaves zeros.
int SpawnSprite(int type, const float* position, float scale, const float* light, OBJECT* owner, float angle,
                int subType);
// Draws and frees the live sprites the pass admits (0 all, 1 at z 350 or
// below, kept; 2 above 300, the others freed undrawn).
void DrawSprites(int pass);
// Sets the visible flag of every live sprite (right before a sprite stage).
void MarkSpritesVisible();
void ResetSpriteHint();
// Frees every sprite and resets the hint (a world change).
void ClearSprites();

SpriteRecord& Sprite(int slot);
int SpriteHint();

}  // namespace qx::world::fx
