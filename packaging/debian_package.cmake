# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package lexivor_<version>_amd64.deb, made by `cpack -G DEB` from the install
# rules of this folder. Dependencies come from the programs' shared libraries
# (dpkg-shlibdeps), so a library the programs start to link is picked up by itself. The MIME,
# desktop and icon caches are refreshed by the file triggers of shared-mime-info,
# desktop-file-utils and hicolor-icon-theme, so the package has no maintainer scripts.
#
# lintian reports no errors or warnings; its informational tags that remain, and why:
# - arch-dep-package-has-big-usr-share: the dictionaries are 96 % of the package. A separate
#   architecture-independent data package would save mirrors space, but one package that
#   installs a working program is what is wanted here.
# - package-contains-documentation-outside-usr-share-doc: the dictionaries are .txt word
#   lists that the programs read, not documentation.
# - binary-has-unneeded-section .comment: CPack strips with plain `strip`, which keeps the
#   compiler's few hundred bytes of version comment.
# - hardening-no-bindnow, hardening-no-fortify-functions: the programs are built with the
#   project's own flags, not dpkg-buildflags; PIE and RELRO are on by the toolchain's default.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexivor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts, not only three
set(CPACK_PACKAGE_VENDOR "Lexivor developers")
set(CPACK_PACKAGE_CONTACT "${LEXIVOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders made by the install get 755 whatever the umask of the machine that packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # lexivor_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEXIVOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Only so that the type and the menu entry work at once; the package runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find Russian words by conditions on their letters")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lexivor finds Russian words in a word list by conditions on their letters:
allowed first letters, letters that must occur or must not, how often a
letter occurs and where it stands, a word length and an ending. It is made
for crossword and scanword solvers, players of word games, poets after a
rhyme, and teachers.
.
The package holds the window (lexivor), the same search from a terminal
(lexivor-cli), a menu entry that opens .poisk dictionaries, and the
dictionaries of all Russian word forms, of the head words and of the common
nouns in the nominative, for crosswords and word games, with an index of
words by meaning made from a Russian thesaurus, an index of words by relation
for crossword clues (kinds, names, parts) made from it, English WordNet and
an English-Russian dictionary, a score of how common each word is, weighed
from several Russian word sources, and the stress of each word, by which
lexivor-cli --rhyme finds rhymes.")

include(CPack)
