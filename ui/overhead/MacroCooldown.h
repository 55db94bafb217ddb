// The macro cooldown under the play area: "Tempo Macro" and a green bar that
// empties while the chat macro waits to be sent again.
#pragma once

#include <functional>

namespace qx::ui::overhead {

inline constexpr int kMacroCooldownFull = 100;

// The cooldown counter (frames left, 0 when none); the boot registers the
// chat commands' counter, and without it no bar shows.
void SetMacroCooldownSource(std::function<int()> source);

void DrawMacroCooldown();

}  // namespace qx::ui::overhead
