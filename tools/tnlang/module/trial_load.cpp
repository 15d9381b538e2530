#include "tnlang/module/trial_load.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

#include "tnlang/errors.hpp"

namespace tnlang::cli {

namespace {

constexpr char completed = 'k'; // the child's answer when attempt returned
constexpr char failed = 'f';    // followed by the Failure's message

[[noreturn]] void run_child(const std::function<void()>& attempt, int answer)
{
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing >= 0) {
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
    }
    std::string reply(1, completed);
    try {
        attempt();
    } catch (const std::exception& e) {
        reply = failed + std::string(e.what());
    }
    for (std::string_view rest = reply; !rest.empty();) {
        const ssize_t written = write(answer, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // No destructor, no exit handler: they are the parent's.
    _exit(0);
}

std::string how_it_ended(int status)
{
    if (WIFSIGNALED(status)) {
        const char* name = sigabbrev_np(WTERMSIG(status));
        return "killed by " + (name ? "SIG" + std::string(name) : "signal " + std::to_string(WTERMSIG(status)));
    }
    return "exited with " + std::to_string(WEXITSTATUS(status));
}

} // namespace

void try_in_child(const std::function<void()>& attempt, const std::string& damaged)
{
    int answer[2];
    if (pipe2(answer, O_CLOEXEC) != 0)
        throw Failure(damaged + "cannot be tried: " + std::strerror(errno));
    // Nothing buffered is written twice.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(answer[0]);
        close(answer[1]);
        throw Failure(damaged + "cannot be tried: " + std::strerror(error));
    }
    if (child == 0) {
        close(answer[0]);
        run_child(attempt, answer[1]);
    }
    close(answer[1]);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + trial_time_limit;
    const auto left = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return ms > 0 ? static_cast<int>(ms) : 0;
    };
    std::string reply;
    bool timed_out = false;
    for (;;) {
        pollfd waiting{answer[0], POLLIN, 0};
        const int ready = poll(&waiting, 1, left());
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timed_out = true;
            break;
        }
        char block[4096];
        const ssize_t got = read(answer[0], block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        reply.append(block, static_cast<std::size_t>(got));
    }
    close(answer[0]);
    int status = 0;
    // An answer given, the child only has to exit; one that closed its end
    // without exiting is held to the same limit.
    while (!timed_out) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            break;
        if (left() == 0)
            timed_out = true;
        else
            usleep(1000);
    }
    if (timed_out) {
        kill(child, SIGKILL);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        throw Failure(damaged + "is damaged: the loader failed on it (timed out after " +
                      std::to_string(trial_time_limit.count()) + " s)");
    }
    const bool exited_cleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited_cleanly && reply.size() == 1 && reply[0] == completed)
        return;
    if (exited_cleanly && !reply.empty() && reply[0] == failed)
        throw Failure(reply.substr(1));
    throw Failure(damaged + "is damaged: the loader failed on it (" +
                  (exited_cleanly ? std::string("exited without an answer") : how_it_ended(status)) + ")");
}

} // namespace tnlang::cli
