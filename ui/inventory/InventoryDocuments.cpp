/*
 * Keeps the current documents behind a pointer that is never null, so callers can use the result
 * without a check.
 */
#include "ui/inventory/InventoryDocuments.h"

namespace qx::ui {

namespace {

IInventoryDocuments g_noDocuments;
IInventoryDocuments* g_documents = &g_noDocuments;

}  // namespace

IInventoryDocuments& InventoryDocuments() { return *g_documents; }

void SetInventoryDocuments(IInventoryDocuments* documents) {
  g_documents = documents != nullptr ? documents : &g_noDocuments;
}

}  // namespace qx::ui
