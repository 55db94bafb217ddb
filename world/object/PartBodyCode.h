// The recipes of the part body drawn in code (player states, bone sprites,
// capes, conditional rows), named in the recipe rows.
#pragma once

#include "world/object/PartBody.h"

namespace qx::world::partbody {

// Each function here draws the part by itself when its recipe row matches, in place of a list of
// steps. All share the PartRecipeCode signature, so a row can hold any of them as a plain function
// pointer. Returning true ends the call; returning false means nothing was drawn and leaves the
// part to the rows after it, so a function must not return false once it has drawn. The row's key
// and condition say when a function is tried.
bool Draw5423(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw7484(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
// Shared by the rows of models 7488 and 7498, so a change here shows on both.
bool DrawWhiteAlready(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawWhiteAlreadyOrNothing(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8517(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw1330(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw1335(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw2335(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8536(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
// Serves three rows: two need the hide-skin condition and a call outside simple mode, the third
// (5450 and its group) only hide-skin. It can therefore run in simple mode too.
bool DrawGlowSkins(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
// Named by three rows, of which only the 4927 group is passed over in simple mode.
bool DrawHideSkinMeshes(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw1326Group(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw1222(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPartStyle(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawColourWings(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawColourWingCapes(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8031(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState247(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState374(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState366(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState655(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState316(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawState315(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawPlayerState312(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8064(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw674(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
// Its row matches every type from 0 up, so it has to return false for a type it does not draw;
// otherwise no later row would be reached.
bool DrawMonkMapped(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawLevelClassTexture(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
// Its row spans 3584 to 6144, and later rows such as 3900 and 4391 lie inside that span. They are
// reached only when this returns false.
bool DrawIndexRangeItems(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw3900(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw736(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool DrawScrollPulse(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw3355(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw3359(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw3372(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw4391(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw4392(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw7967(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8501(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw8090(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw1327(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);
bool Draw7487(assets::BMD& m, OBJECT& o, int type, float alpha, int flags);

}  // namespace qx::world::partbody
