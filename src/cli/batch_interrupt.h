#pragma once

namespace brontel {

// Ctrl+C (SIGINT) or SIGTERM while a batch draws: the first asks the batch to stop, so that
// it takes no new row, finishes and writes the rows it is drawing, and prints its summary; a
// second ends the process at once, as it would have without a batch. What a run killed so
// leaves, the next run into the folder clears. While an object lives the signals are caught;
// dropping it restores what was there before.
class BatchInterrupt {
public:
    BatchInterrupt();
    ~BatchInterrupt();
    BatchInterrupt(const BatchInterrupt&) = delete;
    BatchInterrupt& operator=(const BatchInterrupt&) = delete;

    // The signal that asked the batch to stop; 0 while none has.
    static int signal();
};

}  // namespace brontel
