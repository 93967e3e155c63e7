// run_measured RESULT PROGRAM [ARGUMENTS...]: runs the program as its own child and writes
// its exit status and peak resident memory (kB) into RESULT. A test cannot measure its own
// child directly: a forked child starts with a copy of the test's memory, and the kernel
// counts that copy in the child's peak even after exec. This small process has no such copy.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        ::execv(argv[2], argv + 2);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 2;
    std::fprintf(out, "%d %ld\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss);
    return std::fclose(out) == 0 ? 0 : 2;
}
