// The transformation rings: the ring item types, the two ring lists the warp
// list and the target action test, the figures a ring turns its wearer into,
// and the rings' models and textures.
#pragma once

namespace qx::world {

class CChangeRingManager {
 public:
  virtual ~CChangeRingManager() = default;

  // Model 7970 and 7999..8002 from "Ring" 1, 8028 "xmasring", 8036 "PandaPetRing", 8082 "SkeletonRing".
  void LoadRingModels();
  // The textures of 7999, 8001, 8000, 8002, 8036 and 8082 from Item\, of 8028 from Item\xmas\.
  void LoadRingTextures();

  // a or b is one of 6666, 6695..6698, 6724.
  static bool IsRingPairInL1(int a, int b);
  // a or b is in the first list or 6732, 6778.
  static bool IsRingPairInL2(int a, int b);
  static bool IsTransformationRing(int type);
  // Model numbers of the transformation figures.
  static bool IsTransformationFigure(int model);
  // Class step 3 and one of the class-3 figures.
  static bool IsClass3Figure(int classCode, int model);
};

CChangeRingManager& GetChangeRingManager();

}  // namespace qx::world
