#!/bin/sh
# Runs in the new version's folder after the user agreed to switch: make sure the program
# can start. A non-zero exit keeps the running version.
set -e
cd "$(dirname "$0")"
chmod 755 KyControlGui
test -x KyControlGui
