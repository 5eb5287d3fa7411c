#!/bin/sh
# Starts Tintwall from a build folder.
set -eu
build=$1
shift
exec "$build/app/tintwall" "$@"
