#pragma once
#include "platform/SettingsSaveFailure.h"

#include <optional>

class MsgbSeam;

// A setting the user chose that could not be kept is told in a box: what it is, its file and the
// system's reason. Nothing is shown for one that was saved.
void TellSettingNotSaved(MsgbSeam &msgb, const std::optional<SettingsSaveFailure> &failure,
                         const QString &what);
