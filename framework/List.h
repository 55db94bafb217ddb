// The framework's plain scrolling list: an item host with its own simple
// model, drawn by a text row renderer and refilled every frame from the
// source its owner gave: fixed records, a function returning records or a
// function returning plain texts. The selected row may be pulled too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ItemHostControl.h"
#include "framework/ListModel.h"

namespace qx::framework {

class SFSimpleListModel : public SFListModel {
 public:
  int Size() const override { return static_cast<int>(items.size()); }
  // An empty record for an index out of range.
  SFListItemRecord Item(int index) const override;

  std::vector<SFListItemRecord> items;
};

class SFList : public SFItemHostControl {
 public:
  SFList();

  // Fixed records; both providers are dropped.
  void SetItems(const std::vector<SFListItemRecord>& items);
  // Each drops the other item provider.
  void SetItemsProvider(std::function<std::vector<SFListItemRecord>()> provider);
  void SetTextItemsProvider(std::function<std::vector<std::string>()> provider);
  // Its result is the selected row of every frame (not range-checked).
  void SetSelectedProvider(std::function<int()> provider) { selected_provider_ = std::move(provider); }

  const SFSimpleListModel& Model() const { return list_model_; }

 protected:
  void RefreshItems() override;

 private:
  SFSimpleListModel list_model_;
  std::function<std::vector<SFListItemRecord>()> items_provider_;
  std::function<std::vector<std::string>()> text_items_provider_;
  std::function<int()> selected_provider_;
};

}  // namespace qx::framework
