/*
 * Registers the inventory documents first, then the item tooltip document.
 */
#include "html/ItemPanels.h"

#include "html/InventoryDocuments.h"
#include "html/ItemTooltipDocument.h"

namespace qxrml {

void RegisterItemPanels() {
  RegisterInventoryDocuments();
  RegisterItemTooltipDocument();
}

}  // namespace qxrml
