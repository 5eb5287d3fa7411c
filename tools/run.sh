#!/bin/sh
# Starts Tintwall from a build folder.
set -eu
exec "$1/app/tintwall" "$@"
