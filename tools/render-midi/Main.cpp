/// Renders one MIDI file as the program renders an accompaniment.
#include <cstdlib>
#include <iostream>

#include "synth/Synth.h"

int main(int argc, char** argv) {
    using namespace sonavo;
    if (argc != 4) {
        std::cerr << "usage: render-midi BANK.sf2 IN.mid OUT.wav\n";
        return EXIT_FAILURE;
    }
    const char* bank = argv[1];
    const char* midi = argv[2];
    const char* wav = argv[3];
    ConfigureSynth(bank);
    switch (RenderMidiFile(midi, wav)) {
        case RenderResultEnum::done: return EXIT_SUCCESS;
        case RenderResultEnum::badBank: std::cerr << bank << " is not a usable SoundFont\n"; break;
        case RenderResultEnum::badMidiFile: std::cerr << midi << " is not a MIDI file that can be played\n"; break;
        case RenderResultEnum::cannotWrite: std::cerr << wav << " could not be written\n"; break;
    }
    return EXIT_FAILURE;
}
