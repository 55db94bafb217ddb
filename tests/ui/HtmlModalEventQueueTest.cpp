// The one event queue of the three modal box documents: how an event's
// first argument becomes its value (integers, doubles truncated toward zero,
// bools, a text's leading number, nothing at all), the wheel's direction and
// the zero delta that queues nothing, names a table lacks, the order a take
// hands back; and each box's handler filling its own queue with the
// numbers of its event table, leaving the other two queues alone.
#include "ui/HtmlModalEventQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/character/AddPointsPanel.h"
#include "ui/inventory/JewelBankBox.h"
#include "ui/inventory/StackSplitBox.h"

namespace qx::ui {
namespace html_modal_event_queue_test {

// Raises named events against a small table and compares what the queue hands back, then does the
// same through the handlers of three boxes. A raise looks the name up in the table, turns the
// first argument into a number and queues the pair of kind and value; Take returns the pairs in
// order and leaves the queue empty. The box queues are reached through accessor functions and keep
// their content between calls, so the last test clears them before each box.
constexpr HtmlModalEventName kTable[] = {{"Pick", 3}, {"Wheel", 9, true}, {"Ok", 4}};

// One case for a raise: the arguments passed in and the value expected on the queued event. The
// cases that queue nothing leave the value at 0, and it is not compared.
struct Argument {
  const char* why;
  std::vector<BoxDocumentValue> args;
  int32_t value;
};

TEST(HtmlModalEventQueue, TheFirstArgumentBecomesTheValue) {
  const Argument cases[] = {
      {"an integer unchanged", {BoxDocumentValue{-7}}, -7},
      {"a double truncated toward zero", {BoxDocumentValue{2.9}}, 2},
      {"a negative double truncated toward zero", {BoxDocumentValue{-2.9}}, -2},
      {"true", {BoxDocumentValue{true}}, 1},
      {"false", {BoxDocumentValue{false}}, 0},
      {"a text's leading number", {BoxDocumentValue{std::string("42abc")}}, 42},
      {"a text without a number", {BoxDocumentValue{std::string("abc")}}, 0},
      {"an empty value", {BoxDocumentValue{}}, 0},
      {"no argument", {}, 0},
      {"only the first argument counts", {BoxDocumentValue{5}, BoxDocumentValue{6}}, 5},
  };
  for (const Argument& c : cases) {
    // A new queue for each case keeps a failing case from leaving events behind for the next one.
    HtmlModalEventQueue queue;
    queue.Raise(kTable, "Pick", c.args);
    EXPECT_EQ(queue.Take(), (std::vector<HtmlModalEvent>{{3, c.value}})) << c.why;
  }
}

// Only the sign of the delta counts and it is reversed: -0.25 and -2 both give 1, while 3.0 gives
// -1.
TEST(HtmlModalEventQueue, TheWheelCountsUpWhenTurnedAwayAndAZeroDeltaQueuesNothing) {
  const Argument cases[] = {
      {"turned up", {BoxDocumentValue{-1.0}}, 1},
      {"turned down", {BoxDocumentValue{3.0}}, -1},
      {"a fraction of a notch up", {BoxDocumentValue{-0.25}}, 1},
      {"a fraction of a notch down", {BoxDocumentValue{0.5}}, -1},
      {"an integer delta", {BoxDocumentValue{-2}}, 1},
  };
  for (const Argument& c : cases) {
    HtmlModalEventQueue queue;
    queue.Raise(kTable, "Wheel", c.args);
    EXPECT_EQ(queue.Take(), (std::vector<HtmlModalEvent>{{9, c.value}})) << c.why;
  }
  // A missing delta and a text without a number both count as zero, so they are dropped like a
  // real zero. An ordinary event such as Pick would still be queued with the value 0.
  const Argument dropped[] = {
      {"a zero delta", {BoxDocumentValue{0.0}}, 0},
      {"no delta", {}, 0},
      {"a delta that is no number", {BoxDocumentValue{std::string("up")}}, 0},
  };
  for (const Argument& c : dropped) {
    HtmlModalEventQueue queue;
    queue.Raise(kTable, "Wheel", c.args);
    EXPECT_TRUE(queue.Empty()) << c.why;
  }
}

TEST(HtmlModalEventQueue, ATakeHandsBackTheEventsInTheirOrderAndEmptiesTheQueue) {
  HtmlModalEventQueue queue;
  queue.Raise(kTable, "Pick", {BoxDocumentValue{2}});
  // The table has no Close, and the next raise differs from Pick only in case, so two of the four
  // raises are queued.
  queue.Raise(kTable, "Close", {BoxDocumentValue{1}});
  queue.Raise(kTable, "pick", {BoxDocumentValue{1}});
  queue.Raise(kTable, "Ok", {});
  EXPECT_EQ(queue.Size(), 2u) << "names the table lacks (their case too) queue nothing";
  EXPECT_EQ(queue.Take(), (std::vector<HtmlModalEvent>{{3, 2}, {4, 0}}));
  EXPECT_TRUE(queue.Empty());
  EXPECT_TRUE(queue.Take().empty());
  // Push takes a finished event and needs no table, which gives Clear something to remove.
  queue.Push({4, 0});
  queue.Clear();
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(HtmlModalEventNames(kTable), (std::vector<std::string>{"Pick", "Wheel", "Ok"}));
}

TEST(HtmlModalEventQueue, OnlyEnterOfBothKeyBlocksCountsAsEnter) {
  EXPECT_TRUE(IsHtmlModalEnterKey(72));
  EXPECT_TRUE(IsHtmlModalEnterKey(61));
  // The neighbours of both Enter codes, the Escape code and the negated 72 catch a range check or
  // a dropped sign.
  for (const int32_t other : {81, 0, 71, 73, 60, 62, -72}) EXPECT_FALSE(IsHtmlModalEnterKey(other)) << other;
  EXPECT_EQ(kHtmlModalEscapeKey, 81);
}

// Each box's handler over its own queue: the event, its argument and the
// event it queues (kind 0: nothing).
struct BoxEvent {
  const char* event;
  BoxDocumentValue argument;
  HtmlModalEvent queued;
};

// One box under test: its handler, the accessor of the queue that handler should fill, and the
// events to send in order.
struct BoxQueue {
  const char* box;
  BoxDocumentEventHandler handler;
  // Returns a reference, so clearing and taking act on the queue the handler itself fills, not on
  // a copy.
  HtmlModalEventQueue& (*queue)();
  std::vector<BoxEvent> events;
};

TEST(HtmlModalEventQueue, EachBoxsHandlerQueuesItsEventsWithItsNumbersInItsOwnQueue) {
  // Some rows send a box an event that only another box knows, such as Release to the jewel bank
  // or Mode to the stack split. Their expected event is left empty, so its kind is 0.
  const BoxQueue boxes[] = {
      {"jewel bank",
       OnJewelBankDocumentEvent,
       JewelBankEventQueue,
       {{"Mode", 1, {kJewelBankEventMode, 1}},
        {"Fmt", 3, {kJewelBankEventFmt, 3}},
        {"Step", -1, {kJewelBankEventStep, -1}},
        {"Quick", -1, {kJewelBankEventQuick, -1}},
        {"Wheel", -120.0, {kJewelBankEventWheel, 1}},
        {"Wheel", 0.0, {}},
        {"Ok", {}, {kJewelBankEventOk, 0}},
        {"Cancel", {}, {kJewelBankEventCancel, 0}},
        {"Key", 81, {kJewelBankEventKey, 81}},
        {"Release", {}, {}}}},
      {"stack split",
       OnStackSplitDocumentEvent,
       StackSplitEventQueue,
       {{"Step", 1, {kStackSplitEventStep, 1}},
        {"Release", {}, {kStackSplitEventRelease, 0}},
        {"Quick", 2, {kStackSplitEventQuick, 2}},
        {"Ok", {}, {kStackSplitEventOk, 0}},
        {"Cancel", {}, {kStackSplitEventCancel, 0}},
        {"Key", 61, {kStackSplitEventKey, 61}},
        {"Wheel", 1.0, {kStackSplitEventWheel, -1}},
        {"Mode", 1, {}}}},
      {"add points",
       character::OnAddPointsDocumentEvent,
       character::AddPointsEventQueue,
       {{"Quick", 500, {character::kAddPointsEventQuick, 500}},
        {"Ok", {}, {character::kAddPointsEventOk, 0}},
        {"Cancel", {}, {character::kAddPointsEventCancel, 0}},
        {"Key", std::string("72"), {character::kAddPointsEventKey, 72}},
        {"Wheel", -1.0, {}}}},
  };
  for (const BoxQueue& box : boxes) {
    // All three queues are cleared, not just the box's own, because the check below needs the
    // other two to start empty.
    for (const BoxQueue& each : boxes) each.queue().Clear();
    std::vector<HtmlModalEvent> expected;
    for (const BoxEvent& e : box.events) {
      // The argument always travels as a list of one, so an event written with {} sends an empty
      // value, which becomes 0.
      box.handler(e.event, {e.argument});
      // Events the box should ignore are left out of the expected list, so the comparison at the
      // end also proves that they queued nothing.
      if (e.queued.kind != 0) expected.push_back(e.queued);
    }
    for (const BoxQueue& other : boxes) {
      // The boxes are told apart by their address in the array, which is why both loops bind
      // references; a copy would never match.
      if (&other != &box) {
        EXPECT_TRUE(other.queue().Empty()) << box.box << " filled the queue of the " << other.box;
      }
    }
    EXPECT_EQ(box.queue().Take(), expected) << box.box;
  }
}

}  // namespace html_modal_event_queue_test
}  // namespace qx::ui
