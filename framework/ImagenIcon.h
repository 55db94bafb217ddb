// The framework's image: a texture index with a source rectangle, an offset
// and a drawing mode (UI units or window pixels). A control in a tree, and a
// plain value windows copy and draw where they like.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Control.h"

namespace qx::framework {

// GL filter and wrap values of the framework's own picture loads.
inline constexpr int kImageFilterLinear = 9729;
inline constexpr int kImageWrapClampToEdge = 33071;

class SFImagenIcon : public SFControl {
 public:
  SFImagenIcon() = default;
  explicit SFImagenIcon(int32_t texture);
  explicit SFImagenIcon(const std::string& path);

  // Loads "Data\" + path under a shared index (30000 when it fails, with
  // the loader's message); a loaded index takes the whole texture as source.
  void LoadTexture(const std::string& path, int filter = kImageFilterLinear, int wrap = kImageWrapClampToEdge);
  // An index other than -1 takes the whole texture as source.
  void SetTexture(int32_t texture);
  int32_t GetTexture() const { return texture_; }
  // The texture's pixel size; 0 for index -1 or a texture not in the table.
  float GetTextureWidth() const;
  float GetTextureHeight() const;
  void SetSource(float u, float v, float width, float height);
  void GetSource(float& u, float& v, float& width, float& height) const;
  void SetOffset(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
  }
  float GetOffsetX() const { return offsetX_; }
  float GetOffsetY() const { return offsetY_; }
  void Set(float offsetX, float offsetY, float u, float v, float width, float height);
  void SetScalable(bool scalable) { scalable_ = scalable; }
  bool IsScalable() const { return scalable_; }

  // Draws the part of the image a fill of (scaleX, scaleY) shows: scales
  // below 1 crop from the right and the bottom instead of squeezing.
  void DrawAt(float x, float y, float scaleX, float scaleY, float alpha) const;

  void Render() override;
  // An image never takes input.
  bool Update() override { return false; }

 private:
  int32_t texture_ = -1;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  bool scalable_ = true;
  float source_[4] = {0, 0, 0, 0};
};

}  // namespace qx::framework
