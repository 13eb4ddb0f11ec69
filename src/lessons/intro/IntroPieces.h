/// The scores of the general introduction. Each replaces the song, the options and the take.
#pragma once

namespace sonavo {

/// The nine quarter notes of the lesson's own folder.
void LoadBeatScore();
/// The same, as if they had all been clapped perfectly.
void LoadBeatDemoScore();

/// The line that the king of cats sings, with its words and its loudness.
void LoadRhythmDemoScore();

void LoadWaltzScore();
/// The same, as if it had been counted with just the right loudness.
void LoadWaltzDemoScore();

void LoadQuizScore();

/// The note that sounds at that time; outside the song, the first or the last.
int NoteAt(int timeMs);

}  // namespace sonavo
