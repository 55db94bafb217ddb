// The guild manager's budget page: the three guild tax rates on sliders
// (dragged by their grips while the hero may manage, saved with "Update"),
// the guild zen warehouse and the deposit field with its "Deposit" button.
#pragma once

namespace qx::ui::guild {

void RenderGuildBudgetPage();
// A left press on a tax grip starts its drag; true when it did.
bool PressOnGuildBudgetPage();
// A left release on the page; true when the page used it.
bool ReleaseOnGuildBudgetPage();

}  // namespace qx::ui::guild
