// The ordered search tree the path finder keeps its open cells in: a plain,
// never rebalanced binary tree of (value, key) nodes. A key smaller than a
// node's goes left, an equal or larger one right, so among equal keys the
// earliest inserted node is the leftmost. Nodes come from a pool owned by the
// tree, so a search allocates nothing once the pool has grown.
#pragma once

#include <deque>
#include <vector>

namespace qx::world {

template <typename Value, typename Key>
struct CBTreeNode {
  Value value{};
  Key key{};
  CBTreeNode* left = nullptr;
  CBTreeNode* right = nullptr;
  CBTreeNode* parent = nullptr;
};

template <typename Value, typename Key>
class CBTree {
 public:
  using Node = CBTreeNode<Value, Key>;

  CBTree() = default;
  CBTree(const CBTree&) = delete;
  CBTree& operator=(const CBTree&) = delete;
  virtual ~CBTree() = default;

  virtual int GetCount() const { return count_; }

  Node* Insert(const Value& value, const Key& key) {
    Node* node = Allocate();
    node->value = value;
    node->key = key;
    Node* parent = nullptr;
    Node** link = &root_;
    while (*link != nullptr) {
      parent = *link;
      link = key < parent->key ? &parent->left : &parent->right;
    }
    node->parent = parent;
    *link = node;
    ++count_;
    return node;
  }

  // The node with the smallest key (the earliest of equal keys); null when empty.
  Node* Leftmost() const {
    Node* n = root_;
    while (n != nullptr && n->left != nullptr) n = n->left;
    return n;
  }

  // Unlinks the node and answers its value. A node with two children takes
  // over its in-order predecessor's value and key; the predecessor goes instead.
  Value RemoveNode(Node* node) {
    const Value value = node->value;
    if (node->left != nullptr && node->right != nullptr) {
      Node* pred = node->left;
      while (pred->right != nullptr) pred = pred->right;
      node->value = pred->value;
      node->key = pred->key;
      node = pred;
    }
    Node* child = node->left != nullptr ? node->left : node->right;
    if (child != nullptr) child->parent = node->parent;
    if (node->parent == nullptr)
      root_ = child;
    else if (node->parent->left == node)
      node->parent->left = child;
    else
      node->parent->right = child;
    Release(node);
    --count_;
    return value;
  }

  void Clear() {
    free_.clear();
    for (Node& n : pool_) free_.push_back(&n);
    root_ = nullptr;
    count_ = 0;
  }

 private:
  Node* Allocate() {
    if (free_.empty()) {
      pool_.emplace_back();
      return &pool_.back();
    }
    Node* n = free_.back();
    free_.pop_back();
    *n = Node{};
    return n;
  }
  void Release(Node* n) { free_.push_back(n); }

  std::deque<Node> pool_;
  std::vector<Node*> free_;
  Node* root_ = nullptr;
  int count_ = 0;
};

}  // namespace qx::world
