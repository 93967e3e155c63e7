/*
 * Gives the three build-setting strings their values from the build's macros.
 */
#include "app/AppInfo.h"

namespace brenvik::app {

const char* const LegalCopyright = BRENVIK_LEGAL_NOTICE;
const char* const MakerWeb = BRENVIK_MAKER_WEB;
const char* const MakerMail = BRENVIK_MAKER_MAIL;

}  // namespace brenvik::app
