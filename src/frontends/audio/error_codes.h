// The error codes the module-music layer reports, numbered as its callers know them.
#pragma once

namespace tessaly::audio {

inline constexpr int kOk = 0;
inline constexpr int kCannotOpenFile = 2;
inline constexpr int kNoSoundDriver = 3;
inline constexpr int kInvalidHandle = 5;
inline constexpr int kUnsupportedFormat = 6;
inline constexpr int kInvalidPosition = 7;
inline constexpr int kNotInitialised = 8;
inline constexpr int kAlreadyInitialised = 14;

}  // namespace tessaly::audio
