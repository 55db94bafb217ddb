/*
 * Turns palette-index marks into RGBA pixels and uploads them to textures found in the global
 * bitmap table. The pixel functions only compute; the build functions store the result in the
 * entry's retained pixels first, then touch GL only if the texture exists there. The mark, swatch
 * and flag builders can all write the guild-mark texture, so g_respecifiedTexture records whether
 * its GL storage can be reused for a plain texel update.
 */
#include "world/session/GuildMarkTexture.h"

#include <algorithm>
#include <cmath>

#include "assets/BitmapIdsLoading.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/session/GuildCache.h"

namespace qx::world {

namespace {

// Entries 0 and 1 are both black; only the alpha set in GuildMarkColour tells blank from black.
constexpr uint8_t kMarkPalette[16][3] = {
    {0, 0, 0},     {0, 0, 0},     {128, 128, 128}, {255, 255, 255}, {255, 0, 0},   {255, 128, 0},
    {255, 255, 0}, {128, 255, 0}, {0, 255, 0},     {0, 255, 128},   {0, 255, 255}, {0, 128, 255},
    {0, 0, 255},   {128, 0, 255}, {255, 0, 255},   {255, 0, 128}};
constexpr uint8_t kHalfAlpha = 128;

// The GL texture last given the mark's size and RGBA format.
uint32_t g_respecifiedTexture = 0;

}  // namespace

void GuildMarkColour(int index, bool halfBlackBlank, uint8_t rgba[4]) {
  const int i = index & 15;
  for (int c = 0; c < 3; ++c) rgba[c] = kMarkPalette[i][c];
  rgba[3] = i != 0 ? 255 : (halfBlackBlank ? kHalfAlpha : 0);
}

std::vector<uint8_t> GuildMarkPixels(const uint8_t* mark, bool halfBlackBlank, int width, int height) {
  if (mark == nullptr || width <= 0 || height <= 0) return {};
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Integer scaling picks the source cell: at height 16, y 5 gives row 5 * 8 / 16 = 2. The
    // result stays below 8 because y is below height.
    const int row = y * kGuildMarkSide / height;
    for (int x = 0; x < width; ++x) {
      const int column = x * kGuildMarkSide / width;
      GuildMarkColour(mark[row * kGuildMarkSide + column], halfBlackBlank,
                      &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]);
    }
  }
  return rgba;
}

void BuildGuildMarkTexture(int guildIndex, bool halfBlackBlank) {
  // The bound is the table size, not the count in use, so the scratch record 1999 can be drawn
  // too.
  if (guildIndex < 0 || guildIndex >= kGuildCacheEntries) return;
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_GUILD);
  if (entry == nullptr) return;
  const int width = static_cast<int>(entry->Width);
  const int height = static_cast<int>(entry->Height);
  if (width <= 0 || height <= 0) return;
  entry->RetainedPixels =
      GuildMarkPixels(GuildCacheTable()[static_cast<size_t>(guildIndex)].mark, halfBlackBlank, width, height);
  // The texture takes the mark's size and RGBA once; later marks only replace its texels.
  const bool respecify = entry->Components != 4 || entry->GlTexture != g_respecifiedTexture;
  // Set even when no GL texture exists yet. The handle comparison above still forces a full upload
  // once one is created, because its handle differs from the recorded one.
  entry->Components = 4;
  if (entry->GlTexture == 0) return;
  namespace g = client::graphics;
  // What was batched with the previous mark draws before the texture changes.
  g::CompatFlush();
  gl::BindTexture(GL_TEXTURE_2D, entry->GlTexture);
  if (respecify) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
    g_respecifiedTexture = entry->GlTexture;
  } else {
    // Replaces texels in storage that an earlier glTexImage2D call allocated, which is why the
    // handle is recorded only after such a call.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
  }
  // The binding was changed for the upload, so the cache's last bound texture is replaced by the
  // rebind marker.
  g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
}

