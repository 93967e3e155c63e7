# The Debian package: `cpack -G DEB` in the build folder, after building.
set(CPACK_PACKAGE_NAME brenvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BRENVIK_MAKER_MAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "toto prediction planner: reduction patterns, payouts, mark-sheet printing")
# Debian wants the long description in lines shorter than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Brenvik helps players of toto, the Japanese 13-match football pool. Mark
a prediction on a drawn mark sheet, reduce it to far fewer tickets with a
library of reduction patterns, download the round's schedule, vote shares
and results, estimate payouts, check tickets, and print them onto mark
sheets with an ordinary printer. The package holds the window program
(brenvik) and its command line (brenvik-cli).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brenvik maintainers <${BRENVIK_MAKER_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRENVIK_MAKER_WEB}")
# The libraries' own packages, read from the executables.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The mark sheets' fixed-width fonts and Qt's Japanese dialog texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
