// What the long moves and the flee walk ask of the hero control: start the
// hero's walk along its path record and set the walk target cell. The hero
// control registers the implementation; tests register fakes.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

class IHeroWalkServices {
 public:
  virtual ~IHeroWalkServices() = default;
  // Sends the walk request with the character's path record and sets the
  // walking flag (Movement); the plain object sets the flag only.
  virtual void StartHeroWalk(CHARACTER& character, OBJECT& object);
  // The cell the hero control walks the hero to.
  virtual void SetWalkTargetCell(CHARACTER& character, int x, int y);
};

IHeroWalkServices& HeroWalkServices();
bool HeroWalkServicesRegistered();
void SetHeroWalkServices(IHeroWalkServices* services);

}  // namespace qx::world
