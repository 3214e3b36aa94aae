#!/usr/bin/env bash
# Installs what building and running the program needs and is missing,
# builds the program alone (quietly) and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build run recommended
scripts/build-program.sh --target fourier-synthese
exec build-program/window/fourier-synthese "$@"
