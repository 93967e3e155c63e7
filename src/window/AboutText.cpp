/*
 * Builds the about box's strings from the build settings: the shown web and mail lines carry a
 * label before the address, while the link targets carry the bare web address and the mail address
 * after mailto:.
 */
#include "window/AboutText.h"

#include "app/AppInfo.h"

namespace brenvik {

std::string AboutText::Title() {
    return app::Title;
}

std::string AboutText::Version(const std::string& version) {
    return "Version " + version + " [Final Version]";
}

std::string AboutText::Copyright() {
    return app::LegalCopyright;
}

std::string AboutText::Web() {
    return std::string("WEB : ") + app::MakerWeb;
}

std::string AboutText::Mail() {
    return std::string("MAIL: ") + app::MakerMail;
}

std::string AboutText::WebTarget() {
    return app::MakerWeb;
}

std::string AboutText::MailTarget() {
    return std::string("mailto:") + app::MakerMail;
}

}  // namespace brenvik
