// Runs the monkey for hours of virtual time, each start of the program in a process of its own, in one installation
// that keeps its records from start to start. It fails on a crash, a hang, a numbered stop, or textures, buffers or
// memory that grow from one visit of the lesson list to the next.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "monkey/Monkey.h"
#include "support/TestFiles.h"

namespace sonavo::monkey {
namespace {

constexpr double msPerHour = 3'600'000;
constexpr int screenLessonList = 6;
constexpr size_t actionsShownOnFailure = 40;
/// A start of the program for less than this is not worth its loading.
constexpr double shortestStartMs = 60'000;

struct ChildRec {
    double PlayedMs = 0;
    bool Finished = false;
    std::deque<std::string> LastActions;
    int ActionCount = 0;
};

struct TotalsRec {
    double PlayedMs = 0;
    int Starts = 0;
    int Quits = 0;
    int Actions = 0;
    std::map<int, int> ActionsByScreen;
    int MostTextures = 0;
    int MostBuffers = 0;
    long MostHeapKb = 0;
    long MostResidentKb = 0;
};

void WriteLine(int fd, const std::string& line) {
    const std::string text = line + '\n';
    for (size_t written = 0; written < text.size();) {
        const ssize_t now = write(fd, text.data() + written, text.size() - written);
        if (now <= 0) return;
        written += static_cast<size_t>(now);
    }
}

[[noreturn]] void RunChild(int fd, uint64_t seed, double durationMs) {
    const ReportRec report{
        .Action = [fd](const std::string& action) { WriteLine(fd, "A " + action); },
        .Gauge =
            [fd](const GaugeRec& gauge) {
                std::ostringstream line;
                line << "G " << gauge.TimeMs << ' ' << gauge.Screen << ' ' << gauge.Textures << ' ' << gauge.Buffers
                     << ' ' << gauge.HeapKb << ' ' << gauge.ResidentKb;
                WriteLine(fd, line.str());
            },
    };
    WriteLine(fd, "D " + std::to_string(PlayWithProgram(seed, durationMs, report)));
    std::exit(0);
}

class Judge {
public:
    explicit Judge(TotalsRec& totals) : totals_(totals) {}

    /// Empty while all is well, else what went wrong.
    std::string Take(const std::string& line, ChildRec& child) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "A") return TakeAction(line.substr(2), child);
        if (kind == "D") {
            child.Finished = true;
            fields >> child.PlayedMs;
        }
        if (kind == "G") return TakeGauge(fields, child);
        return {};
    }

    void StartChild() {
        firstVisitMs_ = -1;
        baselineTextures_ = baselineBuffers_ = 0;
        baselineHeapKb_ = 0;
    }

private:
    /// What the lesson list holds in the first minutes after its first visit sets what it may hold later. Some slots of
    /// the sound bank get their buffer only when first used, and keep it; a leak grows beyond the slack.
    static constexpr double settlingMs = 20 * 60'000;
    static constexpr int slack = 4;
    /// The last lesson's accompaniment and song stay loaded; five minutes of sound are 26 MB.
    static constexpr long heapSlackKb = 64 * 1024;

    std::string TakeAction(const std::string& action, ChildRec& child) {
        child.LastActions.push_back(action);
        if (child.LastActions.size() > actionsShownOnFailure) child.LastActions.pop_front();
        ++child.ActionCount;
        int screen = 0;
        long timeMs = 0;
        if (std::sscanf(action.c_str(), "screen %d at %ld ms", &screen, &timeMs) == 2) {
            ++totals_.ActionsByScreen[screen];
            child.PlayedMs = static_cast<double>(timeMs);
        }
        return {};
    }

    std::string TakeGauge(std::istringstream& fields, ChildRec& child) {
        GaugeRec gauge{};
        fields >> gauge.TimeMs >> gauge.Screen >> gauge.Textures >> gauge.Buffers >> gauge.HeapKb >> gauge.ResidentKb;
        child.PlayedMs = gauge.TimeMs;
        totals_.MostTextures = std::max(totals_.MostTextures, gauge.Textures);
        totals_.MostBuffers = std::max(totals_.MostBuffers, gauge.Buffers);
        totals_.MostHeapKb = std::max(totals_.MostHeapKb, gauge.HeapKb);
        totals_.MostResidentKb = std::max(totals_.MostResidentKb, gauge.ResidentKb);
        if (gauge.Screen != screenLessonList) return {};
        if (firstVisitMs_ < 0) firstVisitMs_ = gauge.TimeMs;
        if (gauge.TimeMs < firstVisitMs_ + settlingMs) {
            baselineTextures_ = std::max(baselineTextures_, gauge.Textures);
            baselineBuffers_ = std::max(baselineBuffers_, gauge.Buffers);
            baselineHeapKb_ = std::max(baselineHeapKb_, gauge.HeapKb);
            return {};
        }
        if (gauge.HeapKb > baselineHeapKb_ + heapSlackKb) {
            return "the heap grew from " + std::to_string(baselineHeapKb_) + " kB to " + std::to_string(gauge.HeapKb) +
                   " kB";
        }
        if (gauge.Textures > baselineTextures_ + slack || gauge.Buffers > baselineBuffers_ + slack) {
            return "the lesson list holds " + std::to_string(gauge.Textures) + " textures and " +
                   std::to_string(gauge.Buffers) + " buffers, after " + std::to_string(baselineTextures_) + " and " +
                   std::to_string(baselineBuffers_);
        }
        return {};
    }

