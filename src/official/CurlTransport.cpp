/*
 * Makes one HTTP or HTTPS GET through libcurl. get creates a fresh handle for each call, applies
 * the HttpRequest's options and shares one Transfer with three callbacks. onHeader notes that the
 * response has begun. onData checks for cancellation and appends the body under the size cap.
 * onXfer reports progress and also checks for cancellation. After the transfer, the Transfer's
 * flags and curl's result code decide which error text, if any, goes into the HttpResponse.
 * httpTransport hands out an installed transport, or else a static CurlTransport.
 */
#include "official/CurlTransport.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace brenvik {

namespace {

// State shared by the callbacks for one get. cancelled and responded stay set once set, while body
// and sized are reset before each connect attempt.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    bool cancelled = false;
    bool responded = false;
    bool sized = false;
    CURL* handle = nullptr;
    const HttpRequest* request = nullptr;
};

// A body of announced length gets its room at once, instead of growing by doubling to up to
// twice its size.
void reserveAnnounced(Transfer& t) {
    // The reserve is tried once per attempt, and only for a known length that is above what is
    // already held and within the cap. For example, a Content-Length of 1000000 reserves 1000000
    // bytes on the first chunk; an unknown length (-1) reserves nothing.
    if (t.sized) return;
    t.sized = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(t.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0 && static_cast<curl_off_t>(t.body.size()) < length &&
        length <= static_cast<curl_off_t>(HttpTransport::MaxBodyBytes))
        t.body.reserve(static_cast<std::size_t>(length));
}

void noteResponse(Transfer& t) {
    // responded is never reset, so onResponse fires at most once per get, even across retries.
    if (t.responded) return;
    t.responded = true;
    if (t.request->onResponse) t.request->onResponse();
}

size_t onHeader(char*, size_t size, size_t count, void* user) {
    noteResponse(*static_cast<Transfer*>(user));
    // Returning the full count lets libcurl go on; any other value would abort the transfer.
    return size * count;
}

bool stopWanted(Transfer& t) {
    // The caller's cancelled callback is no longer asked once it has said yes.
    if (!t.cancelled && t.request->cancelled && t.request->cancelled()) t.cancelled = true;
    return t.cancelled;
}

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const size_t n = size * count;
    noteResponse(t);
    // Returning 0 makes libcurl abort; the checks after the loop then see t.cancelled.
    if (stopWanted(t)) return 0;
    reserveAnnounced(t);
    // The chunk that would cross the cap is not appended. For example, with 10 bytes of room left,
    // a 20-byte chunk sets tooLarge.
    if (t.body.size() + n > HttpTransport::MaxBodyBytes) {
        t.tooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t.body.append(data, n);
    if (t.request->onProgress) t.request->onProgress(t.body.size());
    return n;
}

int onXfer(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.request->onProgress) t.request->onProgress(t.body.size());
    // A nonzero return aborts the transfer. This callback also runs while no data arrives, so
    // onProgress may get the same count many times.
    return stopWanted(t) ? 1 : 0;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// These let the handle and the header list be freed on every return path of get.
struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

CurlTransport::CurlTransport() {
    // Once per process; curl keeps its own count.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

HttpResponse CurlTransport::get(const HttpRequest& request) {
    HttpResponse result;
    // The scheme also decides which protocols a redirect may go to.
    const bool https = startsWith(request.url, "https://");
    if (!https && !startsWith(request.url, "http://")) {
        result.error = "only http and https addresses are fetched";
        return result;
    }
    std::unique_ptr<CURL, CurlDeleter> h(curl_easy_init());
    if (!h) {
        result.error = "the HTTP client could not start";
        return result;
    }
    CURL* c = h.get();
    Transfer t;
    t.handle = c;
    t.request = &request;
    char errbuf[CURL_ERROR_SIZE] = {};

    curl_slist* raw = nullptr;
    raw = curl_slist_append(raw, ("Accept-Language: " + request.acceptLanguage).c_str());
    if (request.bypassCache) {
        raw = curl_slist_append(raw, "Cache-Control: no-cache");
        raw = curl_slist_append(raw, "Pragma: no-cache");
    }
    // libcurl keeps only a pointer to this list, so it must live until the transfer ends.
    std::unique_ptr<curl_slist, ListDeleter> headers(raw);

    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, request.agent.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Follow redirects as the platform client did, but never from https down to http.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(MaxRedirects));
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    // The empty string asks libcurl to offer every encoding it supports and to decode the body.
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    // An announced size over the cap fails with CURLE_FILESIZE_EXCEEDED, which is reported like
    // tooLarge.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBodyBytes));
    if (!request.proxy.empty()) curl_easy_setopt(c, CURLOPT_PROXY, request.proxy.c_str());
    // An empty proxy leaves libcurl's own reading of the proxy environment variables.
    if (request.connectTimeoutMs > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    if (request.receiveTimeoutMs > 0) {
        // Less than one byte a second for the whole time-out aborts the transfer.
        const long seconds = (request.receiveTimeoutMs + 999) / 1000;
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, seconds);
    }
    if (request.totalTimeoutMs > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onXfer);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    // libcurl has no connect retry of its own; a failed connect is tried again.
    const int attempts = 1 + (request.connectRetries > 0 ? request.connectRetries : 0);
    CURLcode rc = CURLE_OK;
    for (int i = 0; i < attempts; ++i) {
        errbuf[0] = '\0';
        t.body.clear();
        t.sized = false;
        rc = curl_easy_perform(c);
        if (rc != CURLE_COULDNT_CONNECT || t.responded || t.cancelled) break;
    }
    // Cancellation is checked first, then the size cap, then other failures, which use libcurl's
    // detailed message when there is one.
    if (t.cancelled) {
        result.error = "the transfer was stopped";
        return result;
    }
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the body exceeds the size limit";
        return result;
    }
    if (rc != CURLE_OK) {
        result.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
        return result;
    }
    // The status is read only for a completed transfer, so a 404 page still counts as completed.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    result.completed = true;
    result.body = std::move(t.body);
    return result;
}

namespace {
// Not owned; the pointer must stay valid while it is installed.
HttpTransport* installed = nullptr;
}

HttpTransport& httpTransport() {
    if (installed) return *installed;
    // Built on first use, and only when nothing has been installed.
    static CurlTransport curl;
    return curl;
}

void setHttpTransport(HttpTransport* impl) {
    installed = impl;
}

}  // namespace brenvik
