// The socket error numbers the transport reports. They keep the Windows
// socket error values the connection code was written against, whatever the
// operating system underneath says.
#pragma once

namespace qx::network {

inline constexpr int kSocketErrorInterrupted = 10004;      // resolution cancelled
inline constexpr int kSocketErrorBadHandle = 10009;
inline constexpr int kSocketErrorAccessDenied = 10013;
inline constexpr int kSocketErrorBadAddress = 10014;
inline constexpr int kSocketErrorInvalidArgument = 10022;
inline constexpr int kSocketErrorTooManyOpen = 10024;
inline constexpr int kSocketErrorWouldBlock = 10035;
inline constexpr int kSocketErrorInProgress = 10036;
inline constexpr int kSocketErrorAlready = 10037;
inline constexpr int kSocketErrorNotSocket = 10038;
inline constexpr int kSocketErrorMessageSize = 10040;
inline constexpr int kSocketErrorFamilyNotSupported = 10047;
inline constexpr int kSocketErrorAddressInUse = 10048;
inline constexpr int kSocketErrorAddressNotAvailable = 10049;
inline constexpr int kSocketErrorNetworkDown = 10050;
inline constexpr int kSocketErrorNetworkUnreachable = 10051;
inline constexpr int kSocketErrorConnectionAborted = 10053;
inline constexpr int kSocketErrorConnectionReset = 10054;
inline constexpr int kSocketErrorNoBuffers = 10055;
inline constexpr int kSocketErrorIsConnected = 10056;
inline constexpr int kSocketErrorNotConnected = 10057;
inline constexpr int kSocketErrorShutdown = 10058;
inline constexpr int kSocketErrorTimedOut = 10060;
inline constexpr int kSocketErrorRefused = 10061;
inline constexpr int kSocketErrorHostDown = 10064;
inline constexpr int kSocketErrorHostUnreachable = 10065;
inline constexpr int kSocketErrorVersionNotSupported = 10092;
inline constexpr int kSocketErrorHostNotFound = 11001;
inline constexpr int kSocketErrorTryAgain = 11002;
inline constexpr int kSocketErrorNoRecovery = 11003;
inline constexpr int kSocketErrorNoData = 11004;

// The error of the calling thread's last failed socket call (0 before any);
// what the back ends report when they stored none themselves.
int SystemLastSocketError();
void SetSystemLastSocketError(int error);

}  // namespace qx::network
