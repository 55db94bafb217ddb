/*
 * Holds the current document, which starts as and falls back to a built-in one whose Update
 * returns false.
 */
#include "ui/tooltip/ItemTooltipDocument.h"

namespace qx::ui {

namespace {

IItemTooltipDocument g_noDocument;
IItemTooltipDocument* g_document = &g_noDocument;

}  // namespace

IItemTooltipDocument& ItemTooltipDocument() { return *g_document; }

void SetItemTooltipDocument(IItemTooltipDocument* document) {
  g_document = document != nullptr ? document : &g_noDocument;
}

}  // namespace qx::ui
