// The look of the Monk chain skill while it runs: the caster drawn dashing
// from target to target with a trail, after-images gathering round the
// target once hits were sent, and the caster's own body where it stands.
#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/Math3D.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/character/CharacterRecords.h"
#include "world/character/HeadingHelpers.h"
#include "world/items/MonkSystem.h"
#include "world/object/PartObject.h"

namespace qx::world {

namespace {

constexpr int kDashAction = 251;
constexpr int kMaxAfterImages = 5;
// The skill answer starts the caster's skill progress at 1 and nothing
// advances it while the chain runs.
constexpr float kSkillProgress = 1.0f;
constexpr float kWhite[3] = {1.0f, 1.0f, 1.0f};

float Distance(const float a[3], const float b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The alpha is read from the object at the moment of the call, so a caller fades the part by
// setting c.Object.Alpha just before drawing.
void DrawPart(CHARACTER& c, _PART_t& part, bool translate, int glowMode) {
  RenderPartObject(c.Object, part.Type, &part, c.PartLight, c.Object.Alpha, part.Level * 8, part.ExcellentOption,
                   part.AncientOption, false, false, translate, glowMode, 2);
}

// The dash trail behind the caster, its angle turned from its heading.
void SpawnDashTrail(OBJECT& o, const float light[3], int subType) {
  const float angle[3] = {90.0f, 0.0f, o.Angle[2] - 180.0f};
  GetEffectSpawner().SpawnEffectKeyed(743, o.Position, angle, light, subType, &o, 0.8f, 0, 0);
}

}  // namespace

// The distance is taken before the move and both steps are compared with it. With time 10 and
// look-ahead 11 the steps are 5 and 6.05 units, so from 6 units away the object moves 5 and the
// answer is true. The flag is only set here; DrawChainDash clears it once it has made its
// particle.
bool CMonkSystem::StepTowardTarget(OBJECT& o, const float target[3], float time, float lookAhead) {
  const float d = Distance(o.Position, target);
  const float m = time * time * 0.05f;
  // Faced from where the step starts, so a step that ends on the target
  // keeps its heading.
  if (d > 0.0f) {
    o.Angle[2] = CalcHeadingAngle(o.Position, target);
    // The smaller length keeps a long step from running past the target, and d is above zero here,
    // so the division below is defined.
    const float moved = std::min(m, d);
    for (int i = 0; i < 3; ++i) o.Position[i] += (target[i] - o.Position[i]) / d * moved;
  }
  if (lookAhead == 0.0f) return false;
  const float reach = lookAhead * lookAhead * 0.05f;
  if (m < d && d < reach) {
    arrived_ = true;
    return true;
  }
  return false;
}

// Each pose is made by changing the caster's own object, drawing it and putting it back, so the
// stages must keep their order. The method runs for each part; the timers, effects and target
// changes sit behind advance so that a caster with many parts does not run them several times a
// frame.
void CMonkSystem::DrawChainDash(CHARACTER& c, _PART_t& part, bool translate, int glowMode) {
  OBJECT& o = c.Object;
  const int savedAction = o.CurrentAction;
  const float savedAlpha = o.Alpha;
  const float savedFrame = o.AnimationFrame;
  float savedPosition[3], savedStart[3], savedAngle[3];
  for (int i = 0; i < 3; ++i) {
    savedPosition[i] = o.Position[i];
    savedStart[i] = o.StartPosition[i];
    savedAngle[i] = o.Angle[i];
  }
  // The dash advances on the first part drawn in a frame.
  const uint32_t serial = client::FrameSerial.load();
  const bool advance = serial != dashFrameSerial_;
  dashFrameSerial_ = serial;

  if (dashTarget_ < chainTargetCount_ && static_cast<size_t>(dashTarget_) < chainIndices_.size()) {
    const CHARACTER* target = GetCharacter(chainIndices_[static_cast<size_t>(dashTarget_)]);
    if (target != nullptr) {
      if (advance) {
        // With the progress fixed at 1 this gives (1 + 1) × 0.2 = 0.4, below the limit of 1.9.
        dashFrame_ = std::min((kSkillProgress + 1.0f) * 0.2f, 1.9f);
        const float tick = static_cast<float>(client::GetTickFactor());
        dashTime_ += tick;
        dashLookAhead_ = dashTime_ + tick;
      }
      for (int i = 0; i < 3; ++i) o.StartPosition[i] = o.Position[i];
      // The object was put back after the last draw, so the step starts at the caster's real place
      // and its length comes from the whole time run so far: 20 ticks give 20 units, 40 give 80.
      // Later parts of the frame see the same time and land on the same spot.
      StepTowardTarget(o, target->Object.Position, dashTime_, dashLookAhead_);
      // StartPosition holds the place before the step, so this is the length of the dash, which
      // passes 30 units after about 24.5 ticks.
      if (advance && Distance(o.Position, o.StartPosition) > 30.0f && !trailStarted_) {
        SpawnDashTrail(o, kWhite, 3);
        trailStarted_ = true;
      }
      if (advance && arrived_) {
        GetEffectSpawner().SpawnParticle(32478, target->Object.Position, o.Angle, kWhite, 0, 1.0f);
        arrived_ = false;
      }
      // The dash moves on by at most one target a frame until it has caught up with the hits sent.
      // The clocks restart so that the run to the next target begins at the caster again.
      if (advance && dashTarget_ < chainHitsSent_) {
        ++dashTarget_;
        dashFrame_ = 0.1f;
        dashTime_ = dashLookAhead_ = 0.0f;
        trailStarted_ = arrived_ = false;
      }
      o.CurrentAction = kDashAction;
      o.AnimationFrame = dashFrame_;
      DrawPart(c, part, translate, glowMode);
      o.CurrentAction = static_cast<uint16_t>(savedAction);
      o.AnimationFrame = savedFrame;
      for (int i = 0; i < 3; ++i) o.Position[i] = savedPosition[i];
      o.Angle[2] = savedAngle[2];
    }
  }

  if (chainHitsSent_ > 0 && !chainIndices_.empty()) {
    // After the last target dashTarget_ can equal the list size, so it is held to the last entry.
    const size_t current = std::min(static_cast<size_t>(dashTarget_), chainIndices_.size() - 1);
    const CHARACTER* target = GetCharacter(chainIndices_[current]);
    const int count = static_cast<int>(afterImages_.size());
    // The count is both the next key and the frame threshold: images join once the caster's frame
    // passes 0, 2, 4, 6 and 8, at 0, 60, 120, 180 and 240 degrees round the target.
    if (advance && target != nullptr && savedFrame > 2.0f * static_cast<float>(count) && count < kMaxAfterImages) {
      const float turn[3] = {0.0f, 0.0f, 60.0f * static_cast<float>(count)};
      client::Matrix34 rotation;
      client::EulerDegreesToMatrix(turn, rotation);
      const float offset[3] = {150.0f, 150.0f, 0.0f};
      float turned[3];
      client::RotateVector(offset, rotation, turned);
      MonkDashPath path;
      for (int i = 0; i < 3; ++i) path.target[i] = target->Object.Position[i];
      path.start[0] = path.target[0] + turned[0];
      path.start[1] = path.target[1] + turned[1];
      path.start[2] = path.target[2];
      const float length = Distance(path.start, path.target);
      for (int i = 0; i < 3; ++i) path.direction[i] = length > 0.0f ? (path.target[i] - path.start[i]) / length : 0.0f;
      path.scale = 0.2f;
      afterImages_[count] = path;
      afterImageTimer_ = 0.0f;
    }
    for (const auto& [number, path] : afterImages_) {
      for (int i = 0; i < 3; ++i) {
        o.StartPosition[i] = path.start[i];
        o.Position[i] = path.start[i];
      }
      o.Alpha = path.scale;
      // The image faces the caster's real place, which only the saved copy still holds at this
      // point.
      o.Angle[2] = CalcHeadingAngle(path.start, savedPosition);
      const int timer = static_cast<int>(afterImageTimer_ * 10.0f);
      if (advance && timer == 15) {
        static constexpr float kGrey[3] = {0.2f, 0.2f, 0.2f};
        SpawnDashTrail(o, kGrey, 4);
      }
      if (advance && timer == 10 && dashTarget_ < chainTargetCount_ && target != nullptr)
        GetEffectSpawner().SpawnParticle(32478, target->Object.Position, o.Angle, kWhite, 0, 1.0f);
      o.CurrentAction = kDashAction;
      o.AnimationFrame = afterImageTimer_;
      DrawPart(c, part, translate, glowMode);
    }
  }

  // This has to come before the last draw, which shows the part in the caster's real pose;
  // otherwise the image's place and alpha would stay in the object.
  o.CurrentAction = static_cast<uint16_t>(savedAction);
  o.Alpha = savedAlpha;
  o.AnimationFrame = savedFrame;
  for (int i = 0; i < 3; ++i) {
    o.Position[i] = savedPosition[i];
    o.StartPosition[i] = savedStart[i];
    o.Angle[i] = savedAngle[i];
  }
  DrawPart(c, part, translate, glowMode);
}

}  // namespace qx::world
