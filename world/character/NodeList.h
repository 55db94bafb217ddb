// The small doubly linked list of untyped pointers the older window family
// keeps its windows, children and observers in. It never owns what it
// stores. Positions are taken as valid by contract (a node of this list, or
// null); debug builds check each one against the list's own nodes.
#pragma once

#include <cassert>
#include <cstdint>

namespace qx::world {

class CNodeList {
 public:
  struct Node {
    Node* Next = nullptr;
    Node* Prev = nullptr;
    void* Data = nullptr;
  };
  using Position = Node*;

  CNodeList() = default;
  ~CNodeList() { RemoveAll(); }
  CNodeList(const CNodeList&) = delete;
  CNodeList& operator=(const CNodeList&) = delete;

  Position AddHead(void* data);
  Position AddTail(void* data);
  // The first node's data; null when empty.
  void* GetHead() const { return Head != nullptr ? Head->Data : nullptr; }
  // The data at the position; the position moves on (null after the last).
  // Inline: the windows walk their lists every frame.
  void* GetNext(Position& position) const {
    if (position == nullptr) return nullptr;
    assert(Owns(position) && "position of another list or freed");
    Node* node = position;
    position = node->Next;
    return node->Data;
  }
  void* GetPrev(Position& position) const {
    if (position == nullptr) return nullptr;
    assert(Owns(position) && "position of another list or freed");
    Node* node = position;
    position = node->Prev;
    return node->Data;
  }
  // The first node after start (from the head when null) holding data; null when none.
  Position Find(const void* data, Position start = nullptr) const;
  // 1 after unlinking and freeing the node; 0 for a null position.
  int RemoveAt(Position position);
  // The first node's data after freeing it; null when empty.
  void* RemoveHead();
  void RemoveAll();
  int32_t GetCount() const { return Count; }

  Node* Head = nullptr;
  Node* Tail = nullptr;
  int32_t Count = 0;

 private:
  // Debug builds: the position is one of this list's nodes.
  bool Owns(const Node* node) const;
};

}  // namespace qx::world
