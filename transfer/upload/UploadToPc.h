#pragma once
#include "platform/ClassicTimer.h"
#include "transfer/progress/PollStepWatch.h"
#include "transfer/progress/TransferParts.h"
#include "values/registers/ReadRegisters.h"

#include <cstdint>
#include <exception>
#include <functional>

// What the upload has others do.
struct UploadCalls {
    // Block Row's value texts from the registers this upload read; the others keep theirs. True when
    // a value of the document changed.
    std::function<bool(std::int16_t Row, const ReadRegisters &read)> PRO_Load_Block_From_Registers;
    std::function<void(std::int16_t Field, bool AfterOpen)> PRO_Fill_Settings_Grid;
    std::function<void()> PRO_Title_Modified;
    std::function<void()> PRO_Enter_Online_Mode;
    std::function<void()> MNU_Disconnect_Click;
};

// Transfer, "&Upload to PC": the control polls every polling block of the template UploadPasses
// times while a 10 ms tick follows its poll steps, records every failed request and counts the
// steps on the progress dialog. Then the port closes, the value texts of every block are rebuilt
// from the registers that this upload read (and only from those), the settings grid is refilled,
// the document is marked modified when a value changed, and, once every block was read, the tool goes online
// on a template with "ALWAYS" blocks. An upload that stays offline says why.
class UploadToPc
{
public:
    UploadToPc(const TransferParts &parts, UploadCalls calls);

    void MNU_Upload_Click();
    void TMR_Actualiza_valores_Timer();

    ClassicTimer TMR_Actualiza_valores{nullptr, 10};

private:
    // The steps that ended since the last tick; each makes progress.
    int TakeStepEvents();
    void StopOnLostCommunication();
    void Complete();
    // The message naming the polling blocks that no step read; empty when every one was read.
    QString UnreadBlocksText() const;
    void FailToStart(bool portOpened, const std::exception &failure);
    void FailInTick(const std::exception &failure);
    void StopWatching();

    TransferParts parts_;
    UploadCalls calls_;

    PollStepWatch watch_;
    // The registers of the blocks read so far in this upload.
    ReadRegisters read_;
    // Poll steps to end (every block, every pass) and those ended so far.
    std::int64_t stepsToEnd_ = 0;
    std::int64_t stepsEnded_ = 0;
};
