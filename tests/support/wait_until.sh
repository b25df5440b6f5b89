# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting in the real-window tests by polling for what is awaited, not by fixed pauses: the
# test goes on as soon as it happened, and a slow machine only takes longer. Sourced.
#   wait_until SECONDS WHAT COMMAND...
# Runs COMMAND every 0.1 s until it succeeds; after SECONDS it fails the test (the sourcing
# script's own fail function) with "WHAT: not within SECONDS s".
wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$(($(date +%s%N) + seconds * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "$what: not within $seconds s"
    sleep 0.1
  done
}
