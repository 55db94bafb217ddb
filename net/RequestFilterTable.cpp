/*
 * Keeps one table for the whole process; the getter's reference shows whatever the setter stored
 * last.
 */
#include "net/RequestFilterTable.h"

namespace qx::network {

namespace {
RequestFilterTable g_table{};
}  // namespace

void SetRequestFilterTable(const RequestFilterTable& table) { g_table = table; }
const RequestFilterTable& GetRequestFilterTable() { return g_table; }

}  // namespace qx::network
