#include "audio/Festival.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace sonavo::tools {

FestivalFolder::FestivalFolder(const std::filesystem::path& parent) {
    std::filesystem::create_directories(parent);
    std::string name = parent / "festival-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
    folder_ = name;
}

FestivalFolder::~FestivalFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

namespace {

/// Festival now and then dies on a script that it speaks well the next time, most often on a busy machine.
constexpr int attempts = 3;

/// The exit status, or -1 when festival could not be started.
int RunFestival(const std::string& scriptFile, const std::string& outputFile) {
    std::string program = "festival";
    std::string batchMode = "--batch";
    std::string script = scriptFile;
    char* const arguments[] = {program.data(), batchMode.data(), script.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return -1;
    int status = 0;
    if (waitpid(process, &status, 0) < 0) return -1;
    return status;
}

}  // namespace

std::string FestivalFolder::Run(std::string_view script) const {
    const std::string scriptFile = File("script.scm");
    const std::string outputFile = File("output.txt");
    if (!(std::ofstream(scriptFile) << script << std::flush)) throw std::runtime_error("cannot write " + scriptFile);

    int status = -1;
    for (int attempt = 0; attempt < attempts && status != 0; ++attempt) {
        status = RunFestival(scriptFile, outputFile);
        if (status == -1) throw std::runtime_error("cannot start festival; is it installed?");
    }
    if (status != 0) throw std::runtime_error("festival failed on this script:\n" + std::string(script));
    std::ostringstream output;
    output << std::ifstream(outputFile).rdbuf();
    return output.str();
}

std::string SchemeString(std::string_view text) {
    std::ostringstream literal;
    literal << std::quoted(text);
    return literal.str();
}

}  // namespace sonavo::tools
