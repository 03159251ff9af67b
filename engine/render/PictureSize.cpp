/*
 * Finds a picture's pixel size without decoding it. The first two bytes choose the format: a PNG
 * has its size at a fixed place, while a JPEG is walked segment by segment up to its frame header.
 * Read failures are not handled on the spot but caught by one check at the end.
 */
#include "engine/render/PictureSize.h"

#include <fstream>

namespace engine {

std::optional<Size> peekPictureSize(const std::string& path) {
    constexpr uint32_t kPngStart = 0x8950, kPngSizeAt = 16;
    constexpr uint32_t kJpegStart = 0xFFD8, kJpegBaselineFrame = 0xFFC0, kJpegProgressiveFrame = 0xFFC2;

    std::ifstream file(path, std::ios::binary);
    // Reads big-endian, so bytes 0x01 0x02 give 258. Past the end it yields 0xFF bytes and leaves
    // the stream failed.
    const auto number = [&](int bytes) {
        uint32_t value = 0;
        while (bytes-- > 0)
            value = value << 8 | uint8_t(file.get());
        return value;
    };
    uint32_t width = 0, height = 0;
    if (const uint32_t start = number(2); start == kPngStart) {
        file.seekg(kPngSizeAt);
        width = number(4);
        height = number(4);
    } else if (start == kJpegStart) {
        // Each segment is a marker and a length that counts itself.
        for (uint32_t marker = number(2); file && marker != kJpegBaselineFrame && marker != kJpegProgressiveFrame;
             marker = number(2))
            file.ignore(std::max(number(2), 2u) - 2);
        file.ignore(3); // the length and the bits to a sample
        height = number(2);
        width = number(2);
    }
    // A zero side, or one above 65535, counts as a broken header.
    const auto isSound = [](uint32_t side) { return side >= 1 && side <= UINT16_MAX; };
    if (!file || !isSound(width) || !isSound(height))
        return std::nullopt;
    return Size{float(width), float(height)};
}

} // namespace engine
