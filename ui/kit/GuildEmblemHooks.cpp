/*
 * Keeps one set of emblem callbacks, replaced as a whole, and routes the windows' calls through
 * it.
 */
#include "ui/kit/GuildEmblemHooks.h"

#include "ui/kit/KitDrawLayer.h"

namespace qx::ui {

namespace {

GuildEmblemHooks g_emblemHooks;

}  // namespace

void SetGuildEmblemHooks(const GuildEmblemHooks& hooks) { g_emblemHooks = hooks; }

bool RenderGuildEmblem(int guildIndex, float x, float y, float width, float height, bool scaleSize,
                       bool scalePosition) {
  uint32_t texture = 0;
  // A null hook, a false answer and texture 0 all end here, before any drawing state changes. Zero
  // must not pass: negated it stays 0 and would not mark a raw texture.
  if (g_emblemHooks.textureOfIndex == nullptr || !g_emblemHooks.textureOfIndex(guildIndex, texture) || texture == 0)
    return false;
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  // A negative texture number names the raw GL texture.
  draw.Bitmap(-static_cast<int32_t>(texture), x, y, width, height, 0, 0, 1, 1, scaleSize, scalePosition, 0.0f);
  return true;
}

bool ChooseAndUploadGuildEmblem() { return g_emblemHooks.chooseAndUpload != nullptr && g_emblemHooks.chooseAndUpload(); }

}  // namespace qx::ui
