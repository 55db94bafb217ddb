// Small helpers the chat windows share: the interface layout, packed colours,
// plain rectangles in a colour and the click sound.
#pragma once

#include <cstdint>

#include "app/ClientCustomData.h"
#include "audio/AudioService.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::chat {

inline constexpr int kGlLinear = 0x2601, kGlClampToEdge = 0x812F, kGlRepeat = 0x2901;

inline int Layout() { return client::GetClientCustomData().Mode16(); }
inline bool NarrowLayout() { return Layout() == 1 || Layout() == 2; }

// 0xAABBGGRR, as the classic text renderer packs colours.
inline uint32_t Rgba(int r, int g, int b, int a) {
  return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(b & 0xFF) << 16) |
         (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(r & 0xFF);
}

// An untextured rectangle (UI units) in the colour.
inline void Fill(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& layer = KitDraw();
  layer.SetColor(r, g, b, a);
  layer.ColorRect(x, y, w, h, 0.0f, 0, true);
  layer.SetColor(1, 1, 1, 1);
  // Texturing on again for the text and pictures after it.
  layer.EnableAlphaTest(true);
}

inline void PlayClick() { audio::PlaySoundEffect(25); }

}  // namespace qx::ui::chat
