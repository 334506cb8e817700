#pragma once
#include <QList>
#include <QString>
#include <cstdint>

// One multiple-register write as it is to be sent: values[0] goes to register `first`, values[1] to
// the next one, and so on. Or, when `refusal` is not empty, why nothing may be sent.
struct RegisterWrite {
    std::int32_t first = 0;
    QList<std::int32_t> values;
    QString refusal;

    bool Refused() const { return !refusal.isEmpty(); }
    static RegisterWrite RefusedFor(const QString &reason) { return {0, {}, reason}; }
};
