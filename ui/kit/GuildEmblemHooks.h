// The custom guild emblems as the windows reach them: drawing a guild's
// emblem and starting the master's upload. The emblem code registers both;
// unset, no emblem draws and no upload starts.
#pragma once

#include <cstdint>

namespace qx::ui {

struct GuildEmblemHooks {
  // The emblem texture (GL name) of a guild mark index; false while the
  // guild has none (asking the server as needed).
  bool (*textureOfIndex)(int guildIndex, uint32_t& texture) = nullptr;
  // Starts the hero's emblem upload (checks, then the file choice); true
  // when an upload was prepared.
  bool (*chooseAndUpload)() = nullptr;
};

void SetGuildEmblemHooks(const GuildEmblemHooks& hooks);

// Draws the emblem of a guild mark index in white over the whole texture;
// false, nothing drawn, when the guild has none yet (callers then draw the
// classic mark).
bool RenderGuildEmblem(int guildIndex, float x, float y, float width, float height, bool scaleSize = true,
                       bool scalePosition = true);
bool ChooseAndUploadGuildEmblem();

}  // namespace qx::ui
