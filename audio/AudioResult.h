// The result codes of the audio back end, written in parentheses in its log
// lines. 0 is success; every failure is negative.
#pragma once

namespace qx::audio {

enum AudioResult : int {
  kAudioOk = 0,
  kAudioError = -1,            // unspecified failure
  kAudioInvalidArgs = -2,      // a null handle, an offset out of range, a bad origin
  kAudioDoesNotExist = -3,     // the data-file system could not open the file
  kAudioAtEnd = -4,            // a read at the end of the file
  kAudioBadSeek = -5,          // the file refused a seek or has no position
  kAudioFormatUnsupported = -6,  // not a sound file the decoder reads
  kAudioTooLong = -7,          // more decoded frames than a sound may hold
  kAudioNoData = -8,           // a sound file without a single frame
  kAudioDeviceFailed = -9,     // the output device did not open
};

}  // namespace qx::audio
