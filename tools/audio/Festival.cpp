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

std::string FestivalFolder::Run(std::string_view script) const {
    std::string scriptFile = File("script.scm");
    const std::string outputFile = File("output.txt");
    if (!(std::ofstream(scriptFile) << script << std::flush)) throw std::runtime_error("cannot write " + scriptFile);

    std::string program = "festival";
    std::string batchMode = "--batch";
    char* const arguments[] = {program.data(), batchMode.data(), scriptFile.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start festival; is it installed?");

    int status = 0;
    if (waitpid(process, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("festival failed on this script:\n" + std::string(script));
    }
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
