/*
 * Runs single HTTP GET downloads through the shared transport and reports their progress in one
 * shared progress window. A process-wide DownloadProgress is installed with setDownloadProgress;
 * until then, or after nullptr, a silent one absorbs every call. clsWinInet keeps the time-outs
 * and progress flags, and GetHttpData builds one request from them, writes connection lines and
 * kilobyte dots while it runs, and stores the status or the error. The two string getters decode
 * the bytes it returns, and DownloadQuestion is the yes/no prompt asked before downloads.
 */
#include "official/clsWinInet.h"

#include <limits>

#include "app/BusyPointer.h"
#include "app/Cp932.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"
#include "official/HttpTransport.h"
#include "official/basTotoSettings.h"

namespace brenvik {

namespace {

// Does nothing, so download code can call the progress window unconditionally.
class SilentProgress final : public DownloadProgress {
  public:
    void openFor(const OwnerWindow*) override {}
    void addLine(const std::string&) override {}
    void appendText(const std::string&) override {}
    void setProgress(long long, long long) override {}
    void close() override {}
};

// Not owned, so the installed window must stay alive while it is installed.
DownloadProgress* installedProgress = nullptr;

// Multiplies in 64 bits first. 3,000,000 s gives 3,000,000,000 ms, past the int32 maximum, and
// raises an overflow error instead of wrapping.
int32_t secondsToMs(int32_t seconds) {
    const int64_t ms = int64_t{seconds} * 1000;
    if (ms > std::numeric_limits<int32_t>::max() || ms < std::numeric_limits<int32_t>::min())
        err::raise(err::Overflow);
    return static_cast<int32_t>(ms);
}

}  // namespace

// The function-local silent instance lives for the rest of the program.
DownloadProgress& downloadProgress() {
    static SilentProgress silent;
    return installedProgress ? *installedProgress : silent;
}

void setDownloadProgress(DownloadProgress* impl) {
    installedProgress = impl;
}

// With blnMaker, the title and text name the maker's site instead of the internet in general.
bool DownloadQuestion(const std::string& strSubject, bool blnDQuestion, bool blnMaker) {
    if (!blnDQuestion) return true;
    if (blnMaker)
        return messages().ask(
            " " + std::string(" Talvenmoore"),
            "Talvenmooreより " + strSubject + " をダウンロードします。よろしいですか？");
    return messages().ask(" " + strSubject, "インターネットより " + strSubject +
                                                " をダウンロードします。よろしいですか？");
}

// Connect and receive default to 15 and 30 seconds, and the whole download to the settings' limit.
// The send time-out stays 0.
clsWinInet::clsWinInet() {
    ConnectTimeout(15);
    ReceiveTimeout(30);
    TotalTimeout(basTotoSettings::values().DownloadTimeLimit);
}

clsWinInet::~clsWinInet() = default;

bool clsWinInet::Connection() const {
    return httpTransport().connectionAvailable();
}

void clsWinInet::ProgressClose(bool value) {
    progressClose_ = value;
    if (value) downloadProgress().close();
}

void clsWinInet::ConnectTimeout(int32_t seconds) {
    connectTimeoutMs_ = secondsToMs(seconds);
}
void clsWinInet::ReceiveTimeout(int32_t seconds) {
    receiveTimeoutMs_ = secondsToMs(seconds);
}
void clsWinInet::SendTimeout(int32_t seconds) {
    sendTimeoutMs_ = secondsToMs(seconds);
}
void clsWinInet::TotalTimeout(int32_t seconds) {
    totalTimeoutMs_ = secondsToMs(seconds);
}

// Lines go to the window only while progressOpen_ is set, and each starts with a space.
void clsWinInet::newLine(const std::string& text) const {
    if (progressOpen_) downloadProgress().addLine(" " + text);
}

void clsWinInet::appendText(const std::string& text) const {
    if (progressOpen_) downloadProgress().appendText(text);
}

// Clears the buffer, LastError and LastStatus first, so a failed call never leaves older results.
// An empty address returns 0 at once, with no window and no error text.
int32_t clsWinInet::GetHttpData(const std::string& strUrl, std::string& bytRecvData,
                                const std::string& strProxy, OwnerWindow* objOwnerForm) {
    BusyScope busy;
    bytRecvData.clear();
    lastError_.clear();
    lastStatus_ = 0;
    if (strUrl.empty()) return 0;

    if (progressOpen_) downloadProgress().openFor(objOwnerForm);
    if (!progressDialogMessage_.empty()) newLine(progressDialogMessage_);

    newLine("[コネクション開始]");
    newLine(strUrl);

    HttpRequest request;
    request.url = strUrl;
    request.proxy = strProxy;
    request.connectTimeoutMs = connectTimeoutMs_;
    request.receiveTimeoutMs = receiveTimeoutMs_;
    request.sendTimeoutMs = sendTimeoutMs_;
    request.totalTimeoutMs = totalTimeoutMs_;
    // The window's 中止 button; without the window there is nothing to press.
    request.cancelled = [this] { return progressOpen_ && downloadProgress().cancelRequested(); };
    request.connectRetries = connectRetries_;
    // Dots start only after the server answered, so time spent connecting shows none.
    bool responded = false;
    std::size_t dots = 0;
    request.onResponse = [&] {
        responded = true;
        newLine("受信中 ");
    };
    // One "." per kilobyte read, as the classic reads of 1,024 bytes showed; and a repaint
    // on every call, so that a slow download keeps the window alive.
    request.onProgress = [&](std::size_t received) {
        if (!progressOpen_) return;
        if (responded) {
            // Dots track whole kilobytes received: after 3,500 bytes three dots stand, and a later
            // call at 4,100 adds one more. Calls within the same kilobyte add none.
            const std::size_t want = received / 1024;
            if (want > dots) {
                appendText(std::string(want - dots, '.'));
                dots = want;
            }
        }
        downloadProgress().setProgress(static_cast<long long>(received), 0);
    };

    HttpResponse response = httpTransport().get(request);
    // The closing dot and end line appear only when a response came.
    if (responded) {
        appendText(".");
        newLine("[コネクション終了]");
    }
    int32_t count = 0;
    // A completed transfer keeps its body and status whatever the status is, so a server's error
    // page comes back as data. Callers such as the maker download therefore look inside the text.
    if (response.completed) {
        lastStatus_ = response.status;
        bytRecvData = std::move(response.body);
        // The count is the body size cast to int32.
        count = static_cast<int32_t>(bytRecvData.size());
    } else {
        // Without a message from the transport, a generic text is stored, so LastError is never
        // empty after a failure.
        lastError_ = response.error.empty() ? "download failed" : response.error;
    }

    // The window is closed only when it was opened and ProgressClose is set. With ProgressClose
    // false it stays open for the next download's lines.
    if (progressOpen_ && progressClose_) {
        downloadProgress().close();
        if (objOwnerForm) objOwnerForm->repaint();
    }
    return count;
}

// Returns empty when no bytes came. Otherwise it returns the bytes as they came, passed through
// utf8::sanitizeInPlace, with no CP932 decoding.
std::string clsWinInet::GetHttpDataStringUTF8(const std::string& strUrl,
                                              const std::string& strProxy,
                                              OwnerWindow* objOwnerForm) {
    try {
        std::string bytes;
        if (GetHttpData(strUrl, bytes, strProxy, objOwnerForm) <= 0) return {};
        utf8::sanitizeInPlace(bytes);
        return bytes;
    } catch (const RuntimeError& e) {
        report_.error("GetHttpDataStringUTF8", e);
    } catch (const std::exception& e) {
        report_.error("GetHttpDataStringUTF8", e);
    }
    return {};
}

// Downloads the bytes, then decodes them by bytCode: 0 converts CP932 to UTF-8, 8 sanitizes the
// bytes as UTF-8, and any other code is reported and gives an empty text. An empty download
// returns before the code is checked, so a bad code is reported only when bytes came.
std::string clsWinInet::GetHttpDataString(const std::string& strUrl, const std::string& strProxy,
                                          OwnerWindow* objOwnerForm, uint8_t bytCode) {
    try {
        std::string bytes;
        if (GetHttpData(strUrl, bytes, strProxy, objOwnerForm) <= 0) return {};
        switch (bytCode) {
            case 0:
                return cp932::toUtf8(bytes);
            case 8:
                utf8::sanitizeInPlace(bytes);
                return bytes;
            default:
                report_.message("GetHttpDataString",
                                "コード番号が異常です（" + std::to_string(bytCode) + "）");
                return {};
        }
    } catch (const RuntimeError& e) {
        report_.error("GetHttpDataString", e);
    } catch (const std::exception& e) {
        report_.error("GetHttpDataString", e);
    }
    return {};
}

}  // namespace brenvik
