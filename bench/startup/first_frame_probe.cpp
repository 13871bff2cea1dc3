// Starts a program and waits until its top-level window is mapped on the X display, then ends
// it: with hyperfine around it, this times "start to first frame on screen" for any program
// that shows its window only once its first frame is drawn (the launcher and minimal_window).
//
//   first_frame_probe [--title TITLE] [--settle-ms N] [--timeout-ms N] [--report-memory]
//                     -- PROGRAM [ARGUMENTS...]
//
// --title        only a window with this title counts (default: the first one mapped)
// --settle-ms    keep the program running this long after the map (default 0)
// --timeout-ms   give up after this long (default 30000)
// --report-memory  print "peak_rss_kb N", the program's peak resident size, when it is ended
//
// Exit status 0 once the window appeared; 1 if the program exited first or the time ran out;
// 2 on a usage error or without a display. Plain Xlib, so the probe itself starts in about a
// millisecond and adds next to nothing to the figure.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::string title;
    long settleMs = 0;
    long timeoutMs = 30000;
    bool reportMemory = false;
    std::vector<char*> program;  // null-terminated for execvp
};

bool parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--title" && hasValue) {
            options.title = argv[++i];
        } else if (flag == "--settle-ms" && hasValue) {
            options.settleMs = std::strtol(argv[++i], nullptr, 10);
        } else if (flag == "--timeout-ms" && hasValue) {
            options.timeoutMs = std::strtol(argv[++i], nullptr, 10);
        } else if (flag == "--report-memory") {
            options.reportMemory = true;
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i) {
        options.program.push_back(argv[i]);
    }
    options.program.push_back(nullptr);
    return options.program.size() > 1;
}

// The window's title from _NET_WM_NAME (UTF-8), else WM_NAME.
std::string windowTitle(Display* display, Window window) {
    const Atom candidates[] = {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME};
    for (const Atom property : candidates) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status =
            XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                               &format, &count, &remaining, &data);
        if (status == Success && data != nullptr) {
            std::string title(reinterpret_cast<const char*>(data), count);
            XFree(data);
            if (!title.empty()) {
                return title;
            }
        }
    }
    return {};
}

// Ends the program and returns its peak resident size in KiB.
long endProgram(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: first_frame_probe [--title TITLE] [--settle-ms N] [--timeout-ms N] "
                     "[--report-memory] -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Without a window manager a top-level window is mapped straight into the root, which
    // reports it to anyone listening for its substructure; with one, the manager's frame is.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        std::perror("first_frame_probe: cannot start the program");
        _exit(127);
    }
    if (child < 0) {
        std::perror("first_frame_probe: fork");
        return 2;
    }

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    bool mapped = false;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                mapped = options.title.empty() ||
                         windowTitle(display, event.xmap.window) == options.title;
            }
        }
        if (mapped) {
            break;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr,
                         "first_frame_probe: the program exited (status %d) before "
                         "its window appeared\n",
                         status);
            return 1;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            endProgram(child);
            std::fprintf(stderr, "first_frame_probe: no window after %ld ms\n", options.timeoutMs);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    if (options.settleMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    }
    const long peakKb = endProgram(child);
    if (options.reportMemory) {
        std::printf("peak_rss_kb %ld\n", peakKb);
    }
    XCloseDisplay(display);
    return 0;
}
