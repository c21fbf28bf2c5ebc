// The effects module: one order position per sound code, each starting its sound at row 0.
#pragma once

#include "module_writer/it_writer.h"

namespace tessaly {

inline constexpr int kPositions = 113;  // codes 0 to 112
inline constexpr int kLastTone = 72;
inline constexpr int kFirstDrum = 73;
inline constexpr int kFirstEffect = 82;
inline constexpr int kSilence = 112;

it::Module BuildSoundModule();

}  // namespace tessaly
