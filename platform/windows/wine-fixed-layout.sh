#!/usr/bin/env bash
# Starts wine (arguments as for wine) without address-space randomisation,
# where the system allows it; the programs wine starts inherit that.
#
# Debian's wine has no preloader to keep the addresses Windows needs free. Its
# loader is linked at 0x7d000000, and the kernel starts the loader's heap at a
# random place up to 1 GiB above it. About one start in 4000 that heap covers
# 0x7ffe0000, the page every Windows process needs, and wine ends with status 1
# before the program runs ("failed to map the shared user data", on wine's
# error channel only). Without randomisation the heap follows the loader and
# stays far below that page. Containers often forbid turning randomisation off
# (the personality call); there wine runs as it is.
set -euo pipefail

if setarch -R true 2>/dev/null; then
  exec setarch -R wine "$@"
fi
exec wine "$@"
