#pragma once
#include <QString>

// A value as a document line can hold it. The format has no quoting: a line end would end the
// line, a "," the entry and a ";" the value, so each becomes a blank and the value reads back
// in its place, as it was apart from them.
QString DocumentValueText(QString value);
