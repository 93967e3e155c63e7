/*
 * Routes message boxes to an error stream while one of these objects is alive, and counts each
 * show or ask.
 */
#include "cli/StreamMessages.h"

namespace brenvik::cli {

std::string toLf(const std::string& text) {
    std::string o;
    o.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            o += '\n';
            // A CR LF pair becomes one LF, and a lone CR also becomes LF: "a\r\rb" gives two
            // breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            o += text[i];
        }
    }
    return o;
}

// The current handler is saved before installing this one, so the destructor can restore it.
StreamMessages::StreamMessages(std::ostream& err) : err_(err), previous_(&messages()) {
    setMessages(this);
}
StreamMessages::~StreamMessages() {
    setMessages(previous_);
}

void StreamMessages::show(MessageIcon, const std::string&, const std::string& text) {
    ++shown_;
    err_ << toLf(text) << '\n';
}

bool StreamMessages::ask(const std::string&, const std::string& text) {
    ++shown_;
    err_ << toLf(text) << '\n';
    return false;
}

}  // namespace brenvik::cli
