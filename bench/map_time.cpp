// Starts a program on the X display and prints two numbers: milliseconds from
// the spawn to the MapNotify of its first top-level window, and its resident
// memory in KiB a settling time later. Then ends the program.
//   map_time <settle ms> <program> [arguments...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Bounds the wait for a matching map; after it the child is ended and a failure is reported.
constexpr auto kMapTimeout = std::chrono::seconds(20);

// xcb hands back replies allocated with malloc that the caller must free, so the deleter is
// std::free.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* x, const char* name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    // With no reply the atom is NONE; windowPid then finds no property and reports 0.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The pid a Qt window names in _NET_WM_PID, or 0.
pid_t windowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netWmPid)
{
    XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // Only a single 32-bit item counts, so a window lacking the property, or of another format,
    // yields 0, which no spawned child's pid equals.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return 0;
    }
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// VmRSS of the process, in KiB; -1 if it is gone.
long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // strtol skips the spaces after the key and stops at " kB", so "VmRSS:   51234 kB"
            // gives 51234.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    // Reached when the status file cannot be opened or has no VmRSS line, as for a process that
    // has already exited.
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_time <settle ms> <program> [arguments...]\n");
        return 2;
    }
    // atoi gives 0 for a non-number, so memory is then read right after the map.
    const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_time: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t netWmPid = internAtom(x, "_NET_WM_PID");
    // SubstructureNotify on the root delivers a MapNotify for every top-level window any client
    // maps.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the selection before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "map_time: cannot watch the root window\n");
        return 1;
    }

    pid_t pid = 0;
    // The clock starts before posix_spawnp, so process creation counts toward the time.
    const Clock::time_point spawned = Clock::now();
    // posix_spawnp searches PATH; argv + 2 hands on the program name and its arguments, and the
    // child inherits this environment.
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "map_time: cannot start %s\n", argv[2]);
        return 1;
    }

    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    double mapMs = -1;
    bool running = true;
    while (mapMs < 0 && running && Clock::now() - spawned < kMapTimeout) {
        // xcb_poll_for_event never blocks; a null event means the queue is empty for now.
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            if (xcb_connection_has_error(x)) break;
            // WNOHANG reaps a child that has exited; running then turns false, which ends the loop
            // and skips the later kill.
            running = waitpid(pid, nullptr, WNOHANG) == 0;
            // Sleeps until X data arrives or 100 ms pass, so the child's exit and the timeout are
            // seen without spinning.
            poll(&fd, 1, 100);
            continue;
        }
        // The high bit marks events sent with SendEvent; masking it lets those MapNotify events
        // count too.
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        // Taken before the property round trip, so that query adds nothing to the time.
        const Clock::time_point mapped = Clock::now();
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Maps by other clients, or windows without this pid, are skipped and the wait goes on.
        if (windowPid(x, map->window, netWmPid) == pid) {
            mapMs = std::chrono::duration<double, std::milli>(mapped - spawned).count();
        }
    }

    long rssKib = -1;
    if (mapMs >= 0) {
        std::this_thread::sleep_for(settle);
        rssKib = residentKib(pid);
    }
    // Only a child not yet reaped is signalled and then waited for.
    if (running) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    xcb_disconnect(x);
    // A timeout, an early exit, a display error or a process gone during the settle all end here.
    if (mapMs < 0 || rssKib < 0) {
        std::fprintf(stderr, "map_time: %s showed no window\n", argv[2]);
        return 1;
    }
    // e.g. "412.57 51234": milliseconds to the map, then KiB resident.
    std::printf("%.2f %ld\n", mapMs, rssKib);
    return 0;
}
