// Preloaded into a Qt program (LD_PRELOAD) to time its start from outside without changing
// it: when the first main window (a QMainWindow: not a loading window before it) has painted,
// it writes to $BRENVIK_PROBE_OUT
//   <monotonic ns at the first paint> <CPU ms so far> <peak kB so far>
// then lets the program idle for $BRENVIK_PROBE_IDLE_MS and appends
//   <resident kB when idle> <peak kB>
// and ends the process at once, so that nothing is written on the way out.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long statusKb(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

class Probe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            watched->inherits("QMainWindow")) {
            seen_ = true;
            // After the window's whole paint pass, its pages included.
            QTimer::singleShot(0, this, &Probe::painted);
        }
        return false;
    }

  private:
    void painted() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage self{};
        getrusage(RUSAGE_SELF, &self);
        const double cpuMs =
            static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e3;
        const char* path = std::getenv("BRENVIK_PROBE_OUT");
        out_ = path ? std::fopen(path, "w") : nullptr;
        if (!out_) _exit(3);
        std::fprintf(out_, "%lld %.3f %ld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, cpuMs,
                     statusKb("VmHWM"));
        const char* idle = std::getenv("BRENVIK_PROBE_IDLE_MS");
        QTimer::singleShot(idle ? std::atoi(idle) : 1000, this, &Probe::idled);
    }
    void idled() {
        std::fprintf(out_, "%ld %ld\n", statusKb("VmRSS"), statusKb("VmHWM"));
        std::fclose(out_);
        _exit(0);
    }

    bool seen_ = false;
    std::FILE* out_ = nullptr;
};

void install() {
    QCoreApplication::instance()->installEventFilter(new Probe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
