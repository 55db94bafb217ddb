// The character scene's art, the login scene's art for the configured look,
// and the releases of scene and world assets when a scene or the world is
// left: fixed number ranges of textures, models and sounds.
#pragma once

namespace qx::world {

inline constexpr int kFaceSlots = 15;

// Backgrounds of the character-scene look, buttons, frames, the information
// image, the card model and the enabled face models (with their play speeds).
void LoadCharacterSceneArt();
// The login art of the login look (byte 269 of the client feature block); always true.
bool LoadLoginSceneAssets();
// The login look: 1 a small stage, 2 to 4 the login worlds, any other the default world.
int LoginSceneLook();

// The scene textures, the world resources, the face models of every enabled
// face slot (0 to 14) and every character.
void ReleaseCharacterSceneArt();
// The world resources, the loaded NPC and monster models and their sounds
// (ReleaseWorldAssetsB, then A), the dropped items and every character.
void ReleaseWorldAssets();
// The login scene's art (ReleaseSceneArt).
void ReleaseLoginSceneArt();

}  // namespace qx::world
