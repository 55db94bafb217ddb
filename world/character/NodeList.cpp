/*
 * Links heap-allocated nodes both ways and keeps Head, Tail and Count in step: an empty list has
 * both ends null and a count of zero. A node's address serves as its position, so a position dies
 * with its node, while the data the node pointed to is left alone.
 */
#include "world/character/NodeList.h"

#include <cassert>

namespace qx::world {

bool CNodeList::Owns(const Node* node) const {
  for (const Node* n = Head; n != nullptr; n = n->Next)
    if (n == node) return true;
  return false;
}

CNodeList::Position CNodeList::AddHead(void* data) {
  Node* node = new Node{Head, nullptr, data};
  ++Count;
  if (Head != nullptr)
    Head->Prev = node;
  else
    Tail = node;
  Head = node;
  return node;
}

CNodeList::Position CNodeList::AddTail(void* data) {
  Node* node = new Node{nullptr, Tail, data};
  ++Count;
  if (Tail != nullptr)
    Tail->Next = node;
  else
    Head = node;
  Tail = node;
  return node;
}

CNodeList::Position CNodeList::Find(const void* data, Position start) const {
  assert((start == nullptr || Owns(start)) && "position of another list or freed");
  // The search begins after start, so passing the last hit back in walks through duplicates: with
  // A, B, A stored, the first call finds node one, the next node three, and a third returns null.
  for (Node* n = start != nullptr ? start->Next : Head; n != nullptr; n = n->Next)
    if (n->Data == data) return n;
  return nullptr;
}

int CNodeList::RemoveAt(Position position) {
  if (position == nullptr) return 0;
  assert(Owns(position) && "position of another list or freed");
  Node* node = position;
  if (node->Prev != nullptr)
    node->Prev->Next = node->Next;
  else
    Head = node->Next;
  if (node->Next != nullptr)
    node->Next->Prev = node->Prev;
  else
    Tail = node->Prev;
  delete node;
  if (--Count == 0) RemoveAll();
  return 1;
}

void* CNodeList::RemoveHead() {
  if (Head == nullptr) return nullptr;
  Node* node = Head;
  void* data = node->Data;
  Head = node->Next;
  if (Head != nullptr)
    Head->Prev = nullptr;
  else
    Tail = nullptr;
  delete node;
  if (--Count == 0) RemoveAll();
  return data;
}

void CNodeList::RemoveAll() {
  Node* n = Head;
  while (n != nullptr) {
    // Next is read before the delete, since the node's memory is gone afterwards.
    Node* next = n->Next;
    delete n;
    n = next;
  }
  Head = Tail = nullptr;
  Count = 0;
}

}  // namespace qx::world
