#pragma once

#include <string>

namespace tests {

// A mono 16-bit PCM WAV file of `seconds` of a quiet square wave.
std::string wavBytes(float seconds, int rate = 22050);

} // namespace tests
