/*
 * A list whose rows live in its own model and are refilled by RefreshItems from whichever item
 * source was set last.
 */
#include "framework/List.h"

#include <memory>

#include "framework/TextItemRenderer.h"

namespace qx::framework {

SFListItemRecord SFSimpleListModel::Item(int index) const {
  if (index < 0 || index >= Size()) return SFListItemRecord{};
  return items[static_cast<size_t>(index)];
}

SFList::SFList() {
  // The host gets the address of this object's own member, so the model lives exactly as long as
  // the list.
  SetModel(&list_model_);
  SetRenderer(std::make_shared<SFTextItemRenderer>());
}

void SFList::SetItems(const std::vector<SFListItemRecord>& items) {
  items_provider_ = nullptr;
  text_items_provider_ = nullptr;
  // The caller may pass Model().items itself; there is nothing to copy then.
  if (&items != &list_model_.items) list_model_.items = items;
}

void SFList::SetItemsProvider(std::function<std::vector<SFListItemRecord>()> provider) {
  items_provider_ = std::move(provider);
  text_items_provider_ = nullptr;
}

void SFList::SetTextItemsProvider(std::function<std::vector<std::string>()> provider) {
  text_items_provider_ = std::move(provider);
  items_provider_ = nullptr;
}

void SFList::RefreshItems() {
  // The selection is pulled before the rows, so its index is set while the model still holds the
  // previous rows.
  if (selected_provider_) SetSelectedIndex(selected_provider_());
  if (items_provider_) {
    list_model_.items = items_provider_();
  } else if (text_items_provider_) {
    const std::vector<std::string> texts = text_items_provider_();
    std::vector<SFListItemRecord> records(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      // Plain texts have no ids, so the row number serves: the third text gets id 2.
      records[i].id = static_cast<int>(i);
      records[i].text = texts[i];
    }
    list_model_.items = std::move(records);
  }
}

}  // namespace qx::framework
