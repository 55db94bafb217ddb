// The keyframe tracks some effect types animate with: an angle and a
// position track of vector keys, a scale and an alpha track of float keys,
// each piecewise linear. A time no key covers leaves the output as it was.
#pragma once

#include "world/character/CharacterRecords.h"

namespace qx::world::effects {

inline VectorCurve& AngleTrack(OBJECT& o) { return o.VectorCurves[0]; }
inline VectorCurve& PositionTrack(OBJECT& o) { return o.VectorCurves[1]; }
inline FloatCurve& ScaleTrack(OBJECT& o) { return o.FloatCurves[0]; }
inline FloatCurve& AlphaTrack(OBJECT& o) { return o.FloatCurves[1]; }

inline void AddVec3Key(VectorCurve& track, const Vec3Key& key) { track.push_back(key); }
inline void AddFloatKey(FloatCurve& track, const FloatKey& key) { track.push_back(key); }
inline int Vec3KeyCount(const VectorCurve& track) { return static_cast<int>(track.size()); }
inline int FloatKeyCount(const FloatCurve& track) { return static_cast<int>(track.size()); }

inline void EvalAngleTrack(OBJECT& o, float out[3], float t) { SampleVectorCurve(out, t, AngleTrack(o)); }
inline void EvalPositionTrack(OBJECT& o, float out[3], float t) { SampleVectorCurve(out, t, PositionTrack(o)); }
inline void EvalScaleTrack(OBJECT& o, float* out, float t) { SampleFloatCurve(out, t, ScaleTrack(o)); }
inline void EvalAlphaTrack(OBJECT& o, float* out, float t) { SampleFloatCurve(out, t, AlphaTrack(o)); }

}  // namespace qx::world::effects
