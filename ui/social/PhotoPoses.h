// The poses a letter's photo can show: the cycle the pose buttons step
// through (three poses while the character rides a mount), and the action
// each pose plays.
#pragma once

#include <span>

namespace qx::ui::social {

inline constexpr int kPhotoPoseAttack = 120;
inline constexpr int kPhotoPoseStand = 122;
inline constexpr int kPhotoPoseWalk = 124;
// Poses from 122 to this one are the idle ones; the others play once.
inline constexpr int kPhotoPoseLastIdle = 130;

// The pose cycle: all 24 poses, or the three a mounted character shows.
std::span<const int> PhotoPoseCycle(bool mounted);
// The pose delta steps further in the cycle from pose; a pose outside the
// cycle counts as its last entry.
int StepPhotoPose(int pose, int delta, bool mounted);
// The action of an emote pose for a class of the alternate animations or
// not; -1 for the stand, walk and attack poses (chosen by the character's
// own rules) and for a pose that is no pose.
int PhotoPoseAction(int pose, bool altAnimationClass);

}  // namespace qx::ui::social