std::vector<uint8_t> FlagMarkPixels(const uint8_t* mark, bool transparent, int width, int height) {
  if (mark == nullptr || width <= 0 || height <= 0) return {};
  constexpr int kFlagSide = 32, kFlagCell = kFlagSide / kGuildMarkSide;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  const int halfW = width / 2, halfH = height / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* px = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      // Position relative to the top left corner of the centred 32 x 32 mark. In a 128 wide
      // picture mx is x - 48, so the mark covers x 48 to 79, and x 57 gives mx 9, cell column 2.
      const int mx = x - (halfW - kFlagSide / 2), my = y - (halfH - kFlagSide / 2);
      if (mx >= 0 && mx < kFlagSide && my >= 0 && my < kFlagSide) {
        // The flag is inverted: without transparent, blank cells become black at half alpha.
        GuildMarkColour(mark[(my / kFlagCell) * kGuildMarkSide + mx / kFlagCell], !transparent, px);
      } else if (x >= 3 && x <= width - 4 && y >= 10 && y <= height - 10) {
        // The grey level is the row number itself, cut to its low byte.
        px[0] = px[1] = px[2] = static_cast<uint8_t>(y);
        px[3] = 255;
      } else {
        // The border's colour is summed in single precision as the flag was
        // always painted: the low (red) byte goes to the float's rounding.
        const float level = static_cast<float>(y) / 100.0f;
        // The first term is 0xFF000000, giving alpha 255. Floats of this size are 256 apart, so
        // the last term never survives in the red byte: it rounds away or carries into green. At y
        // 0 it is 50 and is lost, leaving green 50; at y 40 it is 152 and rounds up, turning green
        // 114 into 115. Wider arithmetic or another order of additions would change the colours.
        const float sum = 4278190080.0f + 256.0f * std::trunc(level * 160.0f + 50.0f) + (level * 255.0f + 50.0f);
        const uint32_t packed = static_cast<uint32_t>(static_cast<int64_t>(sum));
        // The lowest byte is red and the highest alpha, matching the RGBA layout of the other
        // pixels.
        for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>(packed >> (8 * c));
      }
    }
  }
  return rgba;
}

void BuildFlagMarkTexture(int32_t textureIndex, const uint8_t* mark, bool transparent) {
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(textureIndex);
  if (entry == nullptr || mark == nullptr) return;
  const int width = static_cast<int>(entry->Width), height = static_cast<int>(entry->Height);
  if (width <= 0 || height <= 0) return;
  entry->RetainedPixels = FlagMarkPixels(mark, transparent, width, height);
  if (entry->GlTexture == 0) return;
  namespace g = client::graphics;
  g::CompatFlush();
  gl::BindTexture(GL_TEXTURE_2D, entry->GlTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
  g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
  // The guild-mark texture now has RGB storage. Forgetting the handle makes the next
  // BuildGuildMarkTexture allocate RGBA again; a plain texel update would lose the alpha of blank
  // cells.
  if (textureIndex == assets::BITMAP_GUILD) g_respecifiedTexture = 0;
}

std::vector<uint8_t> GuildMarkSwatchPixels(int colourIndex) {
  constexpr int kCells = kGuildMarkSide * kGuildMarkSide;
  std::vector<uint8_t> rgba(static_cast<size_t>(kCells) * 4);
  for (int i = 0; i < kCells; ++i) {
    uint8_t* px = &rgba[static_cast<size_t>(i) * 4];
    if ((colourIndex & 15) != 0) {
      GuildMarkColour(colourIndex, false, px);
      continue;
    }
    // Multiples of 9 (0, 9, ... 63) form one diagonal and multiples of 7 (7, 14, ... 56) the
    // other. Cells 0 and 63 are multiples of 9, so they are grey through the first test.
    const bool cross = i % (kGuildMarkSide + 1) == 0 || (i % (kGuildMarkSide - 1) == 0 && i != 0 && i != kCells - 1);
    px[0] = px[1] = px[2] = cross ? 128 : 0;
    px[3] = 255;
  }
  return rgba;
}

void BuildGuildMarkSwatchTexture(int colourIndex) {
  assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(assets::BITMAP_GUILD);
  if (entry == nullptr) return;
  const int width = static_cast<int>(entry->Width), height = static_cast<int>(entry->Height);
  if (width != kGuildMarkSide || height != kGuildMarkSide) {
    // The swatch is laid out for the 8 x 8 mark texture; other sizes take it cell by cell.
    const std::vector<uint8_t> cells = GuildMarkSwatchPixels(colourIndex);
    // Clamping keeps a negative size from becoming a huge unsigned one; the buffer is then empty
    // and the loops below do not run.
    entry->RetainedPixels.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // At 16 x 16, x 5 and y 9 map to column 2 and row 4, cell 34, whose bytes start at 136.
        const size_t from = (static_cast<size_t>(y * kGuildMarkSide / height) * kGuildMarkSide +
                             static_cast<size_t>(x * kGuildMarkSide / width)) * 4;
        std::copy_n(&cells[from], 4, &entry->RetainedPixels[(static_cast<size_t>(y) * width + x) * 4]);
      }
  } else {
    entry->RetainedPixels = GuildMarkSwatchPixels(colourIndex);
  }
  if (entry->GlTexture == 0 || width <= 0 || height <= 0) return;
  namespace g = client::graphics;
  g::CompatFlush();
  gl::BindTexture(GL_TEXTURE_2D, entry->GlTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
  entry->Components = 4;
  // With this handle and four components recorded, the next mark can be written into the same
  // storage without allocating it again.
  g_respecifiedTexture = entry->GlTexture;
  g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
}

bool IsGuildMarkRegistered(int guildIndex) {
  // The count is tested first because table keys start at 0, not -1, until the first Clear; the
  // key test alone would accept entries never added.
  if (guildIndex < 0 || guildIndex >= CGuildCache::Instance().Count()) return false;
  return GuildCacheTable()[static_cast<size_t>(guildIndex)].key != -1;
}

}  // namespace qx::world
