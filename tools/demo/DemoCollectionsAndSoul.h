// The demo's item collections and soul points, answered as chat commands:
// "/collection" sends the sample folder's three armour sets (SampleArmourSets), "/collection add <slot>"
// registers the next piece of the first unfinished set, "/collection claim
// <id>" switches a complete set's bonus on; "/soul" sends the soul tree,
// "/soul add <id>" raises a node one level when the points cover it and
// "/soul reset" gives every point back. Each is logged. One state per
// connection.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/writers/CollectionsAndSoulFrameWriter.h"
#include "tools/writers/PeerFrameTypes.h"
#include "tools/writers/SampleArmourSets.h"

namespace qx::demo {

inline constexpr uint32_t kDemoSoulPoints = 12;
inline constexpr uint32_t kDemoSoulResetCost = 2000000;

class DemoCollectionsAndSoul {
 public:
  explicit DemoCollectionsAndSoul(std::function<void(const std::string&)> log);
  // The chat line is one of the commands above.
  static bool Takes(const std::string& line);
  std::vector<test::Bytes> Answer(const std::string& line);
  // The soul state at the world entry.
  std::vector<test::Bytes> EntryFrames() const;

  const std::vector<test::CollectionSetFields>& Sets() const { return sets_; }
  const test::SoulStateFields& Soul() const { return soul_; }

 private:
  std::vector<test::Bytes> AnswerCollection(const std::string& arguments);
  std::vector<test::Bytes> AnswerSoul(const std::string& arguments);
  test::Bytes ListFrame() const { return test::MakeCollectionListFrame(sets_); }
  test::Bytes SoulFrame() const { return test::MakeSoulPointsFrame(soul_); }

  std::function<void(const std::string&)> log_;
  std::vector<test::CollectionSetFields> sets_;
  test::SoulStateFields soul_;
};

}  // namespace qx::demo
