#pragma once

struct TransferParts;

// A transfer that lost the controller: communication off and the port closed, the window back,
// the line offline, and the progress dialog left with Ok and the error.
void EndTransferOnLostCommunication(const TransferParts &parts);
