// Small motion and effect steps several character parts share: thrown and
// falling bodies, monster dust, the level of a level grade and the two event
// map modules monster set-up asks.
#pragma once

namespace qx::world {

class CHARACTER;
class OBJECT;

// One frame of a body thrown along FlightAngle from StartPosition.
void UpdateEventDeathFlight(CHARACTER& character, OBJECT& object);
// One step of a falling character (pitch not below -90, Gravity at most 150).
void FallStep(CHARACTER& character, OBJECT& object);
// Twenty dust particles on frame 8 of the die action.
void MonsterDeathDust(OBJECT& object);
// One dust particle while walking.
void MonsterWalkDust(OBJECT& object);
// Grades 1..7 give levels 3, 5, ..., 15; anything else 0.
int LevelFromGrade(int grade);

// The two event map modules (their monster and visual hooks come with the event maps).
class EventModuleA {};
class EventModuleB {};
EventModuleA& GetEventModuleA();
EventModuleB& GetEventModuleB();

}  // namespace qx::world
