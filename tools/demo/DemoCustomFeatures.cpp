/*
 * Answers the demo's mount toggle, item announcements and requests for a player's announced items.
 * EntryFrames sets the starting mount state and shows a sample announcement; Answer then flips
 * that state or adds to the hero's announced items, which later list requests read back.
 */
#include "tools/demo/DemoCustomFeatures.h"

#include <algorithm>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/CustomFeatureWriter.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

namespace {
constexpr uint8_t kToggleRideSub = 0xCD;
constexpr uint8_t kItemLinkAnnounceSub = 0x70;
constexpr uint8_t kItemLinkListSub = 0x72;
constexpr size_t kListedItems = 16;
constexpr uint8_t kMountCodeToggled = 6;
constexpr uint8_t kMountCodeQuiet = 5;
}  // namespace

bool DemoCustomFeatures::Takes(const Bytes& body) {
  return body.size() >= 2 && ((body[0] == 0xF3 && body[1] == kToggleRideSub) ||
                               (body[0] == 0xD7 && (body[1] == kItemLinkListSub || body[1] == kItemLinkAnnounceSub)));
}

// Requires a body that Takes accepted, since the first two bytes are read without a length test.
std::vector<DemoCustomFeatures::Bytes> DemoCustomFeatures::Answer(const Bytes& body, const std::string& heroName) {
  if (body[0] == 0xF3) {
    // EntryFrames leaves the hero dismounted, so the first toggle after it mounts.
    dismounted_ = !dismounted_;
    log_(dismounted_ ? "toggle ride: the hero gets off the mount" : "toggle ride: the hero mounts");
    return {test::MakeMountStateFrame(test::kDemoMountPosition, 255, kMountCodeToggled, dismounted_)};
  }
  if (body[1] == kItemLinkAnnounceSub) {
    // [0xD7, 0x70, position]: the sample inventory's item there, as every player of the valley sees it.
    const int position = body.size() >= 3 ? body[2] : -1;
    for (const test::InventoryRecord& record : test::SampleHeroInventory()) {
      if (record.position != position) continue;
      heroAnnounced_.push_back(record.item);
      // Drops the oldest item when a 17th is added, so the list keeps the latest 16 in the order
      // they were announced.
      if (heroAnnounced_.size() > kListedItems) heroAnnounced_.erase(heroAnnounced_.begin());
      log_("the hero announces the item at " + std::to_string(position));
      return {test::MakeItemLinkAnnouncement(heroName, test::kDemoHeroAnnouncedText, record.item),
              test::MakeChatAnswer(heroName, test::kDemoHeroAnnouncedText)};
    }
    log_("an announce request for " + std::to_string(position) + ", where the hero has no item: ignored");
    return {};
  }
  // [0xD7, 0x72, name (11 bytes)]
  std::string name(body.begin() + 2, body.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(body.size(), 13)));
  // The name field is cut at its first zero byte; a name that fills all 11 bytes has none and
  // stays whole. A shorter body just gives a shorter name.
  name = name.substr(0, name.find('\0'));
  log_("announced items of " + name + " listed");
  // The test for an empty hero name keeps a request without a name from matching a hero whose name
  // is not set.
  if (!heroName.empty() && name == heroName)
    return {test::MakeAnnouncedItemsList(name, static_cast<int>(heroAnnounced_.size()), heroAnnounced_)};
  // Apart from the hero, only the sample announcer has an item; any other name gets a count of 0
  // and an empty list.
  const bool announcer = name == test::kDemoAnnouncerName;
  return {test::MakeAnnouncedItemsList(name, announcer ? 1 : 0,
                                       announcer ? std::vector<test::ItemBytes12>{test::DemoAnnouncedItem()}
                                                 : std::vector<test::ItemBytes12>{})};
}

std::vector<DemoCustomFeatures::Bytes> DemoCustomFeatures::EntryFrames() {
  // Set together with the frame that reports it, so the next toggle starts from the state the
  // client was told.
  dismounted_ = true;
  return {test::MakeMountStateFrame(test::kDemoMountPosition, 255, kMountCodeQuiet, true),
          test::MakeItemLinkAnnouncement(test::kDemoAnnouncerName, test::kDemoAnnouncedText, test::DemoAnnouncedItem()),
          test::MakeChatAnswer(test::kDemoAnnouncerName, test::kDemoAnnouncedText)};
}

}  // namespace qx::demo
