// Creation rules of the hit marks, plus signs, fire crackers and the other
// small flip-books whose steps sit with the sparks.
#include "world/fx/ParticleRuleFamilies.h"

namespace qx::world::fx {

namespace create_marks {

using A = const ParticleSpawnArgs&;
using P = ParticleRecord&;

void LifeAndScale(P p, A a, double life) {
  SetLife(p, life);
  p.Scale = a.Scale;
}

void CreateFirecracker(P p, A) {
  Set3(p.Angle, 0, 0, 0);
  p.Rotation = Rf(360);
  if (p.SubType == -1) {
    SetLife(p, 2);
    p.Scale = 0.25f;
    return;
  }
  // The floor of 1 keeps the bound positive for subtypes of -14 and below. Subtype 0 gives m = 15
  // and h = 7, so an R(m) of 10 becomes 3 * 0.15 = 0.45 on that axis. Taking h away lets the burst
  // go either way, while the extra 10 on z pushes it upwards.
  const int m = p.SubType + 15 > 1 ? p.SubType + 15 : 1;
  const int h = m / 2;
  Set3(p.Velocity, static_cast<float>(R(m) - h) * 0.15f, static_cast<float>(R(m) - h) * 0.15f,
       static_cast<float>(R(m) - h) * 0.15f + 10.0f);
  SetLife(p, 50);
  p.Scale = 0.1f;
}

const TypeCreateRule kRules[] = {
    {{32281}, [](P p, A a) { LifeAndScale(p, a, 20); }},
    {{32374}, [](P p, A a) { LifeAndScale(p, a, 16); }},
    {{32472}, [](P p, A a) { LifeAndScale(p, a, 4); }},
    {{32475}, [](P p, A a) { LifeAndScale(p, a, 5); }},
    {{32478}, [](P p, A a) {
       SetLife(p, 15);
       // Nine tenths of the caller's scale plus a random part: with Rf(2) at 1 and a.Scale at 1
       // the result is 0.3 + 0.9 = 1.2.
       p.Scale = (Rf(2) + 2) * 0.1f + a.Scale * 0.9f;
       p.Position[2] += Rf(20) + 80;
     }},
    {{32211}, CreateFirecracker},
    {{32242}, [](P p, A a) {
       SetLife(p, 20);
       p.Scale = a.Scale;
       p.Position[0] += Rf(30) - 15;
       p.Position[1] += Rf(30) - 15;
       p.Position[2] += 240;
     }},
};

}  // namespace create_marks

// The list points into a namespace-level array, so it stays valid after the return.
RuleList<TypeCreateRule> MarkCreateRules() { return {create_marks::kRules, std::size(create_marks::kRules)}; }

}  // namespace qx::world::fx
