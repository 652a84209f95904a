#!/bin/sh
# Writes the guest's initramfs, an uncompressed cpio archive in the "newc"
# format (a 110-byte header of ASCII hex fields, the name, the data, each
# padded to four bytes; a last entry TRAILER!!!):
#   cmake/i386-guest/initramfs.sh OUTPUT INIT MODULE...
# It holds /init (the static program INIT), the folders the init mounts on
# (/dev, /host) and /modules/NN-name.ko, the MODULEs in the order given,
# which is the order the init loads them in.
set -eu
output=$1 init=$2
shift 2

inode=0
# entry NAME MODE [FILE]: a folder (no FILE) or a file of FILE's bytes.
entry() {
    inode=$((inode + 1))
    if [ $# -eq 3 ]; then size=$(wc -c < "$3"); links=1; else size=0; links=2; fi
    # magic, inode, mode, uid, gid, links, mtime, size, dev major/minor,
    # rdev major/minor, name size (with its zero), check
    printf '070701%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X' \
        "$inode" "$2" 0 0 "$links" 0 "$size" 0 0 0 0 $((${#1} + 1)) 0
    printf '%s\0' "$1"
    pad $((110 + ${#1} + 1))
    if [ $# -eq 3 ]; then
        cat "$3"
        pad "$size"
    fi
}
# pad LENGTH: zero bytes up to the next multiple of four.
pad() {
    n=$(((4 - $1 % 4) % 4))
    [ "$n" -eq 0 ] || head -c "$n" /dev/zero
}

{
    entry dev $((0040755))
    entry host $((0040755))
    entry modules $((0040755))
    entry init $((0100755)) "$init"
    number=10
    for module in "$@"; do
        entry "modules/$number-$(basename "$module")" $((0100644)) "$module"
        number=$((number + 1))
    done
    inode=0
    entry 'TRAILER!!!' 0
} > "$output.new"
mv "$output.new" "$output"
