/*
 * Checks a pet status request and echoes its three selector bytes in the answer, leaving the other
 * fields at their defaults.
 */
#include "tools/demo/DemoPetStatus.h"

#include "tools/writers/PetFrameWriter.h"

namespace qx::demo {

std::optional<std::vector<uint8_t>> AnswerPetStatusRequest(const std::vector<uint8_t>& body) {
  if (body.size() < 4 || body[0] != 0xA9 || body[1] > 1) return std::nullopt;
  test::PetStatusFields fields;
  fields.kind = body[1];
  fields.source = body[2];
  fields.position = body[3];
  return test::MakePetStatusAnswer(fields);
}

}  // namespace qx::demo
