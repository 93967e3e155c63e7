/*
 * Runs a program through the measuring helper named by BRENVIK_RUN_MEASURED and gathers what it
 * did into a ChildRun. The child's standard output and error go into two temporary files, and the
 * helper writes "exit-code peak-kB" into a third, whose path is its first argument. The parent
 * polls every 5 ms until the child ends or the time-out passes, then reads and deletes all three
 * files.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace brenvik::test {
namespace {

std::string slurpAndRemove(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    ::unlink(path.c_str());
    return s.str();
}

// mkstemp replaces the XXXXXX with a unique suffix and creates the file; path receives the final
// name and the open descriptor is returned.
int tempFile(std::string& path) {
    char name[] = "/tmp/brenvik-child-XXXXXX";
    const int fd = ::mkstemp(name);
    path = name;
    return fd;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  double timeoutSeconds) {
    ChildRun run;
    std::string outPath, errPath, resultPath;
    // The output descriptors stay open until after the fork so the child can take them as 1 and 2;
    // the result file only has to exist, since the helper reopens it by path.
    const int outFd = tempFile(outPath);
    const int errFd = tempFile(errPath);
    ::close(tempFile(resultPath));
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<std::string> command = {BRENVIK_RUN_MEASURED, resultPath};
    command.insert(command.end(), argv.begin(), argv.end());
    std::vector<char*> args, envp;
    // Built before the fork so the child only redirects and calls execve; the pointers stay valid
    // because command and environment outlive the call.
    for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);  // one group, so that a time-out ends the program too
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    int status = 0;
    bool timedOut = false;
    for (;;) {
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Killing -pid reaches the whole group the child made with setpgid, so the measured
        // program dies along with the helper; the blocking waitpid then reaps it.
        if (elapsed > timeoutSeconds) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::istringstream result(slurpAndRemove(resultPath));
    // After a time-out or a failed helper nothing is parsed, leaving exitCode at -1 and peakRssKb
    // at 0.
    if (!timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        result >> run.exitCode >> run.peakRssKb;
    run.out = slurpAndRemove(outPath);
    run.err = slurpAndRemove(errPath);
    return run;
}

}  // namespace brenvik::test
