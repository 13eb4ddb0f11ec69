/// What the learner is told when a file cannot be imported.
#pragma once

#include "content/import/ImportProblem.h"
#include "frame/MessageBar.h"

namespace sonavo {

/// `lesson` is the favourite that the file was to go into.
MessageLinesRec ImportAlert(ImportProblemEnum problem, int lesson);

}  // namespace sonavo
