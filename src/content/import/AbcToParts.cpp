#include "content/import/AbcToParts.h"

#include <algorithm>

#include "base/ShortString.h"
#include "content/PartsFile.h"
#include "content/notation/AbcTokens.h"

namespace sonavo {

std::string ConvertAbcToExerciseParts(std::string_view notation, ExerciseTypeEnum type, double speedFactor) {
    std::string parts = std::string(ExerciseTypeKeyword(type)) + '\n';
    parts += RealToShortStr(std::clamp(speedFactor, minSpeedFactor, maxSpeedFactor)) + '\n';
    int elementCount = 0;
    int partStart = 0;
    const auto endPart = [&] {
        if (elementCount == partStart) return;
        parts += std::to_string(partStart) + "; " + std::to_string(elementCount - 1) + "; f; 27; 39; a; 36; n.\n";
        partStart = elementCount;
    };
    while (!notation.empty()) {
        const std::string text = TakeLogicalLine(notation);
        const AbcLineRec line = ClassifyAbcLine(text);
        if (line.Kind != AbcLineEnum::body) continue;
        TextScanner body(line.Text);
        while (const auto token = NextAbcToken(body)) {
            if (token->Kind == AbcTokenEnum::note) ++elementCount;
            if (token->Kind == AbcTokenEnum::bar && token->Text.starts_with('|')) endPart();
        }
    }
    endPart();
    return parts;
}

}  // namespace sonavo
