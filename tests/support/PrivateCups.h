#pragma once
#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace brenvik::test {

// A CUPS server of the test's own: configuration, spool, logs and socket under a temporary
// folder, with PDF queues through the cups-pdf backend writing into that folder. The process
// talks to it through CUPS_SERVER, which Start sets. Stopped and removed by Stop or the
// destructor. Needs root (the cups-pdf backend runs only as root) and the CUPS packages of
// scripts/setup.sh.
class PrivateCups {
  public:
    PrivateCups() = default;
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // What is missing to run a private server, empty when nothing is.
    static std::string Missing();

    // Starts cupsd and waits until it answers; false with `error` set otherwise.
    bool Start(std::string& error);
    // A PDF queue named `name`, made the default printer when asked.
    bool AddPdfQueue(const std::string& name, bool makeDefault, std::string& error);
    bool RemoveQueue(const std::string& name, std::string& error);
    void Stop();

    const std::string& folder() const { return folder_; }
    const std::string& socket() const { return socket_; }
    // Where the queues' PDF files appear.
    std::string outputFolder() const { return folder_ + "/out"; }
    // The PDF files made so far, oldest first.
    std::vector<std::string> Pdfs() const;
    // Waits until `count` PDF files exist and no job is pending; the newest file, or "" on
    // time-out.
    std::string WaitForPdfs(std::size_t count, std::chrono::seconds timeout) const;
    // The end of the server's error log, for failure messages.
    std::string LogTail() const;
    // A whole file's bytes, "" when it cannot be read.
    static std::string ReadFile(const std::string& path);

  private:
    bool run(const std::string& command, std::string& output) const;

    std::string folder_;
    std::string socket_;
    pid_t pid_ = -1;
    std::vector<std::string> queues_;
    std::vector<std::string> backendConfigs_;
};

}  // namespace brenvik::test
