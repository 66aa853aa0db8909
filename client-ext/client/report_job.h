// The one report upload of the process. It runs on a thread of its own and outlives whoever started it.
#pragma once

#include "net/report_exchange.h"

namespace brisvane::report {

struct Job {
    enum State : i32 { Idle, Sending, Saved, Failed, Refused };

    /// How the upload ended; empty while it runs.
    std::string message;
    State state = Idle;
    /// How many uploads have been started.
    i32 generation = 0;
    /// 1 once saved, the code of a refusal, and otherwise 0.
    i32 detail = 0;
};

/// False, with the job unchanged, while another upload runs or when no thread can be started.
bool start_upload(std::string_view server, std::string_view name, ByteView payload, const Timing& timing = {});

Job current_job();

}  // namespace brisvane::report
