#include <random>

#include "app/Start.h"
#include "base/Random.h"
#include "platform/Window.h"

int main() {
    std::error_code unknown;
    sonavo::SeedRandom(std::random_device()());
    sonavo::StartSonavo(std::filesystem::read_symlink("/proc/self/exe", unknown));
    sonavo::RunEventLoop();
}
