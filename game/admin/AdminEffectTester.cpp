/*
 * Lets an administrator try out effects and mesh render flags. Text actions change one shared
 * tester state, and a tick with the current time repeats or steps the chosen entry from that
 * state. Families 0 to 3 spawn sprites, particles, effects and joints from the catalogue; family 4
 * spawns nothing and turns on a mesh preview of the target instead. Entries that fail go into a
 * skip set that stepping passes over. LoadAdminCrashGuard has to run before the loops, so that the
 * entry being tried is written to disk and one left there by an earlier run is skipped.
 */
#include "game/admin/AdminEffectTester.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "assets/ModelManager.h"
#include "game/admin/AdminEffectCatalogue.h"
#include "game/admin/AdminFreeCamera.h"
#include "game/admin/AdminTarget.h"
#include "platform/CaughtExceptionLog.h"
#include "platform/ClientLogWrite.h"
#include "platform/UserCacheFiles.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/effects/EffectPool.h"
#include "world/fx/JointPool.h"
#include "world/fx/ParticlePool.h"
#include "world/fx/SpritePool.h"

namespace qx::game {

namespace {

constexpr const char* kLastEntryFile = "qx_admintool_last.txt";
constexpr const char* kSkipFile = "qx_admintool_skip.txt";
constexpr size_t kGuardLineLimit = 63;
constexpr size_t kSkipFileLimit = 64 * 1024;
constexpr uint32_t kContinuousMs = 200;
constexpr int kMinLoopMs = 150;

const AdminRenderFlag kRenderFlags[kAdminRenderFlagCount] = {
    {"COLOR", 0x1},        {"TEXTURE", 0x2},     {"CHROME", 0x4},         {"METAL", 0x8},
    {"LIGHTMAP", 0x10},    {"SHADOWMAP", 0x20},  {"BRIGHT", 0x40},        {"DARK", 0x80},
    {"EXTRA", 0x100},      {"CHROME2", 0x200},   {"WAVE", 0x400},         {"CHROME3", 0x800},
    {"CHROME4", 0x1000},   {"NODEPTH", 0x2000},  {"CHROME5", 0x4000},     {"OIL", 0x8000},
    {"CHROME6", 0x10000},  {"CHROME7", 0x20000}, {"DOPPELGANGER", 0x40000}, {"CHROME8", 0x80000},
    {"FLAME_CHROME", 0x100000}, {"WAVE_EXT", 0x10000000},
};

AdminEffectTester g_tester;

// The signed difference keeps the test right across a wrap of the tick counter: now 5 against
// deadline 0xFFFFFFFB gives 10, so it is reached. This holds while the two are less than 2^31 ms
// apart.
bool TesterTickReached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool ReadIndex(const std::string& action, size_t prefix, int& value) {
  if (action.size() <= prefix) return false;
  char* end = nullptr;
  const long n = std::strtol(action.c_str() + prefix, &end, 10);
  // The number must run to the end of the text: "fx:12" gives 12, "fx:12a" is refused. On a
  // refusal value stays untouched.
  if (end == nullptr || *end != '\0') return false;
  value = static_cast<int>(n);
  return true;
}

int TargetMeshCount() {
  const AdminTarget& target = GetAdminTarget();
  if (target.object == nullptr) return 0;
  const assets::BMD* model = assets::GetModel(target.object->Type);
  return model != nullptr ? model->NumMeshs : 0;
}

// The pool's creation inside a guard: a C++ exception thrown by it counts as
// a failed creation, and `caught` names it. A processor fault is not caught
// here: the client's crash reporter records it, and the last-entry file
// names the culprit.
template <typename Create>
bool GuardedSpawn(Create&& create, std::string& caught) {
  try {
    create();
    return true;
  } catch (...) {
    caught = CaughtExceptionText();
    return false;
  }
}

void StopLoops() {
  g_tester.continuous = g_tester.effectLoop = g_tester.variableLoop = false;
}

}  // namespace

AdminEffectTester& GetAdminEffectTester() { return g_tester; }
void ResetAdminEffectTester() { g_tester = AdminEffectTester{}; }
const AdminRenderFlag* AdminRenderFlags() { return kRenderFlags; }

std::string AdminSkipKey(int family, int row) { return std::to_string(family) + ":" + std::to_string(row); }

void RebuildAdminEffectList() {
  // The list holds row indices into the family's table, not effect numbers. It is a snapshot and
  // has to be rebuilt after a change of family or filter.
  g_tester.list.clear();
  const AdminNamedTable table = GetAdminEffectFamily(g_tester.family);
  const std::string filter = Lower(g_tester.filter);
  for (size_t i = 0; i < table.count; ++i)
    if (filter.empty() || Lower(table.rows[i].name).find(filter) != std::string::npos)
      g_tester.list.push_back(static_cast<int>(i));
}

void StepAdminEffect(int direction) {
  AdminEffectTester& t = g_tester;
  if (t.family == 4) {
    const int n = TargetMeshCount();
    // -1 means all meshes, so there are n + 1 positions. With 3 meshes, a step of +1 from mesh 2
    // gives (1 + 2 + 2 + 3) % 4 - 1 = -1, and a step of -1 from there gives 2.
    if (n > 0) t.selectedMesh = (direction + 2 + t.selectedMesh + n) % (n + 1) - 1;
    return;
  }
  if (t.list.empty()) return;
  const int size = static_cast<int>(t.list.size());
  int& selected = t.selected[t.family];
  // A selection that the filter has hidden is not found, and the step then counts from position 0.
  int position = 0;
  for (int i = size - 1; i >= 0; --i)
    if (t.list[static_cast<size_t>(i)] == selected) {
      position = i;
      break;
    }
  // At most one round: when every listed entry is in the skip set, a step of one ends where it
  // started instead of running forever.
  for (int tries = 0; tries < size; ++tries) {
    position = ((size + position + direction) % size + size) % size;
    if (t.skipSet.count(AdminSkipKey(t.family, t.list[static_cast<size_t>(position)])) == 0) break;
  }
  selected = t.list[static_cast<size_t>(position)];
}

void SpawnAdminEffect(int family, int number, int subType, std::string& hint) {
  AdminEffectTester& t = g_tester;
  const AdminTarget& target = GetAdminTarget();
  float position[3] = {};
  // The camera point takes precedence over a selected bone. With neither, the call ends with a
  // hint and creates nothing.
  if (t.spawnAtCamera) {
    GetAdminCameraPoint(position);
    position[2] += 80.0f;
  } else if (target.selectedBone >= 0 && target.selectedBone < target.boneCount) {
    for (int i = 0; i < 3; ++i) position[i] = target.bonePositions[target.selectedBone][i];
  } else {
    hint = "Selecione um osso ou use o ponto da c\xC3\xA2mera";
    return;
  }
  world::OBJECT* owner = target.object != nullptr ? target.object
                         : world::Hero != nullptr ? &world::Hero->Object
                                                  : nullptr;
  const float angle[3] = {0.0f, 0.0f, 0.0f};
  bool created = true;
  std::string caught;
  switch (family) {
    case 0:
      created = GuardedSpawn(
          [&] { world::fx::SpawnSprite(number, position, t.scale, t.colour, owner, 0.0f, subType); }, caught);
      break;
    case 1:
      created = GuardedSpawn(
          [&] { world::fx::SpawnParticle(number, position, angle, t.colour, subType, t.scale, owner); }, caught);
      break;
    case 2:
      created = GuardedSpawn(
          [&] { world::effects::SpawnEffect(number, position, angle, t.colour, subType, owner); }, caught);
      break;
    case 3: {
      const float aim[3] = {position[0], position[1], position[2] + 200.0f};
      created = GuardedSpawn(
          [&] { world::fx::SpawnJoint(number, position, aim, angle, subType, owner, t.scale); }, caught);
      break;
    }
    default: return;
  }
  if (!created) {
    // Logged when the entry joins the skip set: once per entry, however
    // often the continuous spawn retries it.
    const std::string key = AdminSkipKey(family, t.selected[family]);
    // The key is built from the selected row, not from number, so the two must belong together, as
    // they do in ApplyAdminEffect. The set in memory grows here; the skip file is left alone.
    if (t.skipSet.insert(key).second)
      ClientLogWrite("[AdminEffectTester] effect %s (number %d, sub-type %d) failed to create: %s\r\n", key.c_str(),
                     number, subType, caught.c_str());
    hint = "Este efeito falhou ao ser criado e ser\xC3\xA1 pulado no loop";
  }
}

void ApplyAdminEffect(std::string& hint) {
  const AdminEffectTester& t = g_tester;
  if (t.family < 0 || t.family > 3) return;
  const AdminNamedTable table = GetAdminEffectFamily(t.family);
  const int row = t.selected[t.family];
  if (table.count == 0 || row < 0 || static_cast<size_t>(row) >= table.count) return;
  SpawnAdminEffect(t.family, table.rows[row].number, t.subType, hint);
}

void TickAdminEffectLoop(uint32_t now, std::string& hint) {
  AdminEffectTester& t = g_tester;
  const bool looping = t.effectLoop || t.variableLoop;
  if (!looping) {
    // Continuous spawning rests while a loop runs. Sprites are created on each tick, the other
    // families every 200 ms at most.
    if (t.continuous && TesterTickReached(now, t.nextContinuous)) {
      t.nextContinuous = now + (t.family == 0 ? 0 : kContinuousMs);
      ApplyAdminEffect(hint);
    }
  } else if (TesterTickReached(now, t.nextLoop)) {
    t.nextLoop = now + static_cast<uint32_t>(std::max(t.intervalMs, kMinLoopMs));
    if (t.family != 4) {
      if (t.variableLoop) {
        // With subMax 2 the sub-type runs 0, 1, 2 and back to 0. If the effect loop is on too, the
        // entry steps only at that return, so the next entry starts at sub-type 0.
        if (t.subType >= t.subMax) {
          t.subType = 0;
          if (t.effectLoop) StepAdminEffect(+1);
        } else {
          ++t.subType;
        }
      } else {
        StepAdminEffect(+1);
      }
      // Written before the creation: a run that dies in it leaves the culprit named.
      if (!t.lastPath.empty())
        client::platform::WritePrivateFile(t.lastPath, AdminSkipKey(t.family, t.selected[t.family]));
      ApplyAdminEffect(hint);
    } else {
      bool wrapped = false;
      if (t.variableLoop) {
        t.flagIndex = (t.flagIndex + 1) % kAdminRenderFlagCount;
        wrapped = t.flagIndex == 0;
        // 0xC0 keeps the BRIGHT and DARK bits as they were set; the rest is replaced by the one
        // flag in turn. From 0x42, CHROME gives 0x44.
        t.renderFlags = (t.renderFlags & 0xC0u) | kRenderFlags[t.flagIndex].bit;
      }
      // With both loops on, the mesh changes once per full round of flags; with the effect loop
      // alone, at each interval.
      if (t.effectLoop && (!t.variableLoop || wrapped)) StepAdminEffect(+1);
    }
  }
  // The preview needs a target and either continuous mode or a loop. It is worked out anew on each
  // tick, and the log line is written on a change only.
  const bool preview = t.family == 4 && (t.continuous || looping) && GetAdminTarget().kind != 0;
  if (preview != t.meshPreview) ClientLogWrite(preview ? "[AdminTool] mesh preview on\r\n" : "[AdminTool] mesh preview off\r\n");
  t.meshPreview = preview;
}

void LoadAdminCrashGuard(const std::string& folder) {
  AdminEffectTester& t = g_tester;
  // The files are read once per tester state. An empty folder leaves both paths empty, and the
  // later writes and removals test for that.
  if (t.guardLoaded) return;
  t.guardLoaded = true;
  if (folder.empty()) return;
  t.lastPath = folder + "/" + kLastEntryFile;
  t.skipPath = folder + "/" + kSkipFile;
  std::string last;
  if (client::platform::ReadPrivateFile(t.lastPath, last, kSkipFileLimit)) {
    // A file still here names an entry that an earlier run wrote and did not remove. It is deleted
    // once read, so the same entry is not added again at each start.
    client::platform::RemovePrivateFile(t.lastPath);
    last = last.substr(0, std::min(last.find_first_of("\r\n"), kGuardLineLimit));
    // Appended before the skip file is read below, so the entry is already skipped in this run.
    if (!last.empty()) client::platform::AppendPrivateFile(t.skipPath, last + "\n");
  }
  std::string skips;
  if (client::platform::ReadPrivateFile(t.skipPath, skips, kSkipFileLimit)) AddAdminSkipLines(skips, t.skipSet);
}

void AddAdminSkipLines(const std::string& text, std::set<std::string>& skipSet) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, std::min(end - at, kGuardLineLimit));
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (!line.empty()) skipSet.insert(line);
    at = end + 1;
  }
}

