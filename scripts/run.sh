#!/usr/bin/env bash
# Sets up, builds and starts Quorin. Needs a display; on a headless machine run it as
#   xvfb-run -a scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/quorin
