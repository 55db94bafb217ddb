// The sample game folder's graphics settings (graficos.lua, Ctrl+O: the
// post-processing switches and the gamma, each previewed at once, then
// "Salvar" or "Cancelar") and its daily list (diarias.lua, Ctrl+D: the day's
// missions as a script's own data system, a row chosen, "Resgatar" taking a
// finished one's reward).
#pragma once

namespace qx::test {

const char* SampleGraphicsSettingsScriptText();
const char* SampleDailyListScriptText();

}  // namespace qx::test
