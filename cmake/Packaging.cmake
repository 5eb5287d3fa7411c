# The Debian package, made by CPack from the install rules (`make deb`, or `cpack -G DEB` in a
# build folder). Its dependencies are those dpkg-shlibdeps computes from the programs' shared
# libraries, plus what the programs load without linking it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintwall)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR Quillmar)
set(CPACK_PACKAGE_CONTACT "Quillmar <tintwall@quillmar.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop wallpaper changer composing expositions of art")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quillmar.net/tintwall/")
# The summary above is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Every few hours, or whenever asked, Tintwall takes a picture from one of its
art packs and composes a screen-sized exposition around it: a soft colour
gradient, a toned backdrop of the picture, the picture in a frame, its title
and artist in small letter-spaced type. The exposition becomes the desktop
wallpaper on GNOME, KDE Plasma, Cinnamon, MATE, Xfce, LXQt, sway and X11.
.
The package also holds tintwallctl, which controls the running program and
composes expositions from the command line, and zipmore, a read-only zip tool.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The design's type faces (DejaVu Sans for the window, Open Sans Condensed Bold and Liberation
# Sans for the exposition's captions), Qt's Wayland platform plugin, Qt's WebP and TIFF readers
# (for pictures made into packs) and libcrypto (opened when an encrypted entry is first read) are
# loaded at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-open-sans, fonts-liberation, qt6-wayland, qt6-image-formats-plugins, libssl3")

include(CPack)
