#include "monkey/Monkey.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

#include "app/Start.h"
#include "base/Units.h"
#include "frame/Globals.h"
#include "support/ScriptedPlatform.h"
#include "support/music/Performers.h"
#include "support/program/Learner.h"

namespace sonavo::monkey {
namespace {

using Random = std::mt19937_64;

enum class ActionEnum {
    clickCaption,
    clickAnywhere,
    drag,
    typeWords,
    pressKey,
    changeSound,
    pullMicrophone,
    turnPages,
    wait,
};

constexpr struct {
    ActionEnum Action;
    int Weight;
} actionWeights[] = {
    {ActionEnum::clickCaption, 40},  {ActionEnum::clickAnywhere, 12}, {ActionEnum::drag, 5},
    {ActionEnum::typeWords, 10},     {ActionEnum::pressKey, 8},       {ActionEnum::changeSound, 10},
    {ActionEnum::pullMicrophone, 1}, {ActionEnum::turnPages, 3},      {ActionEnum::wait, 14},
};

/// What a learner might type into any field: names, the password, numbers in and out of range, paths good and bad.
constexpr std::array<std::string_view, 18> words = {
    "Alto\n",
    "Tenor\n",
    "FreeAccess\n",
    "wrong\n",
    "60\n",
    "-5\n",
    "7\n",
    "250\n",
    "+\n",
    "-\n",
    "99999999999\n",
    "0.5\n",
    "Resources/Lesson7/Accompaniment.mid\n",
    "Resources/Lesson7/SampleSound.ogg\n",
    "Resources/Lesson7\n",
    "a folder/with \"quotes\" and $(touch owned)\n",
    "\t",
    "A name that is far too long for the field of names\n",
};

constexpr std::array<Key, 9> keys = {Key::enter, Key::tab,   Key::escape, Key::backspace, Key::del,
                                     Key::left,  Key::right, Key::up,     Key::down};

/// Pressing these ends the program, which a learner does now and then, not at every chance.
constexpr std::array<std::string_view, 3> leavingCaptions = {"Exit", "Quit", "quit"};
constexpr double chanceOfLeaving = 0.03;

constexpr size_t shortCaption = 16;

constexpr double gaugeEveryMs = 10 * 60'000;

int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

double Chance(Random& random) { return std::uniform_real_distribution<double>(0, 1)(random); }

ActionEnum ChooseAction(Random& random) {
    int total = 0;
    for (const auto& row : actionWeights) total += row.Weight;
    int pick = Uniform(random, 0, total - 1);
    for (const auto& row : actionWeights) {
        if (pick < row.Weight) return row.Action;
        pick -= row.Weight;
    }
    return ActionEnum::wait;
}

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps the heap itself, and GCC ships no header for asking it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

long HeapKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Sounds with no regard for the song, and the performers that follow it.
SoundFunction ChooseSound(Random& random, std::string& description) {
    const double amplitude = std::pow(10.0, Chance(random) * 4.5);  // from 1 to full scale
    switch (Uniform(random, 0, 6)) {
        case 0: description = "silence"; return {};
        case 1: {
            const double frequency = 40 * std::pow(2.0, Chance(random) * 5.5);
            description = "a sine of " + std::to_string(frequency) + " Hz at " + std::to_string(amplitude);
            return
                [=](double timeMs) { return amplitude * std::sin(2 * std::numbers::pi * frequency * timeMs / 1000); };
        }
        case 2: {
            description = "noise at " + std::to_string(amplitude);
            return [=, noise = Random(random())](double) mutable {
                return amplitude * std::uniform_real_distribution<double>(-1, 1)(noise);
            };
        }
        case 3: {
            const double periodMs = Uniform(random, 150, 2000);
            description = "claps every " + std::to_string(periodMs) + " ms";
            return [=](double timeMs) { return 30000 * ClapSample(std::fmod(timeMs, periodMs)); };
        }
        case 4: description = "the song, sung"; return Singer({.CentsOff = Chance(random) < 0.5 ? 0.0 : 150.0});
        case 5: description = "the song, clapped"; return Clapper({.LateMs = Chance(random) < 0.5 ? 0.0 : 120.0});
        default:
            description = "the song, sung with gaps";
            return Singer({.Omits = [](int note) { return note % 3 == 1; }});
    }
}

class Monkey {
public:
    Monkey(uint64_t seed, const ReportRec& report) : random_(seed), report_(report) {}

    void Play(double durationMs) {
        while (scripted::TimeMs() < durationMs) {
            alarm(hangSeconds);
            ReplugMicrophone();
            Act(ChooseAction(random_));
            RunFor(Uniform(random_, 20, 1500));
            Gauge();
        }
        alarm(0);
    }

private:
    /// Real seconds that one action may take, sanitizers and a busy machine included, before it counts as a hang.
    static constexpr unsigned hangSeconds = 600;

    void Say(const std::string& action) const {
        report_.Action("screen " + std::to_string(CurrentScreen) + " at " +
                       std::to_string(static_cast<long>(scripted::TimeMs())) + " ms: " + action);
    }

