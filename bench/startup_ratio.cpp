// Starts two programs in turn, interleaved, each in an empty folder with a fresh HOME, and
// measures for each (a) the time from exec to the first frame drawn in its first mapped window
// and (b) its peak memory (VmHWM) over the first 2 s after that window appears. Prints the
// medians and the ratio of the first program to the second.
//
// Run under an X server, A being build/app/tolvane and B build/bench/bare_window:
//     xvfb-run -a -s "-screen 0 1024x768x24" build/bench/startup_ratio [--runs N] A B
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <X11/extensions/Xdamage.h>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs;
    long peakKiB;
};

std::filesystem::path makeEmptyFolder(const char* pattern) {
    std::string path = (std::filesystem::temp_directory_path() / pattern).string();
    if (!mkdtemp(path.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return path;
}

long peakMemoryKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

pid_t launch(const std::string& program, const std::filesystem::path& folder,
             const std::filesystem::path& home) {
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XDG_DATA_HOME");
        if (FILE* quiet = std::fopen("/dev/null", "w")) {
            dup2(fileno(quiet), STDOUT_FILENO);
            dup2(fileno(quiet), STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Waits for the first window that a client maps, then for the first drawing in it.
std::optional<double> waitForFirstFrame(Display* display, int damageEvent,
                                        Clock::time_point start) {
    Window mapped = 0;
    Damage damage = 0;
    const auto deadline = start + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !mapped && !event.xmap.override_redirect) {
            mapped = event.xmap.window;
            damage = XDamageCreate(display, mapped, XDamageReportNonEmpty);
            XSync(display, False);
        } else if (event.type == damageEvent + XDamageNotify && mapped) {
            const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (notify->drawable == mapped) {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                XDamageDestroy(display, damage);
                XSync(display, False);
                return ms;
            }
        }
    }
    return std::nullopt;
}

std::optional<Sample> measure(Display* display, int damageEvent, const std::string& program) {
    const auto folder = makeEmptyFolder("startup-work-XXXXXX");
    const auto home = makeEmptyFolder("startup-home-XXXXXX");
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const auto start = Clock::now();
    const pid_t child = launch(program, folder, home);
    const std::optional<double> frame = waitForFirstFrame(display, damageEvent, start);
    std::optional<Sample> sample;
    if (frame) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        sample = Sample{*frame, peakMemoryKiB(child)};
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(home);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // First-frame times vary widely from run to run on a busy machine; more runs steady the
    // medians.
    int runs = 21;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else
            programs.push_back(std::filesystem::absolute(argv[i]).string());
    }
    if (programs.size() != 2 || runs < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "needs an X server with the DAMAGE extension (xvfb-run)\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> frames[2];
    std::vector<double> memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            // Alternate who goes first, so that neither always finds the caches warm.
            const int index = (run % 2) ? 1 - which : which;
            const std::optional<Sample> sample = measure(display, damageEvent, programs[index]);
            if (!sample) {
                std::fprintf(stderr, "%s drew no window\n", programs[index].c_str());
                return 1;
            }
            frames[index].push_back(sample->firstFrameMs);
            memory[index].push_back(static_cast<double>(sample->peakKiB));
        }
    }
    const double frameA = median(frames[0]), frameB = median(frames[1]);
    const double memoryA = median(memory[0]) / 1024, memoryB = median(memory[1]) / 1024;
    std::printf("runs: %d each, interleaved\n", runs);
    std::printf("first frame: %8.1f ms  %s\n", frameA, programs[0].c_str());
    std::printf("             %8.1f ms  %s\n", frameB, programs[1].c_str());
    std::printf("             ratio %.2f\n", frameA / frameB);
    std::printf("peak memory: %8.1f MiB %s\n", memoryA, programs[0].c_str());
    std::printf("             %8.1f MiB %s\n", memoryB, programs[1].c_str());
    std::printf("             ratio %.2f\n", memoryA / memoryB);
    XCloseDisplay(display);
    return 0;
}
