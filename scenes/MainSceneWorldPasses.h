// The world passes of the main scene's render step: the objects of the
// visible blocks, the characters, the dropped items and the after pass, run
// for the render passes that name them.
#pragma once

#include "scenes/MainScene.h"

namespace qx::scenes {

// Runs the world drawing of pass when it is one of the object passes; true
// (nothing else reports a failure).
bool RunMainSceneWorldPass(MainRenderPass pass);

}  // namespace qx::scenes
