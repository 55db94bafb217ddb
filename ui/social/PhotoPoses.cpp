/*
 * Steps through the photo poses and turns an emote pose into its action number. The order of the
 * cycle arrays is the order the buttons show, and each array wraps from its last entry to its
 * first.
 */
#include "ui/social/PhotoPoses.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qx::ui::social {

namespace {

constexpr std::array<int, 24> kPhotoPoseFullCycle = {122, 131, 133, 134, 135, 139, 137, 140, 138, 136, 141, 142,
                                                     143, 144, 145, 146, 147, 132, 124, 148, 128, 129, 130, 120};
constexpr std::array<int, 3> kPhotoPoseMountedCycle = {122, 124, 120};

// An emote pose's action: base + step for the classes of the alternate animations.
struct PhotoPoseActionRow {
  int pose;
  int action;
  // Added for the alternate classes: pose 128 plays 233 or 235, while a step of 0, as for 146,
  // gives both the same action.
  int altStep;
};

constexpr PhotoPoseActionRow kPhotoPoseActions[] = {
    {128, 233, 2}, {129, 239, 1}, {130, 237, 1}, {131, 187, 1}, {132, 189, 1}, {133, 191, 1}, {134, 197, 1},
    {135, 195, 1}, {136, 199, 1}, {137, 201, 1}, {138, 193, 1}, {139, 203, 1}, {140, 205, 1}, {141, 207, 1},
    {142, 209, 1}, {143, 211, 1}, {144, 213, 1}, {145, 215, 1}, {146, 217, 0}, {147, 218, 0}, {148, 228, 0},
};

}  // namespace

std::span<const int> PhotoPoseCycle(bool mounted) {
  if (mounted) return kPhotoPoseMountedCycle;
  return kPhotoPoseFullCycle;
}

int StepPhotoPose(int pose, int delta, bool mounted) {
  const std::span<const int> cycle = PhotoPoseCycle(mounted);
  const int length = static_cast<int>(cycle.size());
  const auto found = std::find(cycle.begin(), cycle.end(), pose);
  // An unknown pose counts as the last entry, so one step forward from it lands on the first, 122.
  const int index = found != cycle.end() ? static_cast<int>(std::distance(cycle.begin(), found)) : length - 1;
  // The remainder of a negative number is negative in C++, hence the second round: index 0 with
  // delta -1 and length 24 gives -1, then 23, which is pose 120.
  const int next = ((index + delta) % length + length) % length;
  return cycle[static_cast<size_t>(next)];
}

int PhotoPoseAction(int pose, bool altAnimationClass) {
  for (const PhotoPoseActionRow& row : kPhotoPoseActions)
    if (row.pose == pose) return row.action + (altAnimationClass ? row.altStep : 0);
  return -1;
}

}  // namespace qx::ui::social
