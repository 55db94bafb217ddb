/*
 * Builds, places, hit-tests and draws one quad kept as four corners and four texture coordinates.
 * Create resets both sets and leaves the sprite hidden with its top left corner at 0,0, so
 * Show(true) has to follow before Render or PtInSprite do anything. SetPosition and SetSize work
 * on unscaled corners, and SetFrame shifts the texture coordinates. The per-axis scale comes in
 * only when Render and PtInSprite read the corners, so both agree on where the sprite is.
 */
#include "scenes/winkit/Sprite.h"

#include "assets/BitmapEntry.h"
#include "assets/GlobalBitmap.h"
#include "graphics/CompatFront.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "platform/ClientLogWrite.h"
#include "world/Input.h"

namespace qx::scenes {

namespace gfx = client::graphics;

void CSprite::Create(int width, int height, int textureIndex, int frameCount, const SpriteFrame* frames,
                     int offsetX, int offsetY, bool tile, int anchorFlags, float scaleX, float scaleY) {
  frames_.clear();
  textureIndex_ = textureIndex;
  baseWidth_ = static_cast<float>(width);
  baseHeight_ = static_cast<float>(height);
  hasTexture_ = false;
  textureWidth_ = textureHeight_ = 0.0f;
  if (textureIndex >= 0) {
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().FindTexture(textureIndex);
    // A record without a positive size counts as not loaded, because the texture coordinates below
    // are divided by that size.
    if (record != nullptr && record->Width > 0.0f && record->Height > 0.0f) {
      hasTexture_ = true;
      textureWidth_ = record->Width;
      textureHeight_ = record->Height;
    } else {
      ClientLogWrite("[Sprite] textura %d nao carregada - sprite desativado\r\n", textureIndex);
      textureIndex_ = -1;
    }
  }

  const float w = baseWidth_;
  const float h = baseHeight_;
  corners_[kCornerTopLeft] = {0.0f, 0.0f};
  corners_[kCornerBottomLeft] = {0.0f, h};
  corners_[kCornerBottomRight] = {w, h};
  corners_[kCornerTopRight] = {w, 0.0f};
  // Must be -1 before SetFrame(0) below, which returns early when asked for the frame it already
  // holds.
  currentFrame_ = -1;

  if (!hasTexture_) {
    for (SpritePoint& uv : uvs_) uv = {};
    firstFrame_ = lastFrame_ = -1;
    tile_ = false;
  } else {
    const float tw = textureWidth_;
    const float th = textureHeight_;
    // The coordinates are inset by half a texel, so filtering at the edges does not pull in
    // neighbouring texels. A width of 128 on a texture 128 wide runs from 0.5/128 to 127.5/128.
    uvs_[kCornerTopLeft] = {0.5f / tw, 0.5f / th};
    uvs_[kCornerBottomLeft] = {0.5f / tw, (h - 0.5f) / th};
    uvs_[kCornerBottomRight] = {(w - 0.5f) / tw, (h - 0.5f) / th};
    uvs_[kCornerTopRight] = {(w - 0.5f) / tw, 0.5f / th};
    if (frames != nullptr && frameCount > 0) {
      frames_.reserve(static_cast<size_t>(frameCount));
      // Each entry is the texture coordinate of the frame's top left corner, with the same
      // half-texel inset as the quad, so SetFrame can subtract one from the other directly.
      for (int i = 0; i < frameCount; ++i)
        frames_.push_back({(static_cast<float>(frames[i].x) + 0.5f) / tw, (static_cast<float>(frames[i].y) + 0.5f) / th});
      // Only frame 0 can be selected until SetAction widens the range, however many frames the
      // table holds.
      firstFrame_ = lastFrame_ = 0;
      SetFrame(0);
    } else {
      firstFrame_ = lastFrame_ = -1;
    }
    tile_ = tile;
  }

  offsetX_ = static_cast<float>(offsetX);
  offsetY_ = static_cast<float>(offsetY);
  anchorFlags_ = anchorFlags;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  alpha_ = red_ = green_ = blue_ = 255;
  shown_ = false;
}

void CSprite::CreateFromInfo(const SpriteInfo& info, int offsetX, int offsetY, bool tile, int anchorFlags,
                             float scaleX, float scaleY) {
  // A picture at 0,0 already matches the coordinates Create sets, so it needs no table. If either
  // coordinate is non-zero, as with 0,6, one frame is passed and Create shifts to it.
  if (info.frameX == 0 && info.frameY == 0) {
    Create(info.width, info.height, info.textureIndex, 0, nullptr, offsetX, offsetY, tile, anchorFlags, scaleX,
           scaleY);
    return;
  }
  // A local is enough here, since Create converts the positions into its own table and does not
  // keep the pointer.
  const SpriteFrame frame{info.frameX, info.frameY};
  Create(info.width, info.height, info.textureIndex, 1, &frame, offsetX, offsetY, tile, anchorFlags, scaleX, scaleY);
}

// The offset is subtracted from the given point. With a right or bottom anchor the far edge is
// placed where the quad's created size would put it, so a resized sprite stays flush there. With
// base width 100, current width 40, offset 0 and x = 10, left is 70 and right is 110, just as at
// full width.
void CSprite::SetPosition(int x, int y, int flags) {
  if ((flags & kSpriteMoveX) != 0) {
    const float width = Width();
    float left = 0.0f;
    if ((anchorFlags_ & kSpriteAnchorRight) != 0)
      left = static_cast<float>(x) + baseWidth_ - offsetX_ - width;
    else
      left = static_cast<float>(x) - offsetX_;
    corners_[kCornerTopLeft].x = corners_[kCornerBottomLeft].x = left;
    corners_[kCornerTopRight].x = corners_[kCornerBottomRight].x = left + width;
  }
  if ((flags & kSpriteMoveY) != 0) {
    const float height = Height();
    float top = 0.0f;
    if ((anchorFlags_ & kSpriteAnchorBottom) != 0)
      top = static_cast<float>(y) + baseHeight_ - offsetY_ - height;
    else
      top = static_cast<float>(y) - offsetY_;
    corners_[kCornerTopLeft].y = corners_[kCornerTopRight].y = top;
    corners_[kCornerBottomLeft].y = corners_[kCornerBottomRight].y = top + height;
  }
}

// The anchored edge stays put and the opposite one moves. A tiled sprite also changes its texture
// coordinates so that the picture keeps its scale: 160 pixels over a texture 64 wide puts the
// right coordinate at 160/64 = 2.5. An untiled one keeps its coordinates and stretches.
void CSprite::SetSize(int width, int height, int flags) {
  if ((flags & 1) != 0) {
    const float w = static_cast<float>(width);
    if ((anchorFlags_ & kSpriteAnchorRight) != 0) {
      const float left = Right() - w;
      corners_[kCornerTopLeft].x = corners_[kCornerBottomLeft].x = left;
      if (tile_ && textureWidth_ > 0.0f)
        uvs_[kCornerTopLeft].x = uvs_[kCornerBottomLeft].x = uvs_[kCornerTopRight].x - w / textureWidth_;
    } else {
      corners_[kCornerTopRight].x = corners_[kCornerBottomRight].x = Left() + w;
      if (tile_ && textureWidth_ > 0.0f) uvs_[kCornerTopRight].x = uvs_[kCornerBottomRight].x = w / textureWidth_;
    }
  }
  if ((flags & 2) != 0) {
    const float h = static_cast<float>(height);
    if ((anchorFlags_ & kSpriteAnchorBottom) != 0) {
      const float top = Bottom() - h;
      corners_[kCornerTopLeft].y = corners_[kCornerTopRight].y = top;
      if (tile_ && textureHeight_ > 0.0f)
        uvs_[kCornerTopLeft].y = uvs_[kCornerTopRight].y = uvs_[kCornerBottomLeft].y - h / textureHeight_;
    } else {
      corners_[kCornerBottomLeft].y = corners_[kCornerBottomRight].y = Top() + h;
      if (tile_ && textureHeight_ > 0.0f) uvs_[kCornerBottomLeft].y = uvs_[kCornerBottomRight].y = h / textureHeight_;
    }
  }
}

void CSprite::SetFrame(int frame) {
  if (frames_.empty() || frame == currentFrame_ || frame < firstFrame_ || frame > lastFrame_) return;
  currentFrame_ = frame;
  const SpritePoint target = frames_[static_cast<size_t>(frame)];
  // All four corners shift by the same amount, so the sampled area keeps its size. Going from a
  // frame at y 0 to one at y 30 in a texture 128 high adds 30/128 to every v.
  const float du = target.x - uvs_[kCornerTopLeft].x;
  const float dv = target.y - uvs_[kCornerTopLeft].y;
  for (SpritePoint& uv : uvs_) {
    uv.x += du;
    uv.y += dv;
  }
}

void CSprite::SetAction(int first, int last) {
  if (frames_.size() < 2) return;
  currentFrame_ = firstFrame_ = first;
  lastFrame_ = last;
}

void CSprite::SetColor(uint8_t r, uint8_t g, uint8_t b) {
  red_ = r;
  green_ = g;
  blue_ = b;
}

int CSprite::GetTextureWidth() const { return hasTexture_ ? static_cast<int>(textureWidth_) : 0; }
int CSprite::GetTextureHeight() const { return hasTexture_ ? static_cast<int>(textureHeight_) : 0; }

bool CSprite::CursorInSprite() const {
  const world::CInput& input = world::CInput::GetInstance();
  return PtInSprite(input.x, input.y);
}

bool CSprite::PtInSprite(int x, int y) const {
  if (!shown_) return false;
  const int left = static_cast<int>(corners_[kCornerTopLeft].x * scaleX_);
  const int top = static_cast<int>(corners_[kCornerTopLeft].y * scaleY_);
  const int right = static_cast<int>(corners_[kCornerBottomRight].x * scaleX_);
  const int bottom = static_cast<int>(corners_[kCornerBottomRight].y * scaleY_);
  // Half-open edges give a shared border to one sprite only: of two spanning 0 to 100 and 100 to
  // 200, x = 100 hits just the second.
  return x >= left && x < right && y >= top && y < bottom;
}

void CSprite::Render() const {
  if (!shown_) return;
  gfx::CompatColor4f(red_ / 255.0f, green_ / 255.0f, blue_ / 255.0f, alpha_ / 255.0f);
  // Set in both cases, so texturing left on by an earlier draw does not carry over to a plain quad
  // such as the window veil.
  gfx::CompatSetTexture2D(hasTexture_);
  if (hasTexture_) {
    gfx::CompatBindTexture(textureIndex_);
    gfx::CompatQuadCorners2D quad{};
    for (int i = 0; i < 4; ++i) {
      quad.xy[i][0] = corners_[i].x * scaleX_;
      quad.xy[i][1] = corners_[i].y * scaleY_;
      quad.uv[i][0] = uvs_[i].x;
      quad.uv[i][1] = uvs_[i].y;
    }
    gfx::CompatQuad2D(quad, nullptr);
    return;
  }
  // Without a texture the corners keep the current texture coordinates.
  gfx::CompatBegin(gfx::kCompatTriangleFan);
  // The corner order runs round the outline, so a fan from the top left corner covers the quad
  // with two triangles.
  for (int i = 0; i < 4; ++i) gfx::CompatVertex2f(corners_[i].x * scaleX_, corners_[i].y * scaleY_);
  gfx::CompatEnd();
}

// Corners, texture number and shown state stay as they are, so a sprite still shown is drawn as a
// plain coloured quad until Create runs again.
void CSprite::ReleaseFrames() {
  hasTexture_ = false;
  textureWidth_ = textureHeight_ = 0.0f;
  frames_.clear();
}

}  // namespace qx::scenes
