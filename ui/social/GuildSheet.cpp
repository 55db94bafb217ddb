/*
 * Loads the guild window's sheet on demand and draws its regions. The try flag and the texture's
 * own state together decide whether a load is started.
 */
#include "ui/social/GuildSheet.h"

#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "platform/ClientLogWrite.h"
#include "ui/hud/MainFrameWindow.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::social {

namespace {

bool g_guildSheetTried = false;

}  // namespace

bool GuildSheetLoaded() {
  // Asks the texture store on every call, so a sheet deleted elsewhere counts as gone; an entry of
  // width 0 counts as not loaded.
  const assets::BitmapEntry* entry = assets::CGlobalBitmap::GetInstance().FindTexture(kGuildSheetTexture);
  return entry != nullptr && entry->ImageWidth > 0;
}

bool UseGuildSheet() {
  if (hud::CurrentHudLook() != kGuildSheetHudLook) return false;
  if (!g_guildSheetTried && !GuildSheetLoaded()) {
    // Set before the load, so a missing picture is not looked for again on every draw until
    // ResetGuildSheet clears the flag.
    g_guildSheetTried = true;
    if (!assets::LoadBitmap(kGuildSheetPicture, kGuildSheetTexture, kKitFilterLinear, kKitWrapClampToEdge, false))
      ClientLogWrite("[GUILD] %s missing: the guild window keeps its classic pictures\r\n", kGuildSheetPicture);
  }
  return GuildSheetLoaded();
}

void ResetGuildSheet() {
  if (GuildSheetLoaded()) assets::DeleteBitmap(kGuildSheetTexture, true);
  g_guildSheetTried = false;
}

void RenderGuildSheet(const GuildSheetRegion& r, float x, float y, float w, float h) {
  RenderImageScaled(kGuildSheetTexture, x, y, w, h, r.u, r.v, r.width, r.height);
}

}  // namespace qx::ui::social