void RemoveAdminLastEntryFile() {
  if (!g_tester.lastPath.empty()) client::platform::RemovePrivateFile(g_tester.lastPath);
}

bool HandleAdminEffectAction(const std::string& action, bool hasTarget, bool playerBody, std::string& hint) {
  AdminEffectTester& t = g_tester;
  int n = 0;
  if (action.rfind("fam-", 0) == 0) {
    // A recognised action with a bad index still returns true: it was handled, with no change.
    // Only an unknown action returns false.
    if (!ReadIndex(action, 4, n) || n < 0 || n > 4) return true;
    t.family = n;
    StopLoops();
    RebuildAdminEffectList();
  } else if (action == "fx-prev" || action == "fx-next") {
    StepAdminEffect(action == "fx-next" ? +1 : -1);
    ApplyAdminEffect(hint);
  } else if (action.rfind("fx:", 0) == 0) {
    // n is a row of the whole table, not a place in the filtered list. Family 4 is refused before
    // the table is asked for.
    if (!ReadIndex(action, 3, n) || t.family > 3 || n < 0 ||
        static_cast<size_t>(n) >= GetAdminEffectFamily(t.family).count)
      return true;
    t.selected[t.family] = n;
    ApplyAdminEffect(hint);
  } else if (action == "fx-cont" || (action == "fx-apply" && t.family == 4)) {
    // Family 4 has nothing to spawn, so "fx-apply" switches its preview on and off as "fx-cont"
    // does.
    t.continuous = !t.continuous;
    if (t.family == 4) {
      if (t.continuous && playerBody) {
        hint = "RenderMesh funciona em objetos, NPCs, monstros e itens. Jogador \xC3\xA9 desenhado por partes";
      } else {
        hint = hasTarget ? "" : "Selecione um alvo primeiro";
      }
    }
  } else if (action == "fx-apply") {
    ApplyAdminEffect(hint);
  } else if (action == "fx-loop" || action == "fx-varloop") {
    bool& loop = action == "fx-loop" ? t.effectLoop : t.variableLoop;
    loop = !loop;
    t.nextLoop = 0;
    // Without this removal the next start would take the last looped entry for a failed one and
    // skip it.
    if (!t.effectLoop && !t.variableLoop) RemoveAdminLastEntryFile();
  } else if (action == "fx-clear") {
    world::effects::ClearEffects();
    world::fx::ClearParticles();
    world::fx::ClearJoints();
    hint = "Efeitos removidos da tela";
  } else if (action == "skip-clear") {
    // Set and file go together, or the next start would read the entries back.
    t.skipSet.clear();
    if (!t.skipPath.empty()) client::platform::RemovePrivateFile(t.skipPath);
  } else if (action == "where-0" || action == "where-1") {
    t.spawnAtCamera = action == "where-1";
  } else if (action.rfind("flag:", 0) == 0) {
    if (ReadIndex(action, 5, n) && n >= 0 && n < kAdminRenderFlagCount) t.renderFlags ^= kRenderFlags[n].bit;
  } else {
    return false;
  }
  return true;
}

