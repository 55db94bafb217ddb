// The walk planner of every character on the 256 x 256 cell grid: a bounded
// best-first search over the terrain attribute map (a strict pass, then a
// relaxed one that walks toward the nearest cell it reached), whose first 15
// cells land in the character's path record, and the per-frame walker that
// steers a character along a curve through the centres of those cells.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "world/TerrainGrid.h"
#include "world/character/BTree.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

class CGridPathFinder {
 public:
  static constexpr int kSize = kTerrainSize;
  static constexpr int kCells = kTerrainCells;
  static constexpr int kTraceCells = 500;
  static constexpr int kStrictLimit = 500;
  static constexpr int kRelaxedLimit = 50;
  static constexpr int kUnreached = 1950000000;

  // Frees and reallocates the buffers, all cleared.
  void Init();
  // Plans a walk from the start to the goal (or to a cell within radius of
  // it) over cells whose walking value is below the threshold; true when a
  // path of 2 or more cells was stored in the record (at most 15 cells, step
  // and sub-step 0). A failed request leaves the record as it was.
  bool FindPath(int startX, int startY, int goalX, int goalY, CharacterPath& path, float radius, int threshold);
  // One pass of the search; the traced cells are then Traced(). With
  // clearGoal the goal cell counts as open ground for this search only (the
  // attribute map itself is never written).
  bool Search(int startX, int startY, int goalX, int goalY, bool strict, int threshold, bool clearGoal,
              float radius);
  // The test that lets FindPath clear the goal cell (an event battle in which
  // the target stands on blocked ground); none registered = never.
  void SetGoalClearTest(std::function<bool()> test) { goalClearTest_ = std::move(test); }
  // The cells of the last traced path, start first.
  std::vector<int> TracedX() const;
  std::vector<int> TracedY() const;
  int TracedLength() const { return length_; }

 private:
  void MarkGoalArea(bool strict, int threshold, int goalX, int goalY, float radius);
  void MarkGoalCell(bool strict, int threshold, int x, int y);
  bool TracePath(int startX, int startY, int x, int y);
  bool TouchCell(int index);
  int Heuristic(int x, int y) const;
  uint16_t CellAttribute(int index) const;

  std::vector<uint8_t> flags_;
  std::vector<int> cost_;
  std::vector<int> parentX_;
  std::vector<int> parentY_;
  CBTree<int, int> open_;
  uint8_t pathX_[kTraceCells] = {};
  uint8_t pathY_[kTraceCells] = {};
  int length_ = 0;
  int dirtyLow_ = kUnreached;
  int dirtyHigh_ = -1;
  int goalX_ = 0;
  int goalY_ = 0;
  int clearedGoal_ = -1;
  std::function<bool()> goalClearTest_;
};

// The one planner of the client.
CGridPathFinder& GetGridPathFinder();

// One frame of walking the character's path: moves the path cursor along the
// curve, sets the character's cell on each new step and, with turn, steers the
// heading toward the curve (the caller moves the character forward). True
// only in the call that reaches the last cell, which places the character on it.
bool FollowPath(CHARACTER& character, bool turn);

}  // namespace qx::world
