// Start-up as the user meets it, each program run as a process of its own and set against a
// plain reference in the same iteration:
// - `brenvik-cli check` (the start-up checks and the pattern library) against a plain C reader
//   of the same Qel.dat (PlainLibraryReader.h), and against only reading its lines; the command
//   line's own floor is `brenvik-cli` without a command;
// - the window's start to its first painted page against a bare Qt window that reads the same
//   file, both timed by a preloaded probe, with their resident memory when idle after start.
// Wall times suffer on a shared machine; the CPU times and peaks are the steadier figures.
// BRENVIK_BENCH_CLI and BRENVIK_BENCH_PROGRAM name other builds of the two programs (an older
// build, to compare in one run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long peakKb = 0;
    int exitCode = -1;
    // Windows only: from the start to the first paint, and the memory after idling.
    double paintMs = 0;
    double paintCpuMs = 0;
    long idleKb = 0;
};

double cpuOfChildrenMs() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A program folder of the bench's own with the shipped data, made once.
const std::string& home() {
    static const std::string dir = [] {
        char name[] = "/tmp/brenvik-startup-bench-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        fs::copy(BRENVIK_SYSDATA_DIR, fs::path(name) / "SysData", fs::copy_options::recursive);
        return std::string(name);
    }();
    return dir;
}

std::string library() {
    return home() + "/SysData/Qel.dat";
}

std::string tempFile() {
    char name[] = "/tmp/brenvik-startup-result-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return name;
}

// Runs argv with the extra environment, output discarded; the exit code, wall and CPU time.
Run spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    Run r;
    const double cpu0 = cpuOfChildrenMs();
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    r.cpuMs = cpuOfChildrenMs() - cpu0;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A command-line program through the measuring parent, which counts the peak of the program
// alone (a child forked from this process would count this process's memory too).
Run command(const std::vector<std::string>& argv) {
    const std::string result = tempFile();
    std::vector<std::string> full{BRENVIK_RUN_MEASURED, result};
    full.insert(full.end(), argv.begin(), argv.end());
    Run r = spawn(full, {"BRENVIK_HOME=" + home()});
    std::ifstream in(result);
    in >> r.exitCode >> r.peakKb;
    fs::remove(result);
    return r;
}

// A Qt program with the first-paint probe preloaded.
Run window(const std::vector<std::string>& argv) {
    const std::string result = tempFile();
    const long long start = monotonicNs();
    Run r = spawn(argv, {"BRENVIK_HOME=" + home(), "QT_QPA_PLATFORM=offscreen",
                         std::string("LD_PRELOAD=") + BRENVIK_FIRST_PAINT_PROBE,
                         "BRENVIK_PROBE_OUT=" + result, "BRENVIK_PROBE_IDLE_MS=1000"});
    std::ifstream in(result);
    long long paintNs = 0;
    if (in >> paintNs >> r.paintCpuMs >> r.peakKb >> r.idleKb >> r.peakKb) {
        r.paintMs = static_cast<double>(paintNs - start) / 1e6;
    } else {
        r.exitCode = -1;
    }
    fs::remove(result);
    return r;
}

std::string programPath(const char* variable, const char* built) {
    const char* other = std::getenv(variable);
    return other && *other ? other : built;
}

const std::string& cli() {
    static const std::string path = programPath("BRENVIK_BENCH_CLI", BRENVIK_CLI);
    return path;
}

const std::string& program() {
    static const std::string path = programPath("BRENVIK_BENCH_PROGRAM", BRENVIK_PROGRAM);
    return path;
}

double mb(long kb) {
    return static_cast<double>(kb) / 1024.0;
}

struct Totals {
    double wall = 0, cpu = 0, peak = 0;
    void add(const Run& r) {
        wall += r.wallMs;
        cpu += r.cpuMs;
        peak = std::max(peak, mb(r.peakKb));
    }
};

void BM_CliCheckVsPlainReader(benchmark::State& state) {
    Totals check, plain, lines, floor;
    for (auto _ : state) {
        const Run p = command({BRENVIK_PLAIN_READER, library()});
        const Run l = command({BRENVIK_PLAIN_READER, "--lines", library()});
        const Run f = command({cli()});
        const Run c = command({cli(), "check"});
        if (p.exitCode != 0 || l.exitCode != 0 || c.exitCode != 0) {
            state.SkipWithError("a run failed");
            return;
        }
        check.add(c);
        plain.add(p);
        lines.add(l);
        floor.add(f);
        state.SetIterationTime(c.wallMs / 1e3);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["check_ms"] = check.wall / n;
    state.counters["plain_ms"] = plain.wall / n;
    state.counters["lines_ms"] = lines.wall / n;
    state.counters["no_command_ms"] = floor.wall / n;
    state.counters["ratio"] = check.wall / plain.wall;
    state.counters["check_cpu_ms"] = check.cpu / n;
    state.counters["plain_cpu_ms"] = plain.cpu / n;
    state.counters["lines_cpu_ms"] = lines.cpu / n;
    state.counters["no_command_cpu_ms"] = floor.cpu / n;
    state.counters["cpu_ratio"] = check.cpu / plain.cpu;
    state.counters["check_peak_MB"] = check.peak;
    state.counters["plain_peak_MB"] = plain.peak;
    state.counters["no_command_peak_MB"] = floor.peak;
}
BENCHMARK(BM_CliCheckVsPlainReader)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WindowVsBareQtWindow(benchmark::State& state) {
    double paint = 0, barePaint = 0, cpu = 0, bareCpu = 0;
    double idle = 0, bareIdle = 0, peak = 0, barePeak = 0;
    for (auto _ : state) {
        const Run b = window({BRENVIK_BARE_QT_WINDOW, library()});
        const Run w = window({program()});
        if (b.exitCode != 0 || w.exitCode != 0) {
            state.SkipWithError("a window did not paint");
            return;
        }
        paint += w.paintMs;
        barePaint += b.paintMs;
        cpu += w.paintCpuMs;
        bareCpu += b.paintCpuMs;
        idle = std::max(idle, mb(w.idleKb));
        bareIdle = std::max(bareIdle, mb(b.idleKb));
        peak = std::max(peak, mb(w.peakKb));
        barePeak = std::max(barePeak, mb(b.peakKb));
        state.SetIterationTime(w.paintMs / 1e3);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["paint_ms"] = paint / n;
    state.counters["bare_paint_ms"] = barePaint / n;
    state.counters["ratio"] = paint / barePaint;
    state.counters["paint_cpu_ms"] = cpu / n;
    state.counters["bare_paint_cpu_ms"] = bareCpu / n;
    state.counters["cpu_ratio"] = cpu / bareCpu;
    state.counters["idle_MB"] = idle;
    state.counters["bare_idle_MB"] = bareIdle;
    state.counters["peak_MB"] = peak;
    state.counters["bare_peak_MB"] = barePeak;
}
BENCHMARK(BM_WindowVsBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
