#pragma once

// What a headless run of the game binary recorded with --sound, read back to hear what the player
// heard.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "support/Heard.h"

namespace gamebinary {

// A WAV file of 16-bit stereo at 44.1 kHz, as Heard; nothing heard when it cannot be read.
inline testsupport::Heard ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    testsupport::Heard h;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return h;
    auto u16 = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                     (static_cast<uint8_t>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(u16(22), 2);   // channels
    EXPECT_EQ(u16(34), 16);  // bits a sample
    for (size_t at = 44; at + 1 < bytes.size(); at += 2)
        h.samples.push_back(static_cast<float>(static_cast<int16_t>(u16(at))) / 32767.0f);
    return h;
}

}  // namespace gamebinary
