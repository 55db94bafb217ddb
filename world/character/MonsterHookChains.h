// The ordered chains through which the map modules take over their own
// monster models: trail, visual, attack-effect and drawn-visual hooks. The
// chains start empty; the current map (MapProcess) is asked after them by
// the callers.
#pragma once

#include <functional>
#include <vector>

namespace qx::assets {
struct BMD;
}

namespace qx::world {

class CHARACTER;
class OBJECT;

// A map module's hook over one character; true when it handled it.
using MonsterHook = std::function<bool(CHARACTER&, OBJECT&, assets::BMD&)>;

// The map modules register their hooks here in the order they are asked; a
// chain stops at the first hook that reports the character handled (the
// trail chain asks every hook). render holds the drawn visuals of the models
// without effects of their own, asked while the character is drawn.
struct MonsterHookChains {
  std::vector<MonsterHook> trail;
  std::vector<MonsterHook> visual;
  std::vector<MonsterHook> attackEffect;
  std::vector<MonsterHook> render;
};
MonsterHookChains& GetMonsterHookChains();

// Asks the hooks in order; true at the first that handled the character.
bool RunMonsterHooks(const std::vector<MonsterHook>& chain, CHARACTER& character, OBJECT& object,
                     assets::BMD& model);

}  // namespace qx::world
