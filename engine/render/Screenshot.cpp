/*
 * Reads back the renderer's current surface, which flushes pending quads, and hands the pixels to
 * libpng in one call. The result tells whether the file was written.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Renderer.h"

#include <png.h>

namespace engine {

bool saveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels = Renderer::shared().readPixels();
    // Alpha left over from blending would make parts of the picture translucent.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    const Rect& area = Renderer::shared().surface().viewport;
    // Quick to write rather than small: a script may take many.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(area.width);
    image.height = png_uint_32(area.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The stride of 0 means tightly packed rows, as they were read.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
    png_image_free(&image);
    return written;
}

} // namespace engine
