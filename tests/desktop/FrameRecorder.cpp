// Preloaded into the shipped program, notes the time of every frame it shows: one line of milliseconds on the
// monotonic clock for each buffer swap, in the file that FRAME_TIMES names.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using SwapFunction = void (*)(void* display, unsigned long drawable);

std::FILE* Times() {
    static std::FILE* const file = std::getenv("FRAME_TIMES") ? std::fopen(std::getenv("FRAME_TIMES"), "w") : nullptr;
    return file;
}

}  // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    static const auto swap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    if (std::FILE* const file = Times()) {
        const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(file, "%.3f\n", now.count());
        std::fflush(file);
    }
    swap(display, drawable);
}
