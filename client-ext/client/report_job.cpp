/*
 * Sends one problem report at a time from a detached thread, while the game asks how it is going.
 * start_upload marks the shared job as Sending, the thread opens a socket and sends, and the
 * result is written back as Saved, Failed or Refused. The job is the only state that both sides
 * share, and each access to it holds the mutex.
 */
#include "client/report_job.h"

#include <unistd.h>

#include <bit>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/text.h"
#include "client/log.h"

namespace brisvane::report {
namespace {

struct GuardedJob {
    std::mutex mutex;
    Job job;
};

/// Never destroyed: an upload may still end while the process exits.
GuardedJob& JOB = *new GuardedJob;

// Keeps the generation, so a result stays tied to the upload that start_upload counted.
void set(Job::State state, i32 detail, std::string message) {
    const std::lock_guard lock(JOB.mutex);
    JOB.job = {std::move(message), state, JOB.job.generation, detail};
}

Result<UdpSocket> open_socket_to(const std::string& server) {
    const std::optional<Address> address = Address::resolve(server);
    if (!address) return Failure{concat("Cannot find the server ", server, ".")};
    // The local socket is bound in the address family of the server, since an IPv4 socket cannot
    // connect to an IPv6 address.
    Result<UdpSocket> socket = UdpSocket::bind(Address::any(address->family()));
    const std::optional<std::string> error = socket ? socket->connect(*address) : socket.error();
    if (error) return Failure{"No network: " + *error};
    return socket;
}

/// Tells this upload from those of other players and of earlier runs.
u32 new_report_id() {
    using namespace std::chrono;
    const nanoseconds now = system_clock::now().time_since_epoch();
    const auto whole_seconds = static_cast<u32>(now / seconds(1));
    // The remainder is below 1,000,000,000 nanoseconds and so fits into 32 bits.
    const auto fraction = static_cast<u32>((now % seconds(1)).count());
    // Rotating by 16 puts the fast-changing low bits of the seconds into the upper half, away from
    // those of the fraction. A clock set before 1970 gives 1 instead.
    const u32 moment = now.count() >= 0 ? fraction ^ std::rotl(whole_seconds, 16) : 1;
    return moment ^ static_cast<u32>(getpid());
}

void publish(const UploadOutcome& outcome) {
    switch (outcome.kind) {
        case UploadOutcome::Saved:
            log::info("report: saved on the server as " + outcome.text);
            return set(Job::Saved, 1, outcome.text);
        case UploadOutcome::NotSent:
            log::info(concat("report: not sent (", outcome.text, ")"));
            return set(Job::Failed, 0, outcome.text);
        case UploadOutcome::Refused:
            log::info(concat("report: refused (", outcome.code, ": ", outcome.text, ")"));
            return set(Job::Refused, outcome.code, outcome.text);
    }
}

void upload(const std::string& server, const std::string& name, const Bytes& payload, const Timing& timing) {
    Result<UdpSocket> socket = open_socket_to(server);
    if (!socket) return set(Job::Failed, 0, socket.error());
    publish(send(*socket, new_report_id(), name, payload, timing));
}

}  // namespace

bool start_upload(std::string_view server, std::string_view name, ByteView payload, const Timing& timing) {
    // The thread cannot publish before this lock is released, so the job is only marked once the thread exists.
    const std::lock_guard lock(JOB.mutex);
    // A running upload is never replaced. The caller has to wait until the job has left Sending.
    if (JOB.job.state == Job::Sending) return false;
    try {
        // The thread gets copies of everything, because the caller's views may be gone before the
        // upload ends.
        std::thread(upload, std::string(server), std::string(name), Bytes(payload.begin(), payload.end()), timing)
            .detach();
    } catch (const std::system_error&) {
        // The job is untouched here, so the last result and its generation remain readable.
        return false;
    }
    // The new generation lets a caller tell this upload from the one before. Message and detail
    // start empty again.
    JOB.job = {.state = Job::Sending, .generation = JOB.job.generation + 1};
    return true;
}

Job current_job() {
    const std::lock_guard lock(JOB.mutex);
    // A copy is returned, so the caller can read it after the lock is released.
    return JOB.job;
}

}  // namespace brisvane::report
