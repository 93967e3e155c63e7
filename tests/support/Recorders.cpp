/*
 * Test doubles that install themselves as the program's message boxes, busy pointer, progress log,
 * file dialogs and clock for their lifetime. They record what the code under test asks of them and
 * answer from queues the test fills beforehand. Each constructor installs its object and each
 * destructor removes it. MessageRecorder restores the boxes it replaced; the others set nullptr.
 * TempProgramFolder points programFolder() at a fresh folder under the system temporary directory,
 * then restores the previous path and deletes the folder.
 */
#include "support/Recorders.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "app/ProgramFolder.h"

#ifndef BRENVIK_SYSDATA_DIR
#define BRENVIK_SYSDATA_DIR ""
#endif

namespace brenvik::test {

// previous_ holds whatever messages() returns now, during a test the failing boxes installed per
// test, and the destructor reinstalls it.
MessageRecorder::MessageRecorder() : previous_(&messages()) {
    setMessages(this);
}
MessageRecorder::~MessageRecorder() {
    setMessages(previous_);
}

void MessageRecorder::show(MessageIcon icon, const std::string& title, const std::string& text) {
    boxes.push_back({icon, title, text, false});
}

// Every question is recorded with the Information icon and the question flag. Answers are taken
// front first, and an empty queue answers No.
bool MessageRecorder::ask(const std::string& title, const std::string& text) {
    boxes.push_back({MessageIcon::Information, title, text, true});
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

BusyRecorder::BusyRecorder() {
    setBusyPointer(this);
}
BusyRecorder::~BusyRecorder() {
    setBusyPointer(nullptr);
}
ProgressRecorder::ProgressRecorder() {
    setProgressLog(this);
}
ProgressRecorder::~ProgressRecorder() {
    setProgressLog(nullptr);
}
FileDialogRecorder::FileDialogRecorder() {
    setFileDialogs(this);
}
FileDialogRecorder::~FileDialogRecorder() {
    setFileDialogs(nullptr);
}
std::optional<std::string> FileDialogRecorder::openFile(const FileDialogRequest& request) {
    requests.push_back({false, request});
    return next();
}
std::optional<std::string> FileDialogRecorder::saveFile(const FileDialogRequest& request) {
    requests.push_back({true, request});
    return next();
}
// Shared by open and save dialogs: a queued nullopt and an empty queue both mean cancel.
std::optional<std::string> FileDialogRecorder::next() {
    if (answers.empty()) return std::nullopt;
    auto a = std::move(answers.front());
    answers.pop_front();
    return a;
}
FixedClock::FixedClock(DateTime t) : time(t) {
    setClock(this);
}
FixedClock::~FixedClock() {
    setClock(nullptr);
}

TempProgramFolder::TempProgramFolder() : previous_(programFolder().path()) {
    std::random_device rd;
    // The name joins a random number and the attempt number. create_directory returns false when
    // the name exists, so up to 100 names are tried before the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto p = std::filesystem::temp_directory_path() /
                 ("brenvik-test-" + std::to_string(rd()) + std::to_string(attempt));
        if (std::filesystem::create_directory(p)) {
            path_ = p;
            break;
        }
    }
    if (path_.empty()) throw std::runtime_error("no temporary folder");
    programFolder().setPath(path_.string());
}

TempProgramFolder::~TempProgramFolder() {
    programFolder().setPath(previous_);
    std::error_code ec;
    // Tests may take write access away; give it back so the folder can go.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The iterator above visits only entries below path_, so the folder itself gets its owner
    // permissions back separately.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

// For write("a/b.txt", ...), path_/a is created first; an existing file is overwritten.
void TempProgramFolder::write(const std::string& relative, const std::string& bytes) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// A missing or unreadable file gives an empty string.
std::string TempProgramFolder::read(const std::string& relative) const {
    std::ifstream f(path_ / relative, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool TempProgramFolder::exists(const std::string& relative) const {
    return std::filesystem::exists(path_ / relative);
}

void TempProgramFolder::copyShippedSysData() const {
    std::filesystem::create_directories(path_ / "SysData");
    // overwrite_existing lets this run over files a test already placed in SysData; files there
    // that are not shipped are left in place.
    std::filesystem::copy(BRENVIK_SYSDATA_DIR, path_ / "SysData",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

}  // namespace brenvik::test
