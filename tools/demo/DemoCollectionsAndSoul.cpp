/*
 * Keeps one demo hero's armour collections and soul tree, and changes them by chat commands. Takes
 * filters the lines, Answer cuts off the command word and passes the arguments to the collection
 * or the soul handler. A well-formed command is answered with the whole current state, even when
 * it is refused, so the client's view is refreshed either way. The constructor fills both states
 * from sample data.
 */
#include "tools/demo/DemoCollectionsAndSoul.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qx::demo {

namespace {

// A collection of one of the sample's armour sets, as the demo hero has it.
test::CollectionSetFields DemoSet(const test::SampleArmourSet& armour) {
  test::CollectionSetFields set;
  set.id = armour.id;
  set.name = armour.name;
  set.bonusText = armour.bonus;
  set.bonusActive = static_cast<uint8_t>(armour.bonusActive);
  // Registered pieces come first: with armour.registered at 2, pieces 0 and 1 are marked and the
  // rest stay open.
  for (size_t i = 0; i < armour.pieces.size(); ++i) {
    test::CollectionPieceFields piece =
        test::CollectionPiece(armour.pieces[i].kind, armour.index, static_cast<int>(i) < armour.registered);
    piece.level = static_cast<uint8_t>(armour.level);
    set.pieces.push_back(piece);
  }
  return set;
}

// costs holds the price of each step, indexed by the level the node has before it: costs[0] pays
// for level 1.
test::SoulNodeFields DemoNode(uint8_t id, uint8_t tab, uint8_t bonus, uint8_t level, const char* name,
                              std::array<uint32_t, 3> values, std::array<uint32_t, 3> costs) {
  test::SoulNodeFields node;
  node.id = id;
  node.tab = tab;
  node.bonusType = bonus;
  node.level = level;
  node.name = name;
  node.values = values;
  node.costs = costs;
  return node;
}

// A number argument, or false when the text holds none.
bool Number(const std::string& text, long& out) {
  // Without this test an empty text would pass as 0, since strtol stops at once on the terminating
  // zero.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  // The whole text must be used up: "12" gives 12, while "12x" is refused.
  return end != nullptr && *end == '\0';
}

}  // namespace

DemoCollectionsAndSoul::DemoCollectionsAndSoul(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  for (const test::SampleArmourSet& armour : test::SampleArmourSets()) sets_.push_back(DemoSet(armour));
  // total must equal used + free. The 2 used points are the first cost of node 1, which starts at
  // level 1 below.
  soul_.total = kDemoSoulPoints + 2;
  soul_.used = 2;
  soul_.free = kDemoSoulPoints;
  soul_.resetCost = kDemoSoulResetCost;
  soul_.nodes = {
      DemoNode(1, 0, 1, 1, "Fúria", {5, 10, 15}, {2, 3, 4}),
      DemoNode(2, 0, 2, 0, "Precisão", {1, 2, 3}, {2, 3, 4}),
      DemoNode(3, 1, 5, 0, "Muralha", {20, 40, 60}, {2, 3, 4}),
      DemoNode(4, 2, 9, 0, "Vigor", {2, 4, 6}, {3, 3, 3}),
      DemoNode(5, 3, 13, 0, "Sabedoria", {1, 2, 3}, {4, 4, 4}),
  };
}

bool DemoCollectionsAndSoul::Takes(const std::string& line) {
  for (const char* command : {"/collection", "/soul"}) {
    const std::string c(command);
    // The added space keeps longer words out: "/soul add 1" is taken, "/soulmate" is not.
    if (line == c || line.rfind(c + " ", 0) == 0) return true;
  }
  return false;
}

std::vector<test::Bytes> DemoCollectionsAndSoul::EntryFrames() const { return {SoulFrame()}; }

std::vector<test::Bytes> DemoCollectionsAndSoul::Answer(const std::string& line) {
  // 12 is the length of "/collection" and one space, so "/collection add 3" leaves "add 3"; a bare
  // command leaves an empty text, which asks for the list.
  if (line.rfind("/collection", 0) == 0) return AnswerCollection(line.size() > 12 ? line.substr(12) : "");
  return AnswerSoul(line.size() > 6 ? line.substr(6) : "");
}

std::vector<test::Bytes> DemoCollectionsAndSoul::AnswerCollection(const std::string& arguments) {
  long number = 0;
  if (arguments.empty()) {
    log_("collections: list of " + std::to_string(sets_.size()) + " sets sent");
    return {ListFrame()};
  }
  if (arguments.rfind("add ", 0) == 0 && Number(arguments.substr(4), number)) {
    for (test::CollectionSetFields& set : sets_) {
      const auto piece = std::find_if(set.pieces.begin(), set.pieces.end(),
                                      [](const test::CollectionPieceFields& p) { return p.registered == 0; });
      if (piece == set.pieces.end()) continue;
      piece->registered = 1;
      log_("collections: the item in slot " + std::to_string(number) + " registered in set " + set.name);
      return {ListFrame()};
    }
    log_("collections: slot " + std::to_string(number) + " matches no open piece");
    return {ListFrame()};
  }
  if (arguments.rfind("claim ", 0) == 0 && Number(arguments.substr(6), number)) {
    for (test::CollectionSetFields& set : sets_) {
      if (set.id != number) continue;
      const bool complete = std::all_of(set.pieces.begin(), set.pieces.end(),
                                        [](const test::CollectionPieceFields& p) { return p.registered != 0; });
      // An incomplete set or a bonus already on leaves the loop for the refusal below.
      if (!complete || set.bonusActive != 0) break;
      set.bonusActive = 1;
      log_("collections: bonus of set " + std::to_string(number) + " claimed");
      return {ListFrame()};
    }
    log_("collections: claim of set " + std::to_string(number) + " refused");
    return {ListFrame()};
  }
  // An argument that is not a number, as in "add x", also ends here and gets no frame.
  log_("collections: an unknown command ignored");
  return {};
}

std::vector<test::Bytes> DemoCollectionsAndSoul::AnswerSoul(const std::string& arguments) {
  long number = 0;
  if (arguments.empty()) {
    log_("soul: state sent with " + std::to_string(soul_.free) + " free points");
    return {SoulFrame()};
  }
  if (arguments == "reset") {
    for (test::SoulNodeFields& node : soul_.nodes) node.level = 0;
    // Node 1's starting level is given back too, so the first reset leaves 14 free points rather
    // than 12.
    soul_.free = soul_.total;
    soul_.used = 0;
    log_("soul: points redistributed");
    return {SoulFrame()};
  }
  if (arguments.rfind("add ", 0) == 0 && Number(arguments.substr(4), number)) {
    for (test::SoulNodeFields& node : soul_.nodes) {
      if (node.id != number) continue;
      // The level is tested first because it indexes costs, which has three entries. Raising node
      // 1 from level 1 costs costs[1] = 3: free goes from 12 to 9 and used from 2 to 5. The level
      // may rise only after both sums, as they read the cost through it.
      if (node.level >= 3 || soul_.free < node.costs[node.level]) break;
      soul_.free -= node.costs[node.level];
      soul_.used += node.costs[node.level];
      ++node.level;
      log_("soul: node " + std::to_string(number) + " raised to level " + std::to_string(node.level));
      return {SoulFrame()};
    }
    log_("soul: node " + std::to_string(number) + " not raised");
    return {SoulFrame()};
  }
  log_("soul: an unknown command ignored");
  return {};
}

}  // namespace qx::demo
