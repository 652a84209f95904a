#!/bin/sh
# Packs a release archive from a staged folder:
#   cmake/pack-release-archive.sh ARCHIVE FOLDER
# ARCHIVE ends in .tar.gz or .zip; FOLDER (its name the archive's one top
# entry) holds what the archive holds. The same files give the same bytes
# whoever packs them, where, when and under which umask:
# - every entry has the time SOURCE_DATE_EPOCH (seconds since 1970, UTC):
#   by default the time of the last commit of the source tree this script
#   lies in;
# - folders and files that their owner may run have the mode 0755, every
#   other file 0644; a tar entry belongs to user and group 0 (no names);
# - entries follow each other in byte order of their names;
# - gzip writes no name and no time (-n); zip writes no extra fields (-X:
#   no owner, no further times) and its local times in UTC.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 ARCHIVE FOLDER" >&2
    exit 2
fi
archive=$1
folder=$2
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$(dirname "$0")" log -1 --format=%ct 2> /dev/null) || {
        echo "$0: set SOURCE_DATE_EPOCH (outside a git clone the last commit's time is unknown)" >&2
        exit 1
    }
fi
parent=$(dirname "$folder")
top=$(basename "$folder")

find "$folder" -type d -exec chmod 0755 {} +
find "$folder" -type f -perm -u+x -exec chmod 0755 {} +
find "$folder" -type f ! -perm -u+x -exec chmod 0644 {} +
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$archive"
case $archive in
*.tar.gz)
    tar -C "$parent" --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
        --mtime="@$SOURCE_DATE_EPOCH" -cf - "$top" | gzip -9 -n > "$archive"
    ;;
*.zip)
    absolute=$(cd "$(dirname "$archive")" && pwd)/$(basename "$archive")
    (cd "$parent" && find "$top" | LC_ALL=C sort | TZ=UTC0 zip -X -q -9 "$absolute" -@)
    ;;
*)
    echo "$0: $archive: neither .tar.gz nor .zip" >&2
    exit 2
    ;;
esac
