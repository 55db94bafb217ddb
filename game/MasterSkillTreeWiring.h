// Connects the hero's master skill tree with the floors around it: the tree
// reads the master level and the equipment rule of the hero's skills; the
// class rules, the mana cost, the arrow volleys and the socket items read the
// tree's learned values and the master level.
#pragma once

namespace qx::game {

void RegisterMasterSkillTree();

}  // namespace qx::game
