# SPDX-License-Identifier: GPL-3.0-or-later
# Whether Lexivor's window has painted: shown is not yet drawn, nor taking keys, so the tests
# act on a window once its letter column (royal blue at 3,30) is on the screen, as a user
# sees it before pressing anything. Sourced.
#   first_paint WINDOW
first_paint() {
  [ "$(import -window "$1" png:- 2>/dev/null | convert - -format '%[hex:p{3,30}]' info: 2>/dev/null | cut -c1-6)" = 4169E1 ]
}
