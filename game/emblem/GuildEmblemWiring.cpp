/*
 * Fills two tables of callbacks, one for the server's emblem answers and one for the windows, and
 * hands each over in a single call, so a new handler has to be assigned before its Set call.
 */
#include "game/emblem/GuildEmblemWiring.h"

#include "game/emblem/GuildEmblemCache.h"
#include "game/emblem/GuildEmblemUpload.h"
#include "answers/GuildEmblemAnswerRoutes.h"
#include "ui/kit/GuildEmblemHooks.h"

namespace qx::game {

void RegisterGuildEmblems() {
  network::GuildEmblemAnswerHandlers answers;
  answers.uploadResult = ReceiveGuildEmblemUploadResult;
  answers.part = ReceiveGuildEmblemPart;
  answers.info = ReceiveGuildEmblemInfo;
  answers.clearCache = ClearGuildEmblemCache;
  network::SetGuildEmblemAnswerHandlers(answers);
  ui::GuildEmblemHooks hooks;
  hooks.textureOfIndex = GuildEmblemTextureOfIndex;
  hooks.chooseAndUpload = ChooseAndUploadGuildEmblem;
  ui::SetGuildEmblemHooks(hooks);
}

}  // namespace qx::game
