/*
 * Spreads the key values of the deployment settings over the network modules that use them.
 */
#include "net/DeploymentNetworkKeys.h"

#include "app/DeploymentSettings.h"
#include "net/PacketCipher.h"
#include "net/RequestFilterTable.h"
#include "net/StreamScramble.h"
#include "net/WarpKeyGenerator.h"

namespace qx::network {

// Replaces the keys process-wide, so it belongs before the first packet: both ends must cipher and
// filter with the same values.
void ApplyDeploymentNetworkKeys(const client::DeploymentSettings& settings) {
  SetPacketKeyMask(settings.packetKeyMask);
  SetPacketCipherConstants(settings.cipherCheckSeed, settings.cipherLengthMask);
  SetStreamScrambleKeys(settings.streamScrambleAdd, settings.streamScrambleXor);
  SetRequestFilterTable(settings.requestFilter);
  CKeyGenerater::Instance().SetRows(settings.warpKeyMultipliers, settings.warpKeyAddends, settings.warpKeySubtrahends,
                                    settings.warpKeyDivisors);
}

}  // namespace qx::network
