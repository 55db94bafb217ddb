/*
 * Checks the doubly linked list of item pointers: adding at both ends, walking, searching and
 * removing. A position is a node of the list, and the walking calls return the current item while
 * moving the position on. After removals the tests compare Head, Tail, the neighbour links and the
 * count, since each of them has to be kept right separately.
 */
#include "world/character/NodeList.h"

#include <gtest/gtest.h>

namespace qx::world {
namespace node_list_test {

// Items are told apart by address alone, and the stored values are not read.
int g_items[5];

TEST(NodeListTest, EmptyList) {
  CNodeList list;
  EXPECT_EQ(list.GetHead(), nullptr);
  EXPECT_EQ(list.RemoveHead(), nullptr);
  EXPECT_EQ(list.RemoveAt(nullptr), 0);
  EXPECT_EQ(list.Find(&g_items[0]), nullptr);
  // A null position is accepted and answers null, so a walk over an empty list needs no check of
  // its own.
  CNodeList::Position none = nullptr;
  EXPECT_EQ(list.GetNext(none), nullptr);
}

TEST(NodeListTest, WalksBothWaysInOrder) {
  CNodeList list;
  list.AddTail(&g_items[1]);
  list.AddTail(&g_items[2]);
  list.AddHead(&g_items[0]);
  EXPECT_EQ(list.GetCount(), 3);
  CNodeList::Position p = list.Head;
  EXPECT_EQ(list.GetNext(p), &g_items[0]);
  EXPECT_EQ(list.GetNext(p), &g_items[1]);
  EXPECT_EQ(list.GetNext(p), &g_items[2]);
  // The position turns null after the last item, which is how a loop knows that it has finished.
  EXPECT_EQ(p, nullptr);
  p = list.Tail;
  EXPECT_EQ(list.GetPrev(p), &g_items[2]);
  EXPECT_EQ(list.GetPrev(p), &g_items[1]);
  EXPECT_EQ(list.GetPrev(p), &g_items[0]);
  EXPECT_EQ(p, nullptr);
}

// The same item is added twice, so only the start position can tell the two nodes apart.
TEST(NodeListTest, FindStartsAfterTheStartPosition) {
  CNodeList list;
  CNodeList::Position first = list.AddTail(&g_items[3]);
  CNodeList::Position second = list.AddTail(&g_items[3]);
  EXPECT_EQ(list.Find(&g_items[3]), first);
  EXPECT_EQ(list.Find(&g_items[3], first), second);
  EXPECT_EQ(list.Find(&g_items[3], second), nullptr) << "the start node itself is never returned";
}

TEST(NodeListTest, RemovalsKeepBothEndsRight) {
  CNodeList list;
  CNodeList::Position a = list.AddTail(&g_items[0]);
  CNodeList::Position b = list.AddTail(&g_items[1]);
  CNodeList::Position c = list.AddTail(&g_items[2]);
  // Removes the middle node, then the tail, then the last one left, because each relinks different
  // ends.
  EXPECT_EQ(list.RemoveAt(b), 1);
  EXPECT_EQ(a->Next, c);
  EXPECT_EQ(c->Prev, a);
  EXPECT_EQ(list.RemoveAt(c), 1);
  EXPECT_EQ(list.Tail, a);
  EXPECT_EQ(a->Next, nullptr);
  EXPECT_EQ(list.RemoveHead(), &g_items[0]);
  EXPECT_EQ(list.Head, nullptr);
  EXPECT_EQ(list.Tail, nullptr);
  EXPECT_EQ(list.GetCount(), 0);

  // One node is both Head and Tail, so removing it has to clear both.
  CNodeList::Position only = list.AddHead(&g_items[4]);
  EXPECT_EQ(list.RemoveAt(only), 1);
  EXPECT_EQ(list.Head, nullptr);
  EXPECT_EQ(list.Tail, nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  for (int i = 0; i < 100; ++i) list.AddTail(&g_items[i % 5]);
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetHead(), nullptr);
}

#ifndef NDEBUG
TEST(NodeListDeathTest, ForeignPositionStopsDebugBuilds) {
  CNodeList list;
  CNodeList other;
  CNodeList::Position foreign = other.AddTail(&g_items[0]);
  // Gives the list a node of its own, so the call cannot stop merely because the list is empty.
  list.AddTail(&g_items[1]);
  EXPECT_DEATH(list.RemoveAt(foreign), "position of another list");
}
#endif

}  // namespace node_list_test
}  // namespace qx::world
