// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Waits for the program's window and closes it as a window manager would,
// after making sure that no other window, such as an error box, came up.
//   usage: close_window TITLE TIMEOUT_SECONDS
// Exit code 0 once the close request is sent, 1 on any failure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough for a box raised by a queued start-up event to show.
constexpr auto kSettleTime = std::chrono::seconds(1);
constexpr auto kPollInterval = std::chrono::milliseconds(50);

std::string Title(Display *display, Window window)
{
    XTextProperty property{};
    std::string title;
    if (XGetTextProperty(display, window, &property, XInternAtom(display, "_NET_WM_NAME", False)) == 0 &&
        XGetWMName(display, window, &property) == 0)
        return title;
    if (property.value != nullptr)
        title.assign(reinterpret_cast<const char *>(property.value), property.nitems);
    XFree(property.value);
    return title;
}

bool IsMapped(Display *display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Without a window manager every top-level window is a child of the root.
std::vector<Window> MappedTopLevels(Display *display)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    std::vector<Window> mapped;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
        return mapped;
    for (unsigned int i = 0; i < count; ++i)
        if (IsMapped(display, children[i]))
            mapped.push_back(children[i]);
    XFree(children);
    return mapped;
}

std::optional<Window> FindWindow(Display *display, const std::string &title)
{
    for (Window window : MappedTopLevels(display))
        if (Title(display, window) == title)
            return window;
    return std::nullopt;
}

// An error box carries the program's title too; only its type tells it apart.
bool IsNormalWindow(Display *display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *value = nullptr;
    const Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_ATOM, &type, &format, &count, &remaining,
                           &value) != Success)
        return false;
    const bool normal =
        count == 1 && *reinterpret_cast<Atom *>(value) == XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XFree(value);
    return normal;
}

bool SupportsDelete(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = nullptr;
    int count = 0;
    bool supported = false;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0)
        return false;
    for (int i = 0; i < count; ++i)
        supported = supported || protocols[i] == deleteWindow;
    XFree(protocols);
    return supported;
}

void SendDelete(Display *display, Window window, Atom deleteWindow)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The program creates and destroys helper windows while it starts; one that
// vanishes between listing and asking is no failure.
int IgnoreError(Display *, XErrorEvent *)
{
    return 0;
}

int Fail(const std::string &why)
{
    std::fprintf(stderr, "close_window: %s\n", why.c_str());
    return 1;
}

std::optional<Window> AwaitWindow(Display *display, const std::string &title, Clock::duration timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (const std::optional<Window> window = FindWindow(display, title))
            return window;
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

std::string Describe(Display *display, const std::vector<Window> &windows)
{
    std::string list;
    for (Window window : windows)
        list += " \"" + Title(display, window) + "\"";
    return list;
}

int CloseOnlyWindow(Display *display, const std::string &title, Clock::duration timeout)
{
    const std::optional<Window> window = AwaitWindow(display, title, timeout);
    if (!window)
        return Fail("no window titled \"" + title + "\" appeared");
    std::this_thread::sleep_for(kSettleTime);
    const std::vector<Window> shown = MappedTopLevels(display);
    if (shown.size() != 1 || shown.front() != *window || !IsNormalWindow(display, *window))
        return Fail("expected the main window alone, found:" + Describe(display, shown) +
                    (IsNormalWindow(display, *window) ? "" : " (a dialog)"));
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!SupportsDelete(display, *window, deleteWindow))
        return Fail("the window does not take WM_DELETE_WINDOW");
    SendDelete(display, *window, deleteWindow);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return Fail("usage: close_window TITLE TIMEOUT_SECONDS");
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return Fail("cannot connect to the X server");
    XSetErrorHandler(IgnoreError);
    const int status = CloseOnlyWindow(display, argv[1], std::chrono::seconds(std::atoi(argv[2])));
    XCloseDisplay(display);
    return status;
}
