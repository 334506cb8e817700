#pragma once
#include <QString>
#include <stdexcept>

// A line of a template or document that the model cannot take: it ends the reading at that line
// with this reason.
class LineRefused : public std::runtime_error
{
public:
    explicit LineRefused(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};