    TotalsRec& totals_;
    double firstVisitMs_ = -1;
    int baselineTextures_ = 0;
    int baselineBuffers_ = 0;
    long baselineHeapKb_ = 0;
};

std::string DescribeStatus(int status) {
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "hung" : std::string("killed by signal ") + strsignal(WTERMSIG(status));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return "ended with code " + std::to_string(WEXITSTATUS(status));
    return {};
}

void ShowFailure(const std::string& problem, const ChildRec& child, const Path& log) {
    std::cerr << "The monkey found a fault: " << problem << "\nIts last actions:\n";
    for (const std::string& action : child.LastActions) std::cerr << "  " << action << '\n';
    std::ifstream debugLog(log);
    std::cerr << "The debug log:\n" << debugLog.rdbuf() << '\n';
}

void ShowTotals(const TotalsRec& totals) {
    std::cout << "Played " << totals.PlayedMs / msPerHour << " hours of virtual time in " << totals.Starts
              << " starts of the program (" << totals.Quits << " ended by Exit or Quit), " << totals.Actions
              << " actions.\nActions by screen:";
    for (const auto& [screen, count] : totals.ActionsByScreen) std::cout << ' ' << screen << ':' << count;
    std::cout << "\nAt most " << totals.MostTextures << " textures and " << totals.MostBuffers << " buffers";
    std::cout << ", a heap of at most " << totals.MostHeapKb << " kB and at most " << totals.MostResidentKb
              << " kB resident";
    std::cout << ".\n";
}

int Run(uint64_t seed, double hours) {
    TemporaryFolder bundle;
    LinkResources(bundle / "Resources");
    std::filesystem::current_path(bundle.Location());
    TotalsRec totals;
    Judge judge(totals);
    while (totals.PlayedMs + shortestStartMs < hours * msPerHour) {
        int channel[2];
        if (pipe(channel) != 0) return 2;
        const uint64_t childSeed = seed * 1000 + static_cast<uint64_t>(totals.Starts);
        const pid_t pid = fork();
        if (pid == 0) {
            close(channel[0]);
            RunChild(channel[1], childSeed, hours * msPerHour - totals.PlayedMs);
        }
        close(channel[1]);
        ++totals.Starts;
        judge.StartChild();
        ChildRec child;
        std::string problem;
        FILE* lines = fdopen(channel[0], "r");
        for (char buffer[4096]; problem.empty() && std::fgets(buffer, sizeof buffer, lines);) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            problem = judge.Take(line, child);
        }
        if (!problem.empty()) kill(pid, SIGKILL);
        fclose(lines);
        int status = 0;
        waitpid(pid, &status, 0);
        if (problem.empty()) problem = DescribeStatus(status);
        totals.PlayedMs += child.PlayedMs;
        totals.Actions += child.ActionCount;
        if (!problem.empty()) {
            ShowFailure(problem, child, bundle / "Resources/ResourceFiles/debug.txt");
            ShowTotals(totals);
            return 1;
        }
        if (!child.Finished) ++totals.Quits;
        std::cout << "Start " << totals.Starts << " played " << child.PlayedMs / 60'000 << " minutes in "
                  << child.ActionCount << " actions" << (child.Finished ? "" : ", and was left by the last") << ": "
                  << (child.LastActions.empty() ? std::string("none") : child.LastActions.back()) << std::endl;
    }
    ShowTotals(totals);
    return 0;
}

}  // namespace
}  // namespace sonavo::monkey

int main(int argc, char** argv) {
    uint64_t seed = 1;
    double hours = 0.5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed") seed = std::stoull(argv[i + 1]);
        if (option == "--hours") hours = std::stod(argv[i + 1]);
    }
    return sonavo::monkey::Run(seed, hours);
}
