#!/usr/bin/env bash
# Installs what is missing, builds the program alone and makes its Debian
# package, fourier-synthese_<version>_<arch>.deb in build-program/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build package
scripts/build-program.sh
cpack --config build-program/CPackConfig.cmake -B build-program >build-program/cpack.log 2>&1 || {
  cat build-program/cpack.log >&2
  exit 1
}
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' build-program/cpack.log
