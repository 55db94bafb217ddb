/*
 * Holds the two event scripts as statics built on first use, and steps or resets them together.
 */
#include "world/maps/EventDirections.h"

#include "world/maps/DirectionServices.h"

namespace qx::world {

CReravorDirection& GetReravorDirection() {
  static CReravorDirection direction;
  return direction;
}

CMVP1STDirection& GetMvpDirection() {
  static CMVP1STDirection direction;
  return direction;
}

void UpdateEventDirections() {
  GetMvpDirection().Update();
  GetReravorDirection().Update();
}

void ResetCinematicDirection() {
  DirectionServices().Reset();
  GetMvpDirection().Init();
  GetReravorDirection().Clear();
}

void ResetDirectionOnLeavingGame() {
  ResetCinematicDirection();
  // CDirection's reset keeps its actor list, so the actors need this separate call.
  DirectionServices().DeleteActors();
}

}  // namespace qx::world
