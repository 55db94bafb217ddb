// The auto-hunt helper engine that plays for the hero when switched on.
#pragma once

#include "world/CharacterPool.h"

namespace qx::game {

class CAIController {
 public:
  explicit CAIController(qx::world::CHARACTER* hero) : hero_(hero) {}
  // The one engine, built on the first call for the hero's character.
  static CAIController& GetInstance(qx::world::CHARACTER* hero);
  qx::world::CHARACTER* HeroCharacter() const { return hero_; }
  // Binds the engine to the hero's character again (after the viewport of players changed).
  void BindHero(qx::world::CHARACTER* hero) { hero_ = hero; }

 private:
  qx::world::CHARACTER* hero_;
};

}  // namespace qx::game
