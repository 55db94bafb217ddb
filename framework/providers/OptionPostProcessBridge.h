// Gives the options window (a floor below) the post-processing settings:
// its switches read from and saved into the settings service.
#pragma once

namespace qx::framework {

// Fills the options window's post-processing hooks.
void RegisterOptionPostProcessBridge();

}  // namespace qx::framework
