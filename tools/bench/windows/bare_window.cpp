#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "bench/usage.h"

// bench-bare-window WIDTH HEIGHT [IDLE_SECONDS]: what SDL and the graphics driver cost before any game does. It shows
// one picture, of one pixel, since a driver loads the greater part of itself only when it first draws. Then it may wait
// for events that long, and tell what waiting cost.
int main(int argc, char** argv) {
    if ((argc != 3 && argc != 4) || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!picture) return EXIT_FAILURE;

    std::uint32_t pixel = 0xFF1B7F5F;
    SDL_UpdateTexture(picture, nullptr, &pixel, sizeof pixel);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_Delay(100);  // the driver may draw on threads of its own

    std::printf("cpu_ms: %f\nmain_thread_ms: %f\n", Usage::ProcessMilliseconds(), Usage::ThreadMilliseconds());
    const Usage::Memory memory = Usage::CurrentMemory();
    std::printf("resident_mib: %f\nunshared_mib: %f\n", memory.resident, memory.unshared);
    if (argc == 4) {
        const double idleMilliseconds = std::atof(argv[3]) * 1000;
        const double before = Usage::ProcessMilliseconds();
        const double start = Usage::MillisecondsOf(CLOCK_MONOTONIC);
        for (double now = start; now < start + idleMilliseconds; now = Usage::MillisecondsOf(CLOCK_MONOTONIC)) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(start + idleMilliseconds - now) + 1);
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            }
        }
        const double elapsed = Usage::MillisecondsOf(CLOCK_MONOTONIC) - start;
        std::printf("idle_cpu_percent: %f\n", 100 * (Usage::ProcessMilliseconds() - before) / elapsed);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
