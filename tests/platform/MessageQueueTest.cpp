/*
 * Checks the window message queue: arrival order, filtered peeks, the special standing of WM_QUIT,
 * and dropping one window's messages. Most tests use a local MessageQueue, while the last goes
 * through the free posting functions into the process-wide main queue and clears it before and
 * after.
 */
#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

#include "platform/WindowMessages.h"
#include "tests/support/TagWindowHandle.h"

namespace qx::client::platform {
namespace {

// These only serve as tags for two different windows; their values are not used.
int windowA = 0;
int windowB = 0;

TEST(MessageQueueTest, TakesMessagesInArrivalOrder) {
  MessageQueue queue;
  queue.Post({qx::test::TagWindowHandle(windowA), WM_KEYDOWN, 'A', 1});
  queue.Post({qx::test::TagWindowHandle(windowB), WM_CHAR, 'a', 1});
  queue.Post({qx::test::TagWindowHandle(windowA), WM_KEYUP, 'A', 2});
  WindowMessage message;
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message, (WindowMessage{qx::test::TagWindowHandle(windowA), WM_KEYDOWN, 'A', 1}));
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.message, WM_CHAR);
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.message, WM_KEYUP);
  EXPECT_FALSE(queue.Take(message)) << "an empty queue gives nothing";
}

TEST(MessageQueueTest, PeekFiltersByRangeAndQuitAlwaysMatches) {
  MessageQueue queue;
  queue.Post({qx::test::TagWindowHandle(windowA), WM_MOUSEMOVE, 0, 0});
  queue.Post({qx::test::TagWindowHandle(windowA), WM_PAINT, 0, 0});
  queue.Post({qx::test::TagWindowHandle(windowA), WM_CLOSE, 0, 0});
  WindowMessage message;
  // Equal bounds ask for a single message, and the earlier WM_MOUSEMOVE is passed over without
  // being lost.
  ASSERT_TRUE(queue.Peek(message, WM_PAINT, WM_PAINT, false));
  EXPECT_EQ(message.message, WM_PAINT);
  EXPECT_EQ(queue.Size(), 3u) << "peek without remove keeps it";
  ASSERT_TRUE(queue.Peek(message, WM_CLOSE, WM_CLOSE, true));
  EXPECT_EQ(message.message, WM_CLOSE);
  EXPECT_EQ(queue.Size(), 2u);
  EXPECT_FALSE(queue.Peek(message, WM_TIMER, WM_TIMER, true));

  // A loading pump that asks for paint messages must still see a quit request.
  queue.Post({nullptr, WM_QUIT, 4, 0});
  // Taking the mouse move leaves WM_PAINT ahead of WM_QUIT. The WM_SYSCOMMAND filter below matches
  // neither, yet it gets the quit message from behind the paint.
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.message, WM_MOUSEMOVE);
  ASSERT_TRUE(queue.Peek(message, WM_SYSCOMMAND, WM_SYSCOMMAND, true));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 4u);
  ASSERT_TRUE(queue.Peek(message, 0, 0, true)) << "0, 0 takes any message";
  EXPECT_EQ(message.message, WM_PAINT);
}

TEST(MessageQueueTest, DiscardWindowDropsOnlyThatWindowsMessages) {
  MessageQueue queue;
  queue.Post({qx::test::TagWindowHandle(windowA), WM_TIMER, 1, 0});
  queue.Post({nullptr, WM_QUIT, 0, 0});
  queue.Post({qx::test::TagWindowHandle(windowB), WM_TIMER, 2, 0});
  queue.Post({qx::test::TagWindowHandle(windowA), WM_PAINT, 0, 0});
  queue.DiscardWindow(qx::test::TagWindowHandle(windowA));
  WindowMessage message;
  // Of four messages the two for windowA are gone, and the other two keep their order.
  ASSERT_EQ(queue.Size(), 2u);
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.message, WM_QUIT);
  ASSERT_TRUE(queue.Take(message));
  EXPECT_EQ(message.window, qx::test::TagWindowHandle(windowB));
  // The queue is empty at this point, so the size of 1 below is this quit message alone.
  queue.Post({nullptr, WM_QUIT, 0, 0});
  queue.DiscardWindow(nullptr);
  EXPECT_EQ(queue.Size(), 1u) << "thread messages are not any window's";
}

TEST(MessageQueueTest, PostQuitMessageKeepsNegativeCodes) {
  // Messages left in the shared queue by other code would be taken first and break the order
  // checked here.
  MainMessageQueue().Clear();
  PostWindowMessage(qx::test::TagWindowHandle(windowA), WM_TIMER, 9, 0);
  PostQuitMessage(-3);
  WindowMessage message;
  ASSERT_TRUE(MainMessageQueue().Take(message));
  EXPECT_EQ(message.message, WM_TIMER);
  ASSERT_TRUE(MainMessageQueue().Take(message));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.window, nullptr);
  // wParam is unsigned, so -3 arrives as a huge value. Going back through intptr_t restores the
  // sign before the value is narrowed to int.
  EXPECT_EQ(static_cast<int>(static_cast<intptr_t>(message.wParam)), -3);
  MainMessageQueue().Clear();
}

}  // namespace
}  // namespace qx::client::platform
