// Every test starts with message boxes that fail it: a box the test does not record with a
// MessageRecorder is a fault it would otherwise never see, as the program's default boxes are
// silent. Linked into every suite as an object, so that it is always there.
#include <gtest/gtest.h>

#include "app/Messages.h"

namespace brenvik::test {
namespace {

class FailingMessages final : public Messages {
  public:
    void show(MessageIcon, const std::string& title, const std::string& text) override {
        ADD_FAILURE() << "unexpected message box \"" << title << "\": " << text;
    }
    bool ask(const std::string& title, const std::string& text) override {
        ADD_FAILURE() << "unexpected question \"" << title << "\": " << text;
        return false;
    }
};

class InstallForEachTest final : public testing::EmptyTestEventListener {
  public:
    void OnTestStart(const testing::TestInfo&) override { setMessages(&sink_); }
    void OnTestEnd(const testing::TestInfo&) override { setMessages(nullptr); }

  private:
    FailingMessages sink_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new InstallForEachTest);
    return true;
}();

}  // namespace
}  // namespace brenvik::test
