// A textured quad of the login-flow window kit, placed in window pixels
// (y down), with a frame table, anchors and a per-axis scale.
#pragma once

#include <cstdint>
#include <vector>

namespace qx::scenes {

// A picture as windows keep it in their constant tables: the texture number
// (negative for none), the one frame's pixel position inside the texture (both
// 0: no frame table) and the size in pixels.
struct SpriteInfo {
  int32_t textureIndex = -1;
  int32_t frameX = 0;
  int32_t frameY = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct SpritePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// A frame's pixel position inside the texture.
struct SpriteFrame {
  int x = 0;
  int y = 0;
};

inline constexpr int kSpriteAnchorBottom = 1;
inline constexpr int kSpriteAnchorRight = 2;
inline constexpr int kSpriteMoveX = 1;
inline constexpr int kSpriteMoveY = 2;

// Corner order of the quad: top left, bottom left, bottom right, top right.
enum SpriteCorner { kCornerTopLeft = 0, kCornerBottomLeft = 1, kCornerBottomRight = 2, kCornerTopRight = 3 };

class CSprite {
 public:
  CSprite() = default;
  virtual ~CSprite() = default;
  CSprite(const CSprite&) = delete;
  CSprite& operator=(const CSprite&) = delete;

  // Builds the quad of the size over the texture (negative: untextured); a
  // texture number that is not loaded logs a "[Sprite]" line and gives an
  // untextured quad. frames holds frameCount pixel positions, or is null.
  void Create(int width, int height, int textureIndex, int frameCount = 0, const SpriteFrame* frames = nullptr,
              int offsetX = 0, int offsetY = 0, bool tile = false, int anchorFlags = 0, float scaleX = 1.0f,
              float scaleY = 1.0f);
  // Create with the info's size and texture and, unless both frame
  // coordinates are 0, a one-entry frame table.
  void CreateFromInfo(const SpriteInfo& info, int offsetX = 0, int offsetY = 0, bool tile = false,
                      int anchorFlags = 0, float scaleX = 1.0f, float scaleY = 1.0f);

  // flags: kSpriteMoveX, kSpriteMoveY; the size stays.
  void SetPosition(int x, int y, int flags = kSpriteMoveX | kSpriteMoveY);
  // flags: bit 0 the width, bit 1 the height.
  void SetSize(int width, int height, int flags = 3);
  void SetFrame(int frame);
  // Current and first frame become first, the last frame last; needs two frames.
  void SetAction(int first, int last);
  void SetAlpha(uint8_t alpha) { alpha_ = alpha; }
  uint8_t GetAlpha() const { return alpha_; }
  void SetColor(uint8_t r, uint8_t g, uint8_t b);
  void Show(bool show) { shown_ = show; }
  bool IsShown() const { return shown_; }
  int GetAnchorFlags() const { return anchorFlags_; }
  // The texture's size in pixels, 0 without a texture.
  int GetTextureWidth() const;
  int GetTextureHeight() const;

  // PtInSprite at the CInput cursor.
  bool CursorInSprite() const;
  // False when hidden; right and bottom edges excluded, corners scaled and truncated.
  bool PtInSprite(int x, int y) const;
  void Render() const;
  // Forgets the texture and the frame table.
  void ReleaseFrames();

  // ---- Read by windows and tests ----
  float Left() const { return corners_[kCornerTopLeft].x; }
  float Top() const { return corners_[kCornerTopLeft].y; }
  float Right() const { return corners_[kCornerBottomRight].x; }
  float Bottom() const { return corners_[kCornerBottomRight].y; }
  float Width() const { return Right() - Left(); }
  float Height() const { return Bottom() - Top(); }
  float BaseWidth() const { return baseWidth_; }
  float BaseHeight() const { return baseHeight_; }
  int TextureIndex() const { return textureIndex_; }
  const SpritePoint& Corner(int i) const { return corners_[i]; }
  const SpritePoint& TexCoord(int i) const { return uvs_[i]; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const { return currentFrame_; }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }

 private:
  // The texture's stored size is kept with the number, so a texture unloaded
  // later leaves no dangling record behind.
  bool hasTexture_ = false;
  float textureWidth_ = 0.0f;
  float textureHeight_ = 0.0f;
  int32_t textureIndex_ = -1;
  float baseWidth_ = 0.0f;
  float baseHeight_ = 0.0f;
  SpritePoint corners_[4];
  SpritePoint uvs_[4];
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  uint8_t alpha_ = 255;
  uint8_t red_ = 255;
  uint8_t green_ = 255;
  uint8_t blue_ = 255;
  int32_t currentFrame_ = -1;
  int32_t firstFrame_ = -1;
  int32_t lastFrame_ = -1;
  std::vector<SpritePoint> frames_;
  bool tile_ = false;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  int32_t anchorFlags_ = 0;
  bool shown_ = false;
};

}  // namespace qx::scenes
