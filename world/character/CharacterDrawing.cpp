/*
 * Draws one character in a fixed order around a CharacterDrawFrame, which carries the record, its
 * object, the model, the glow mode and the timer from phase to phase. RenderCharacter checks the
 * input and sets up the shared material state; DrawFrame runs the body phases, then cloth, light,
 * back items, weapons and effects. Phases leave results such as fullSet, clothColour and baseLight
 * in the frame for later ones, so their order matters.
 */
#include "world/character/CharacterDrawing.h"

#include "app/FrameProfiler.h"
#include "assets/BMD.h"
#include "assets/ModelManager.h"
#include "graphics/NamedTimings.h"
#include "renderer/SkinnedModelShader.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterAttachments.h"
#include "world/character/CharacterCloth.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterDrawFrame.h"
#include "world/character/CharacterEffectServices.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterLight.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterNeighbours.h"
#include "world/character/CharacterTypeEffects.h"
#include "world/character/MonsterBodies.h"
#include "world/character/PlayerBodies.h"

namespace qx::world {

// The enabled flag is copied once, so a single drawing is timed from start to end or not at all.
CharacterPhaseTimer::CharacterPhaseTimer() : enabled_(client::GetFrameProfilerConfig().enabled) {
  if (enabled_) startNs_ = lastNs_ = client::ProfilerNowNs();
}

// Charges the time since the previous mark to label, so a mark must follow the work it names. A
// gap of 2,500,000 ns is added as 2.5 ms.
void CharacterPhaseTimer::Mark(const char* label) {
  if (!enabled_) return;
  const int64_t now = client::ProfilerNowNs();
  client::graphics::AccumulateNamedTiming(label, static_cast<double>(now - lastNs_) / 1000000.0, 1);
  lastNs_ = now;
}

double CharacterPhaseTimer::TotalMs() const {
  return enabled_ ? static_cast<double>(client::ProfilerNowNs() - startNs_) / 1000000.0 : 0.0;
}

namespace {

// Phase 1 and, on the body-part path, phase 2; false when the frame ends.
bool DrawBodyPhases(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  const bool clothCreature = IsClothCreature(c.MonsterIndex);
  if (clothCreature) RenderClothCreature(f);
  if (o.Type == MODEL_PLAYER && !clothCreature) {
    PreparePlayerModel(f);
    RenderPlayerShadow(f);
  }
  if (o.Type != MODEL_PLAYER && !clothCreature) RenderMonsterBody(f);
  RenderModelOwnEffects(f);
  f.fullSet = o.Type == MODEL_PLAYER && c.LookFlag == 0 && CheckFullSet(c);
  ComputeClothColour(f);
  CharacterBaseLight(o, f.baseLight);
  ComputeCharacterLight(f);
  // A body drawn by one of these three exits skips the part slots and the guild mark, but true
  // still lets the cloth, weapon and effect phases run.
  if (RenderSpecialPlayerBody(f)) return true;
  if (c.Transformed != 0) return true;
  if (RenderAngelWorldUniform(f)) return true;
  RenderBodyPartSlots(f);
  // Unlike the exits above, this false makes DrawFrame return at once, without cloth, weapons or
  // effects.
  if (f.ended) return false;
  RenderCharacterGuildMark(c, o);
  return true;
}

void DrawFrame(CharacterDrawFrame& f) {
  CHARACTER& c = f.character;
  OBJECT& o = f.object;
  if (!DrawBodyPhases(f)) return;
  f.timer.Mark("cg_guild");
  if ((f.clothAllowed || c.Wing.Type >= 0) && !c.CrowdFarPlayer && !c.CrowdHideWing)
    RenderCharacterCloth(&c, &o, f.clothColour);
  f.timer.Mark("cg_cloth");
  const float flicker = RefreshCharacterLight(c, o, f.baseLight);
  f.timer.Mark("cc_guild_misc");
  const bool backInstead = RenderBackItems(&c, &o, true);
  f.timer.Mark("cc_back");
  // When the back items take the weapons' place, the hand weapons are not called and the effects
  // still follow. A false from the weapon drawing ends the frame before the effects.
  if (!backInstead && !RenderCharacterHandWeapons(c, o, flicker, f.glowMode)) return;
  f.timer.Mark("cc_weapons");
  RenderCharacterTypeEffects(c, o, f.fullSet);
  f.timer.Mark("cc_typefx");
  RenderCharacterMonsterEffectsAndMark(c, o);
  f.timer.Mark("cc_monfx_mark");
  RenderCharacterDarkSpirit(c, o);
  f.timer.Mark("cc_pet");
  RenderSummonerBookEffects(c, o);
  RenderCurseAuras(o);
}

}  // namespace

void RenderCharacter(CHARACTER* character, OBJECT* object, int glowMode) {
  if (character == nullptr || object == nullptr) return;
  CHARACTER& c = *character;
  if (IsAngelPlayerNpc(c)) CharacterNeighbours().ResetAngelNpc(c);
  ICharacterEffectServices& effects = CharacterEffectServices();
  const bool inspecting = effects.AdminInspectorOn();
  const void* inspected = inspecting ? effects.PushAdminInspectTarget(object, -1) : nullptr;

  CharacterPhaseTimer timer;
  bool deleteWhenDone = false;
  assets::BMD* model = assets::GetModel(object->Type);
  if (!object->Buffs.HasBuff(27) && model != nullptr && model->NumActions > 0) {
    // The character's models get material classes (bit 0); bit 1 marks the
    // hero, bit 2 a far crowd player drawn without the close-up extras.
    client::graphics::ModelMaterialContext& material = client::graphics::GetModelMaterialContext();
    // The context is shared by all model drawing, so it is copied here and put back after the
    // frame; otherwise the next model would inherit this character's flags.
    const client::graphics::ModelMaterialContext saved = material;
    // The hero outside a far crowd gets 1 + 2 = 3, another player in a far crowd 1 + 4 = 5.
    material.characterMaterialFlags = 1u | (&c == Hero ? 2u : 0u) | (c.CrowdFarPlayer ? 4u : 0u);
    CharacterDrawFrame frame{c, *object, *model, glowMode, timer};
    DrawFrame(frame);
    material = saved;
    deleteWhenDone = frame.deleteWhenDone;
  }
  if (timer.Enabled()) client::graphics::AccumulateNamedTiming("c_total", timer.TotalMs(), 1);
  // Tests the answer taken at the start, so the restore matches the push even if the inspector is
  // switched during the drawing.
  if (inspecting) effects.SetAdminInspectTarget(inspected);
  // A follower copy past its time goes only now, after its last drawing.
  if (deleteWhenDone) DeleteCharacterRecord(&c, object);
}

}  // namespace qx::world
