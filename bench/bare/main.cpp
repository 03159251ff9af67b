// A bare start: the game's Java VM, and one cleared frame in a GL context like the game's. Then it prints a line.
#include "host/desktop/EmbeddedVm.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cstdio>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window) || !embeddedvm::start({}, false))
        std::_Exit(EXIT_FAILURE);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::puts("started");
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
