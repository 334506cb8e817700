#pragma once
#include <QString>

#include <cstdint>

// One record of a transfer: a frame of its traffic, or a retry or failure it met. Which fields a
// record fills depends on its kind; the others stay empty.
struct Info_Rec_Errors {
    // The received frame's text; for an upload retry, the polling block's first register.
    QString Received;
    // The sent frame's text; for an upload retry, the polling block's last register.
    QString Transmitted;
    // "FC 3" (upload), "FC-6" (download), empty for traffic.
    QString FunctionCode;
    // The register and value text being written (download).
    QString Register;
    QString Value;
    // What the controller answered: its exception text or a no-response text.
    QString Response;
    // The retry the record stands for; 0 for traffic and a download's final failure.
    std::uint8_t RetryNumber = 0;

    bool operator==(const Info_Rec_Errors &) const = default;
};
