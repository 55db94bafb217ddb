// The player body model with its part models, and the player skins and
// part textures.
#pragma once

namespace qx::world {

inline constexpr int kPlayerHeadBone = 20;
// A body model with meshes ends the client with this code.
inline constexpr int kPlayerModelErrorExitCode = 1;

// The class part model of kind (0 helm .. 4 boots), step 1..4 and class 1..15.
int ClassPartModel(int kind, int step, int classNumber);
// Whether the class (1..15) has step-2 part models.
bool ClassHasSecondStepParts(int classNumber);

// Opens the body model, the class and equipment parts, the shadow and the GM
// model, and tunes the body model's bones and actions.
void LoadPlayerModels();
// The skin, hair, robe and item images and the textures of every part model.
void LoadPlayerTextures();

}  // namespace qx::world
