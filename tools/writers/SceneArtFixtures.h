// The login and character scenes' art as small generated files: every
// texture the login tables and the character scene load (each look and
// information image), the logo and card models Logo01..Logo05.bmd, the
// fifteen face models NewFace01..NewFace15.bmd and the login ship
// Object1/ship01.bmd, with their mesh textures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

// The texture files (relative to Data, '\' separated) the two scenes load.
const std::vector<std::string>& SceneArtTextureNames();
void WriteSceneArtFiles(const std::filesystem::path& root);

}  // namespace qx::test
