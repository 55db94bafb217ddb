// Wing-effect expressions and wing effect file lines: any bytes parse or are
// refused without a crash or a runaway recursion; an accepted expression
// keeps every child before its parent and evaluates to a float; the file's
// entries keep plain texture names and parsed expressions. The bytes are also
// tried inside a call, as a seeded rand and as the fields of a valid line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/FrameClock.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/items/FxExpr.h"
#include "world/items/WingFxTable.h"

namespace {

void CheckExpression(std::string_view text) {
  qx::world::FxExpr expr;
  const bool accepted = qx::world::ParseFxExpr(text, expr);
  if (accepted != (expr.root >= 0)) std::abort();
  if (!accepted) return;
  if (static_cast<size_t>(expr.root) >= expr.nodes.size()) std::abort();
  for (size_t i = 0; i < expr.nodes.size(); ++i) {
    const qx::world::FxExprNode& n = expr.nodes[i];
    for (int32_t child : {n.a, n.b, n.c, n.d})
      if (child >= static_cast<int32_t>(i)) std::abort();
  }
  qx::world::FxRandMemo memo;
  for (double time : {0.0, 123456.0, -1.0e12})
    {
      qx::client::WorldTimeMs = time;
      qx::world::EvaluateFxExpr(expr, memo);
    }
  if (memo.count > qx::world::FxRandMemo::kCapacity) std::abort();
}

void CheckWingText(std::string_view text) {
  qx::world::WingFxTable table;
  qx::world::ReadWingFxText(text, table);
  for (const auto& [type, entries] : table) {
    if (type < 0 || type >= 8192) std::abort();
    for (const qx::world::WingFxEntry& e : entries) {
      if (e.bone < 0 || e.textureName.empty() || e.textureName.find_first_of("\\/:") != std::string::npos ||
          e.textureName.find("..") != std::string::npos)
        std::abort();
      if (e.size.root < 0 || e.red.root < 0 || e.green.root < 0 || e.blue.root < 0) std::abort();
    }
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzWingFxExpressions)(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckExpression(bytes);
  CheckExpression("Range160667E(" + bytes + ",6,1,0)");
  CheckExpression("rand@" + bytes);
  CheckWingText(bytes);
  CheckWingText("12 5 0 0 15 flare.jpg " + bytes + " 1 1 1\n");
  CheckWingText("12 5 0 0 15 " + bytes + "\n");
  qx::client::WorldTimeMs = 0.0;
  return 0;
}