std::string AdminEffectName() {
  const AdminEffectTester& t = g_tester;
  if (t.family == 4) return t.selectedMesh < 0 ? "Todas as malhas" : "Malha " + std::to_string(t.selectedMesh);
  const AdminNamedTable table = GetAdminEffectFamily(t.family);
  const int row = t.selected[t.family];
  if (table.count == 0 || row < 0 || static_cast<size_t>(row) >= table.count) return "-";
  return table.rows[row].name;
}

std::string AdminEffectPosition() {
  const AdminEffectTester& t = g_tester;
  const AdminNamedTable table = GetAdminEffectFamily(t.family);
  // Counts rows of the whole table from 1, so row 4 of 120 shows as "5 de 120" even under a
  // filter; an empty list shows 0.
  const int shown = t.list.empty() ? 0 : t.selected[std::clamp(t.family, 0, 4)] + 1;
  return std::to_string(shown) + " de " + std::to_string(table.count);
}

void RenderAdminMeshPreview(world::OBJECT& object) {
  const AdminEffectTester& t = g_tester;
  if (GetAdminTarget().object != &object) return;
  assets::BMD* model = assets::GetModel(object.Type);
  if (model == nullptr || model->Meshs.empty()) return;
  const int count = static_cast<int>(model->Meshs.size());
  // selectedMesh may have been chosen on a target with more meshes. The early returns all stand
  // before BeginRender, so each begin gets its EndRender.
  if (t.selectedMesh >= count) return;
  model->SetBodyLight(t.colour);
  assets::IMeshDrawTarget& target = assets::GetMeshDrawTarget();
  target.BeginRender(1.0f);
  // With 5 meshes, -1 gives the range 0 to 5 and a selected mesh 2 gives 2 to 3, the end excluded.
  const int first = t.selectedMesh < 0 ? 0 : t.selectedMesh;
  const int end = t.selectedMesh < 0 ? count : t.selectedMesh + 1;
  for (int mesh = first; mesh < end; ++mesh)
    target.DrawMesh(*model, mesh, static_cast<int32_t>(t.renderFlags), 1.0f, t.blendMesh, t.blendMeshLight, t.texU,
                    t.texV, -1);
  target.EndRender();
}

}  // namespace qx::game
