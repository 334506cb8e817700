#pragma once
#include <QString>
#include <stdexcept>

// Why an export could not make its file, in words for the "Error!" box.
class ExportFailure : public std::runtime_error
{
public:
    explicit ExportFailure(const QString &description) : std::runtime_error(description.toStdString()) {}
};
