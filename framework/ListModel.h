// What a list-like control shows and how it draws a row: the row record
// every model returns, the model interface, the per-row draw context and
// the row renderer interface.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qx::framework {

class SFListModel;
class SFListItemContainer;

struct SFListItemRecord {
  int id = 0;
  std::string header;
  std::string text;
  std::string description;
  std::string footer;
  std::string badge;
  std::unordered_map<std::string, std::string> attributes;
  uint32_t text_color = 0xFFFFFFFFu;  // 0xFFFFFFFF: the renderer's default
  bool enabled = true;
  void* user_data = nullptr;  // the model's own entry, not owned
};

class SFListModel {
 public:
  virtual ~SFListModel() = default;
  // The number of items.
  virtual int Size() const = 0;
  // The record of an item; an empty record for an index out of range.
  virtual SFListItemRecord Item(int index) const = 0;
};

// One row as the host hands it to the renderer; valid during the call only.
struct SFItemDrawContext {
  const SFListModel* model = nullptr;
  int index = -1;
  SFListItemRecord item;
  bool hovered = false;
  bool selected = false;
  bool pressed = false;
  bool enabled = true;
  int x = 0;  // UI units
  int y = 0;
  int w = 0;
  int h = 0;
  float opacity = 1.0f;
};

class SFItemRenderer {
 public:
  virtual ~SFItemRenderer() = default;
  // The row height the renderer wants.
  virtual int PreferredHeight() const { return 20; }
  // Whether rows want a container of controls each (none of ours does).
  virtual bool WantsItemContainers() const { return false; }
  // Draws one row.
  virtual void Draw(const SFItemDrawContext& context) = 0;
  // Fills a row's container; nothing in the base.
  virtual void BindItemContainer(SFListItemContainer* /*container*/, const SFItemDrawContext& /*context*/) {}
};

}  // namespace qx::framework
