// The demo server's custom features: the entry's mount state and item
// announcement with its chat line, the toggle-ride answer flipping the hero
// on and off the mount, and the announced-items list of the announcer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/demo/DemoCustomFeatures.h"
#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {
namespace {

using test::Bytes;

// Two head bytes, then the name in a field of eleven bytes: a shorter name is filled up with zeros
// and a longer one is cut. "Lia" gives three letters and eight zeros, 13 bytes in all.
Bytes ListRequest(const std::string& name) {
  Bytes body = {0xD7, 0x72};
  for (size_t i = 0; i < 11; ++i) body.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
  return body;
}

TEST(DemoCustomFeaturesTest, TheEntryPutsTheMountInUseOnFootAndAnnouncesTheItem) {
  std::string log;
  DemoCustomFeatures features([&log](const std::string& line) { log += line + "\n"; });
  // The whole vector is compared, so the order counts too: mount state, item announcement, then
  // its chat line. The last argument of the mount state is true while the hero is on foot.
  EXPECT_EQ(features.EntryFrames(),
            (std::vector<Bytes>{test::MakeMountStateFrame(test::kDemoMountPosition, 255, 5, true),
                                test::MakeItemLinkAnnouncement(test::kDemoAnnouncerName, test::kDemoAnnouncedText,
                                                               test::DemoAnnouncedItem()),
                                test::MakeChatAnswer(test::kDemoAnnouncerName, test::kDemoAnnouncedText)}));
  ASSERT_TRUE(DemoCustomFeatures::Takes({0xF3, 0xCD}));
  EXPECT_EQ(features.Answer({0xF3, 0xCD}),
            std::vector<Bytes>{test::MakeMountStateFrame(test::kDemoMountPosition, 255, 6, false)});
  // The same request gives the opposite answer, since the object remembers whether the hero rides:
  // the first toggle went from true to false (mounted), this one goes back to true.
  EXPECT_EQ(features.Answer({0xF3, 0xCD}),
            std::vector<Bytes>{test::MakeMountStateFrame(test::kDemoMountPosition, 255, 6, true)});
  // One search for both lines, so they must stand next to each other and in this order.
  EXPECT_NE(log.find("toggle ride: the hero mounts\ntoggle ride: the hero gets off the mount\n"), std::string::npos);
  EXPECT_FALSE(DemoCustomFeatures::Takes({0xF3, 0xCC}));
  // A head byte with no sub-code after it is not taken.
  EXPECT_FALSE(DemoCustomFeatures::Takes({0xD7}));
}

TEST(DemoCustomFeaturesTest, TheHeroAnnouncesTheItemAtItsPositionAndListsItsAnnouncements) {
  std::string log;
  DemoCustomFeatures features([&log](const std::string& line) { log += line + "\n"; });
  const Bytes announce = {0xD7, 0x70, static_cast<uint8_t>(test::kDemoMountPosition)};
  ASSERT_TRUE(DemoCustomFeatures::Takes(announce));
  // The expected item comes from the sample inventory by its position; without such a record it
  // would stay all zeros.
  test::ItemBytes12 mount{};
  for (const test::InventoryRecord& record : test::SampleHeroInventory())
    if (record.position == test::kDemoMountPosition) mount = record.item;
  EXPECT_EQ(features.Answer(announce, "Halvard"),
            (std::vector<Bytes>{test::MakeItemLinkAnnouncement("Halvard", test::kDemoHeroAnnouncedText, mount),
                                test::MakeChatAnswer("Halvard", test::kDemoHeroAnnouncedText)}));
  // Both refused requests answer with no frame at all, but only the first has a position to name
  // in the log.
  EXPECT_TRUE(features.Answer({0xD7, 0x70, 200}, "Halvard").empty()) << "no item there";
  EXPECT_TRUE(features.Answer({0xD7, 0x70}, "Halvard").empty()) << "no position";
  EXPECT_NE(log.find("an announce request for 200, where the hero has no item: ignored"), std::string::npos);
  // One item, although three announce requests were sent: the two ignored ones added nothing to
  // the hero's list.
  EXPECT_EQ(features.Answer(ListRequest("Halvard"), "Halvard"),
            std::vector<Bytes>{test::MakeAnnouncedItemsList("Halvard", 1, {mount})});
}

TEST(DemoCustomFeaturesTest, AListRequestGetsTheAnnouncersItemsAndNoneForOthers) {
  DemoCustomFeatures features([](const std::string&) {});
  ASSERT_TRUE(DemoCustomFeatures::Takes(ListRequest("Bardo")));
  // The entry's frames were not asked for here, so the announcer's item is listed without them.
  EXPECT_EQ(features.Answer(ListRequest("Bardo")),
            std::vector<Bytes>{test::MakeAnnouncedItemsList("Bardo", 1, {test::DemoAnnouncedItem()})});
  // A name with no announcements still gets an answer, a list with a count of zero, rather than
  // silence.
  EXPECT_EQ(features.Answer(ListRequest("Lia")), std::vector<Bytes>{test::MakeAnnouncedItemsList("Lia", 0, {})});
  EXPECT_EQ(features.Answer({0xD7, 0x72}), std::vector<Bytes>{test::MakeAnnouncedItemsList("", 0, {})})
      << "a request without its name";
  // The sizes are taken with no item in the list and a one-letter text, so the frames have these
  // lengths even with next to nothing in them.
  EXPECT_EQ(test::MakeAnnouncedItemsList("Bardo", 0, {}).size(), 208u);
  EXPECT_EQ(test::MakeItemLinkAnnouncement("Bardo", "x", {}).size(), 87u);
}

}  // namespace
}  // namespace qx::demo
