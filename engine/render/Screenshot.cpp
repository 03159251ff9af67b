#include "engine/render/Screenshot.h"

#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <memory>

namespace engine {

bool saveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels = Renderer::shared().readPixels();
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    const Rect& area = Renderer::shared().surface().viewport;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), area.width, area.height, 32, int(area.width) * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

} // namespace engine
