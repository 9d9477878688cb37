// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and measures it from outside, as the user meets it:
//   map_timer TITLE PROGRAM [ARGUMENT...]
// prints "<milliseconds until its window titled TITLE is mapped> <peak RSS in KiB>",
// then asks that window to close and reaps the process.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Times a program's start through the X server's own events. Measure subscribes to the root
// window's child events, spawns the program and waits for a MapNotify that fits the title and
// process. It then asks the window to close, or kills the child if none came, and Reap collects
// the exit together with the peak memory. Waiting for the window and waiting for the exit each
// have a deadline of their own.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr auto kExitTimeout = std::chrono::seconds(10);

// The property's bytes are returned without converting their encoding, so a title outside ASCII
// has to match byte for byte. A window without a name gives an empty string.
std::string WindowName(Display *display, Window window)
{
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || property.value == nullptr)
        return {};
    std::string name(reinterpret_cast<const char *>(property.value), property.nitems);
    XFree(property.value);
    return name;
}

std::optional<pid_t> WindowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr)
        return std::nullopt;
    std::optional<pid_t> pid;
    // Xlib delivers items of format 32 as an array of long, which is 8 bytes each on 64-bit Linux,
    // hence the read through unsigned long.
    if (format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data));
    XFree(data);
    return pid;
}

bool IsTheWindow(Display *display, Window window, const std::string &title, pid_t child)
{
    const std::optional<pid_t> pid = WindowPid(display, window);
    // A window that states no process is accepted on its title alone. One that states another
    // process is passed over, even with the right title.
    return WindowName(display, window) == title && (!pid || *pid == child);
}

// True means that an event is queued, so the XNextEvent that follows does not block. False means
// that the deadline has passed or poll has failed.
bool WaitForEvent(Display *display, Clock::time_point deadline)
{
    // XPending comes before poll because it flushes requests and finds events that Xlib has
    // already read from the socket; poll would not see those.
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The cast cuts to whole milliseconds: with 0.6 ms left the count is 0 and the wait is
        // over.
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // A signal that interrupts poll only leads to another round, with the remaining time
        // worked out afresh.
        if (poll(&connection, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

// Top-level windows are children of the root window when no window manager runs.
std::optional<Window> WaitForMappedWindow(Display *display, const std::string &title, pid_t child)
{
    const Clock::time_point deadline = Clock::now() + kMapTimeout;
    while (WaitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && IsTheWindow(display, event.xmap.window, title, child))
            return event.xmap.window;
    }
    return std::nullopt;
}

void AskToClose(Display *display, Window window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window, which can
    // then close it and end in its usual way.
    XSendEvent(display, window, False, NoEventMask, &message);
    // Reap makes no Xlib call, so without this flush the request could stay in the buffer until
    // the child is killed.
    XFlush(display);
}

// Peak RSS of the child in KiB; it is killed when it does not end in time.
long Reap(pid_t child)
{
    const Clock::time_point deadline = Clock::now() + kExitTimeout;
    rusage usage{};
    int status = 0;
    // wait4 returns 0 as long as the child runs. The call that collects it also fills usage, so no
    // other wait may collect the child first.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        usleep(1000);
    }
    return usage.ru_maxrss;
}

std::optional<pid_t> Spawn(char **argv)
{
    pid_t child = 0;
    // The program's path is used as given, without a search through PATH. argv is the tail of
    // main's own array and so ends with the null pointer that posix_spawn needs.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    return child;
}

struct Start {
    double milliseconds;
    long peakKiB;
};

// The clock starts just before the process does; the root window already
// reports every child window that is mapped.
std::optional<Start> Measure(Display *display, const std::string &title, char **command)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Waits until the server has processed the subscription; otherwise a quick program could map
    // its window before events are reported.
    XSync(display, False);
    const Clock::time_point start = Clock::now();
    const std::optional<pid_t> child = Spawn(command);
    if (!child) {
        std::fprintf(stderr, "map_timer: cannot start %s\n", command[0]);
        return std::nullopt;
    }
    const std::optional<Window> window = WaitForMappedWindow(display, title, *child);
    // Taken before closing and reaping, so that the time for these is not counted.
    const Clock::time_point mapped = Clock::now();
    if (window)
        AskToClose(display, *window);
    else
        kill(*child, SIGKILL);
    // The child is reaped on both paths, also after the kill, before a missing window is reported.
    const long peakKiB = Reap(*child);
    if (!window) {
        std::fprintf(stderr, "map_timer: no window titled %s was mapped\n", title.c_str());
        return std::nullopt;
    }
    return Start{std::chrono::duration<double, std::milli>(mapped - start).count(), peakKiB};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_timer TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    const std::optional<Start> start = Measure(display, argv[1], argv + 2);
    XCloseDisplay(display);
    if (!start)
        return 1;
    std::printf("%.3f %ld\n", start->milliseconds, start->peakKiB);
    return 0;
}
