/*
 * Builds quads around a centre already moved into camera space, where plain x and y offsets give a
 * shape that faces the viewer. RenderSpriteBillboard offers its quad to a bound instance batch and
 * otherwise draws it at once, while RenderCameraQuad draws directly. RenderDamageNumber picks one
 * hit glyph or splits the value into digits, and draws them through RenderCameraQuad.
 * RenderDiagonalQuad stands apart: its corners go through the given matrix and not through
 * CameraMatrix. Vertices leave here transformed, so the modelview must not move them again.
 */
#include "renderer/CameraFacingQuads.h"

#include <cmath>
#include <string>

#include "app/Math3D.h"
#include "assets/BitmapIdsGraphics.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/IGLCompatibility.h"
#include "graphics/InstanceBatchBinding.h"
#include "graphics/RendererCamera.h"
#include "graphics/SpriteInstancing.h"

namespace qx::client::graphics {

namespace {

// One hit glyph of the negative damage values −2..−11.
struct HitGlyph {
  int32_t texture;
  float widthFactor;
  float heightFactor;
  float defaultU;
  float defaultV;
  bool fitsImage;  // extents may follow the image inside its padded texture
};

// Indexed by -value - 2, so the order matters: -2 is entry 0 and -11 is entry 9. Adding an entry
// also means moving the lower bound in RenderDamageNumber.
constexpr HitGlyph kHitGlyphs[] = {
    {assets::BITMAP_FONT_HIT, 1.5f, 1.2f, 0.625f, 0.75f, true},  // −2
    {assets::BITMAP_DAMAGE_MISS + 1, 3.2f, 1.2f, 0.640625f, 0.75f, true},  // −3
    {assets::BITMAP_DAMAGE_MISS + 2, 2.9f, 1.2f, 0.59375f, 0.75f, true},  // −4
    {assets::BITMAP_DAMAGE_PARRY, 3.0f, 1.4f, 0.546875f, 0.875f, true},  // −5
    {assets::BITMAP_DAMAGE_PARRY + 1, 3.5f, 1.2f, 0.734375f, 0.75f, true},  // −6
    {assets::BITMAP_DAMAGE_TOXIC + 3, 4.8f, 1.2f, 1.0f, 1.0f, false},  // −7
    {assets::BITMAP_DAMAGE_TOXIC + 2, 4.8f, 1.2f, 1.0f, 1.0f, false},  // −8
    {assets::BITMAP_DAMAGE_TOXIC + 1, 4.8f, 1.2f, 1.0f, 1.0f, false},  // −9
    {assets::BITMAP_DAMAGE_TOXIC, 4.8f, 1.2f, 1.0f, 1.0f, false},  // −10
    {assets::BITMAP_DAMAGE_PARRY + 2, 4.8f, 1.2f, 1.0f, 1.0f, false},  // −11
};

const assets::BitmapEntry& Record(int32_t texture) { return *assets::CGlobalBitmap::GetInstance().GetTexture(texture); }

void Glyph(int32_t texture, const float position[3], float width, float height, const float texCoords[4][2],
           const float color[3], float alpha) {
  const float colors[4][3] = {{color[0], color[1], color[2]},
                              {color[0], color[1], color[2]},
                              {color[0], color[1], color[2]},
                              {color[0], color[1], color[2]}};
  RenderCameraQuad(texture, position, width, height, texCoords, colors, alpha, 0.0f);
}

// The decimal digits of a non-negative value with a comma before every
// group of three counted from the right.
std::string GroupedDigits(int value) {
  // For 1234567 commas fall before index 1 (6 digits left) and index 4 (3 left), giving 1,234,567.
  // The i > 0 test keeps 123 from starting with a comma.
  const std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

void RenderSpriteBillboard(int32_t texture, const float position[3], float width, float height,
                           const float color[3], float angle, float u, float v, float uw, float vh) {
  CompatSetTexture(texture);
  const bool rgbOnly = Record(texture).Components == 3;
  float rgba[4] = {color[0], color[1], color[2], color[0]};
  if (rgbOnly || texture == BITMAP_FONT_HIT || texture == assets::BITMAP_BLOOD + 1) rgba[3] = 1.0f;

  float c[3] = {};
  TransformPoint(position, CameraMatrix, c);
  // The batch takes half sizes, the unrotated angle and two opposite texture corners. When it
  // refuses the sprite, the same quad is drawn below.
  if (IsSpriteInstanceBatchBound() &&
      AppendSpriteInstance(c, width * 0.5f, height * 0.5f, angle, rgba, u, v, u + uw, v + vh)) {
    return;
  }

  float corners[4][2] = {{-width * 0.5f, -height * 0.5f},
                         {width * 0.5f, -height * 0.5f},
                         {width * 0.5f, height * 0.5f},
                         {-width * 0.5f, height * 0.5f}};
  // The offsets are turned before the centre is added, so the quad spins about its own middle: at
  // 90 degrees (1, 0) becomes (0, 1).
  if (angle != 0.0f) {
    const float a = angle * kDegreesToRadians;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    for (auto& corner : corners) {
      const float x = corner[0];
      const float y = corner[1];
      corner[0] = x * cs - y * sn;
      corner[1] = x * sn + y * cs;
    }
  }
  const float uvs[4][2] = {{u, v + vh}, {u + uw, v + vh}, {u + uw, v}, {u, v}};
  CompatBegin(kCompatQuads);
  // Three components are sent here, so for an RGB texture the 1 in rgba[3] reaches the instance
  // batch but not this path.
  if (rgbOnly) {
    CompatColor3fv(rgba);
  } else {
    CompatColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
  }
  for (int i = 0; i < 4; ++i) {
    CompatTexCoord2f(uvs[i][0], uvs[i][1]);
    const float vertex[3] = {c[0] + corners[i][0], c[1] + corners[i][1], c[2]};
    CompatVertex3fv(vertex);
  }
  CompatEnd();
}

void RenderCameraQuad(int32_t texture, const float position[3], float width, float height,
                      const float texCoords[4][2], const float colors[4][3], float alpha, float slant) {
  CompatSetTexture(texture);
  float c[3] = {};
  TransformPoint(position, CameraMatrix, c);
  const float hw = width * 0.5f;
  const float hh = height * 0.5f;
  // The bottom edge moves left by the slant and the top edge right. With width 2 and slant 0.5
  // they run from -1.5 to 0.5 and from -0.5 to 1.5 around the centre, so the width stays 2.
  const float corners[4][2] = {{c[0] - hw - slant, c[1] - hh},
                               {c[0] + hw - slant, c[1] - hh},
                               {c[0] + hw + slant, c[1] + hh},
                               {c[0] - hw + slant, c[1] + hh}};
  CompatBegin(kCompatQuads);
  for (int i = 0; i < 4; ++i) {
    CompatColor4f(colors[i][0], colors[i][1], colors[i][2], alpha);
    CompatTexCoord2f(texCoords[i][0], texCoords[i][1]);
    const float vertex[3] = {corners[i][0], corners[i][1], c[2]};
    CompatVertex3fv(vertex);
  }
  CompatEnd();
}

void RenderDiagonalQuad(float a, float b, const Matrix34 matrix) {
  // x and y change together, so the lower edge is longer than 2a: for a = 1 it runs from (-1, -1)
  // to (1, 1), about 2.83.
  const float local[4][3] = {{-a, -a, -b}, {a, a, -b}, {a, a, b}, {-a, -a, b}};
  const float uvs[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  CompatBegin(kCompatQuads);
  for (int i = 0; i < 4; ++i) {
    float world[3] = {};
    TransformPoint(local[i], matrix, world);
    CompatTexCoord2f(uvs[i][0], uvs[i][1]);
    CompatVertex3fv(world);
  }
  CompatEnd();
}

void RenderDamageNumber(const float position[3], int value, const float color[3], float alpha, float scale) {
  float p[3] = {position[0], position[1], position[2]};
  if (value == -1) {
    const float uvs[4][2] = {{0.0f, 1.0f}, {0.25f, 1.0f}, {0.25f, 0.5f}, {0.0f, 0.5f}};
    Glyph(BITMAP_FONT_DAMAGE, p, 3.0f * scale, 1.2f * scale, uvs, color, alpha);
    return;
  }
  if (value < -1) {
    if (value < -11) return;
    const HitGlyph& glyph = kHitGlyphs[-value - 2];
    float ue = glyph.defaultU;
    float ve = glyph.defaultV;
    if (glyph.fitsImage) {
      const assets::BitmapEntry& record = Record(glyph.texture);
      // A texture can be larger than the image it holds, and the glyph must stop at the image's
      // edge: 160 texels in a texture 256 wide give 0.625. Narrower images than 128, or a record
      // without a size, keep the table's extents.
      if (record.ImageWidth >= 128 && record.Width > 0.0f && record.Height > 0.0f) {
        ue = static_cast<float>(record.ImageWidth) / record.Width;
        ve = static_cast<float>(record.ImageHeight) / record.Height;
      }
    }
    const float uvs[4][2] = {{0.0f, ve}, {ue, ve}, {ue, 0.0f}, {0.0f, 0.0f}};
    Glyph(glyph.texture, p, glyph.widthFactor * scale, glyph.heightFactor * scale, uvs, color, alpha);
    return;
  }

  const std::string text = GroupedDigits(value);
  int digits = 0;
  int commas = 0;
  for (const char ch : text) (ch == ',' ? commas : digits) += 1;
  // Length of the text in digits. A comma counts 0.44 because it advances 0.22 gw where a digit
  // advances 0.5 gw. 1,234 has four digits and one comma: n is 4.44 and the advances add up to
  // 2.22 gw.
  const float n = static_cast<float>(digits) + 0.44f * static_cast<float>(commas);
  const float gh = 1.2765957f * scale;
  const float gw = 0.72727275f * gh;
  // The 0.125 terms move the start back by a quarter of the text's total advance on both axes; the
  // further 5 per digit on x does not depend on scale.
  p[0] -= 5.0f * n + 0.125f * gw * n;
  p[1] -= 0.125f * gw * n;
  for (const char ch : text) {
    const float k = ch == ',' ? 10.0f : static_cast<float>(ch - '0');
    // The upper half of the texture has eleven columns, the digits and then the comma in column
    // 10. A 7 starts at 7/11, about 0.636, and 0.0909 is one column.
    const float u0 = k / 11.0f;
    const float uvs[4][2] = {{u0, 0.5f}, {u0 + 0.09090909f, 0.5f}, {u0 + 0.09090909f, 0.0f}, {u0, 0.0f}};
    Glyph(BITMAP_FONT_DAMAGE, p, gw, gh, uvs, color, alpha);
    const float advance = (ch == ',' ? 0.22f : 0.5f) * gw;
    // p is still a world position, so equal steps in x and y lay the text along the world's
    // diagonal while each glyph faces the camera.
    p[0] += advance;
    p[1] += advance;
  }
}

}  // namespace qx::client::graphics