    void Act(ActionEnum action) {
        switch (action) {
            case ActionEnum::clickCaption: return ClickCaption();
            case ActionEnum::clickAnywhere: return ClickAnywhere();
            case ActionEnum::drag: return Drag();
            case ActionEnum::typeWords: return TypeWords();
            case ActionEnum::pressKey: return PressKey();
            case ActionEnum::changeSound: return ChangeSound();
            case ActionEnum::pullMicrophone: return PullMicrophone();
            case ActionEnum::turnPages: return TurnPages();
            case ActionEnum::wait: return Wait();
        }
    }

    /// Buttons have short captions, and a screen of text would hide them.
    const scripted::TextRec* ChooseCaption() {
        const auto& texts = scripted::ShownFrame().Texts;
        std::vector<int> weights;
        for (const scripted::TextRec& text : texts) weights.push_back(text.Text.size() <= shortCaption ? 8 : 1);
        if (texts.empty()) return nullptr;
        return &texts[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
    }

    void ClickCaption() {
        const scripted::TextRec* chosen = ChooseCaption();
        if (!chosen) return ClickAnywhere();
        const scripted::TextRec& text = *chosen;
        for (const std::string_view leaving : leavingCaptions) {
            if (text.Text == leaving && Chance(random_) > chanceOfLeaving) return;
        }
        Say("click \"" + text.Text + "\"");
        Click(static_cast<int>(text.Position.X) + 4, windowHeight - static_cast<int>(text.Position.Y) - 4);
    }

    void ClickAnywhere() {
        const int x = Uniform(random_, 0, windowWidth - 1);
        const int y = Uniform(random_, 0, windowHeight - 1);
        Say("click at " + std::to_string(x) + "," + std::to_string(y));
        Click(x, y);
    }

    void Drag() {
        int x = Uniform(random_, 0, windowWidth - 1);
        int y = Uniform(random_, 0, windowHeight - 1);
        Say("drag from " + std::to_string(x) + "," + std::to_string(y));
        PointerEvent(InputKindEnum::press, x, y);
        for (int step = Uniform(random_, 1, 12); step > 0; --step) {
            x = std::clamp(x + Uniform(random_, -80, 80), -20, windowWidth + 20);
            y = std::clamp(y + Uniform(random_, -40, 40), -20, windowHeight + 20);
            PointerEvent(InputKindEnum::drag, x, y);
        }
        PointerEvent(InputKindEnum::release, x, y);
    }

    void TypeWords() {
        std::string text;
        if (Chance(random_) < 0.7) {
            text = words[Uniform(random_, 0, words.size() - 1)];
        } else {
            for (int length = Uniform(random_, 1, 60); length > 0; --length) text += char(Uniform(random_, 32, 126));
        }
        Say("type \"" + text + "\"");
        Type(text);
    }

    void PressKey() {
        const Key key = keys[Uniform(random_, 0, keys.size() - 1)];
        Say("press key " + std::to_string(static_cast<int>(key)));
        Press(key);
    }

    void ChangeSound() {
        std::string description;
        scripted::RoomSound = ChooseSound(random_, description);
        Say("the room now holds " + description);
    }

    void PullMicrophone() {
        pluggedAgainAtMs_ = scripted::TimeMs() + Uniform(random_, 500, 30'000);
        Say("pull the microphone");
        scripted::PlugMicrophone(false);
    }

    void ReplugMicrophone() {
        if (pluggedAgainAtMs_ < 0 || scripted::TimeMs() < pluggedAgainAtMs_) return;
        pluggedAgainAtMs_ = -1;
        Say("plug the microphone in again");
        scripted::PlugMicrophone(true);
    }

    /// The favourites lie fifteen pages into the lesson list, further than random clicks get.
    void TurnPages() {
        const int pages = Uniform(random_, 1, 16);
        Say("turn " + std::to_string(pages) + " pages");
        for (int page = 0; page < pages; ++page) {
            const auto& texts = scripted::ShownFrame().Texts;
            const auto next = std::ranges::find(texts, "NextPage", &scripted::TextRec::Text);
            if (next == texts.end()) return;
            Click(static_cast<int>(next->Position.X) + 4, windowHeight - static_cast<int>(next->Position.Y) - 4);
        }
    }

    void Wait() {
        // Mostly a breath; now and then long enough for a narrated lesson or a song to go on.
        const int ms = Chance(random_) < 0.8 ? Uniform(random_, 1000, 20'000) : Uniform(random_, 30'000, 300'000);
        Say("wait " + std::to_string(ms) + " ms");
        RunFor(ms);
    }

    void Gauge() {
        const double now = scripted::TimeMs();
        if (CurrentScreen != screenLessonSelection && now - lastGaugeMs_ < gaugeEveryMs) return;
        lastGaugeMs_ = now;
        report_.Gauge({now, CurrentScreen, scripted::LiveTextures(), scripted::LiveBuffers(), HeapKb(), ResidentKb()});
    }

    Random random_;
    const ReportRec& report_;
    double pluggedAgainAtMs_ = -1;
    double lastGaugeMs_ = 0;
};

}  // namespace

double PlayWithProgram(uint64_t seed, double durationMs, const ReportRec& report) {
    StartSonavo(std::filesystem::current_path() / "bin/sonavo");
    while (CurrentScreen == screenStartup) scripted::FireTimer();
    Monkey(seed, report).Play(durationMs);
    return scripted::TimeMs();
}

}  // namespace sonavo::monkey
