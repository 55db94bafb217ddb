// The collections window's two pictures: the frame atlas
// "Interface\Collections\collections_ui.tga" (texture 35485) and the parts
// atlas "Interface\Collections\collections_cv.tga" (35506), each loaded on
// first use. A region of a picture that is not usable is drawn as a flat
// rectangle in the fallback colour the caller names.
#pragma once

#include <cstdint>
#include <string>


namespace qx::ui::collections {

inline constexpr const char* kCollectionsFramePicture = "Interface\\Collections\\collections_ui.tga";
inline constexpr const char* kCollectionsPartsPicture = "Interface\\Collections\\collections_cv.tga";

struct TexelRect {
  float u, v, w, h;
};
struct Rgba {
  float r, g, b, a;
};

// Loads both pictures once; the other calls test them before every use.
void EnsureCollectionsPictures();
void ReleaseCollectionsPictures();
bool CollectionsFrameLoaded();
bool CollectionsPartsLoaded();
// The region over (x, y, w, h) tinted by the colour; without the picture a
// flat rectangle in the fallback (nothing when the fallback's alpha is 0).
void DrawFrameRegion(const TexelRect& region, float x, float y, float w, float h, Rgba fallback);
void DrawPartsRegion(const TexelRect& region, float x, float y, float w, float h, Rgba fallback,
                     Rgba tint = {1, 1, 1, 1});

// Opaque colour packed as the kit's 0xAABBGGRR.
constexpr uint32_t CollRgb(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) {
  return a << 24 | b << 16 | g << 8 | r;
}
inline constexpr int kCollAlignLeft = 1;
inline constexpr int kCollAlignCentre = 3;
inline constexpr int kCollAlignRight = 4;
// The text in a box `width` wide in the kit font; with a height, centred in
// that box's height (a caption on its plate).
void CollText(const char* text, int x, int y, int width, uint32_t colour, int font, int alignment, int height = 0);
// The text cut (ending in ".") until it fits `width` units in the font.
std::string FitCollText(const char* text, int width, int font);

}  // namespace qx::ui::collections
