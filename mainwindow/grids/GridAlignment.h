#pragma once
#include <QString>

// The grid's alignment code for a column's alignment word, upper-cased as it stands (callers that
// allow blanks around it trim first): LEFT 0, RIGHT and the templates' spelling RIGTH 6, CENTER 3;
// any other word, the empty one included, 0.
int GridAlignmentCode(const QString &word);
