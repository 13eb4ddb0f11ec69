/// What the learner is told when a file cannot be imported.
#pragma once

#include "content/import/ImportProblem.h"
#include "frame/MessageBar.h"

namespace sonavo {

MessageLinesRec ImportAlert(ImportProblemEnum problem);

}  // namespace sonavo
