#pragma once
#include <QString>

// Trimming in files and value texts removes spaces at both ends and nothing else (tabs stay).
QString TrimBlanks(const QString &text);
