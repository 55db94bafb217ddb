/*
 * Keeps the current mirror in one pointer that never holds null, so VaultDocument() can
 * dereference it unchecked.
 */
#include "ui/vault/VaultDocument.h"

namespace qx::ui {

namespace {

IVaultDocument g_nullVaultDocument;
IVaultDocument* g_vaultDocument = &g_nullVaultDocument;

}  // namespace

IVaultDocument& VaultDocument() { return *g_vaultDocument; }

void SetVaultDocument(IVaultDocument* document) {
  g_vaultDocument = document != nullptr ? document : &g_nullVaultDocument;
}

}  // namespace qx::ui
