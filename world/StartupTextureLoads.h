// The texture and sound loads of the start-up set: the two texture batches,
// the interface sounds, the in-game window textures and the game sound
// table, each run from its rows.
#pragma once

#include <span>
#include <string>

#include "world/StartupLoadTables.h"

namespace qx::world {

// The HUD look byte of the client feature record.
inline constexpr size_t kHudLookFeatureOffset = 240;
// The last window texture of the first batch; the duel sounds follow it.
inline constexpr int kLastStartupWindowTexture = 31253;
// The first batch asks the Christmas event for its snow after this one.
inline constexpr int kChristmasSnowAfterTexture = 32400;

// LoadBitmap of "Data\" + name, where a leading folder whose name begins with
// "Object" is first replaced by the map folder rule (Data\Maps\ when that
// folder exists).
bool LoadWorldTexture(const std::string& name, int index, int filter, int wrap, bool report);
// One row; a language-folder row has its %s replaced by the language code.
void LoadTextureRow(const TextureLoadRow& row, const std::string& languageCode);
void LoadTextureRows(std::span<const TextureLoadRow> rows, const std::string& languageCode);
// Registers the rows in order; a marker row runs its event module's sounds.
void LoadSoundRows(std::span<const SoundLoadRow> rows);

// The first batch with the duel sounds and the Christmas snow among it.
void LoadStartupTextureBatch1();
void LoadStartupTextureBatch2(const std::string& languageCode);
// The interface sounds 4 to 93 (the duel sounds come with the first batch).
void LoadInterfaceSounds();

// The classic window textures; the look images come from the folder
// "Interface\HUD\Look-1\" for look 1 and "...\Look-2\" for look 2, and
// are skipped for any other value.
void LoadGameWindowTextures(int hudLook);
// The same with the HUD look of the client custom data.
void LoadGameWindowTextures();

void LoadGameSounds();

}  // namespace qx::world
