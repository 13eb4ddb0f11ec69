// Preloaded into the shipped program, notes the time of every frame it shows: one line of milliseconds on the
// monotonic clock for each buffer swap, in the file that FRAME_TIMES names. The file that FRAME_WINDOW names gets the
// number of the window that the frames go to, as the X server knows it.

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

bool NoteWindow(unsigned long drawable) {
    std::FILE* const file = std::getenv("FRAME_WINDOW") ? std::fopen(std::getenv("FRAME_WINDOW"), "w") : nullptr;
    if (!file) return false;
    std::fprintf(file, "%lu\n", drawable);
    return std::fclose(file) == 0;
}

}  // namespace

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    static const auto swap = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    // Before the first frame's time, so that the window is known once a frame is.
    [[maybe_unused]] static const bool windowNoted = NoteWindow(drawable);
    if (std::FILE* const file = Times()) {
        const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(file, "%.3f\n", now.count());
        std::fflush(file);
    }
    swap(display, drawable);
}
