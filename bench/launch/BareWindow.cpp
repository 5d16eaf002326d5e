// The baseline of the launch measure: the least that a program does to show a frame in an SDL window with a renderer.
// It fills the window with the colour of the game's first frame and goes on presenting it until it is asked to quit.
//   bare_window WIDTHxHEIGHT
#include <cstdio>

#include <SDL.h>

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: bare_window WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    for (bool quitting = false; !quitting;) {
        for (SDL_Event event; SDL_PollEvent(&event);) quitting |= event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0x1a, 0x12, 0x26, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_Quit();
    return 0;
}
