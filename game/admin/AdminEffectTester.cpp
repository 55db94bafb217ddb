#include "game/admin/AdminEffectTester.h"

namespace qx::game {

namespace {
AdminEffectTester g_tester;
}  // namespace

AdminEffectTester& GetAdminEffectTester() { return g_tester; }
void ResetAdminEffectTester() { g_tester = AdminEffectTester{}; }

}  // namespace qx::game
