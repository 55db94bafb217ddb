#include "world/session/GuildMarkTexture.h"

#include "assets/BitmapIds.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "world/session/GuildCache.h"

namespace qx::world {

namespace {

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
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, entry->RetainedPixels.data());
  }
  g::GetGLStateCache().lastBoundTexture = g::kTextureRebindMarker;
}

bool IsGuildMarkRegistered(int guildIndex) {
  if (guildIndex < 0 || guildIndex >= CGuildCache::Instance().Count()) return false;
  return GuildCacheTable()[static_cast<size_t>(guildIndex)].key != -1;
}

}  // namespace qx::world
