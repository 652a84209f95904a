#!/bin/bash
# The guest that runs 32-bit x86 programs where this machine's kernel cannot:
#   cmake/i386-guest/guest.sh start FOLDER   boots it (unless it runs already)
#   cmake/i386-guest/guest.sh stop FOLDER    powers it off once its programs end
#   cmake/i386-guest/guest.sh restart FOLDER stop, then start
#   cmake/i386-guest/guest.sh kernel FOLDER  only fetches and unpacks the kernel
# FOLDER is the build's i386-guest/ (build-i386/i386-guest): it holds the
# server program i386-guest that the build links, and the guest's files.
#
# The guest is QEMU's x86-64 full-system emulator in software (no KVM needed)
# with Debian's own 64-bit kernel, which runs 32-bit programs as a 64-bit
# machine's kernel does: the processor's x87 exceptions arrive as on the
# processor. The kernel package that linux-image-amd64 depends on is fetched
# into FOLDER (apt-get download: it is never installed as this machine's)
# and unpacked there. The initramfs holds the server as /init and the 9p
# modules, and the init mounts this machine's root, read-only, and over it
# the build folder and the temporary folder, writable at their own paths:
# a program in the guest sees the files it would see here and leaves its
# files here. The guest keeps the pages it reads of the root and of the
# build folder (through 9p uncached, every start of a program reads it anew:
# 0.3 s for a test program): a file that this machine changes there while a
# guest runs may look unchanged to the guest, so the tests' fixture boots a
# guest of its own for each run (restart). The temporary folder and the
# requests are read anew each time. Requests come through FOLDER/requests
# (cmake/i386-guest/guest.cpp),
# each announced by a line written to the FIFO FOLDER/wake, the host's end
# of the guest's virtio serial port; the console goes to FOLDER/console.log.
set -euo pipefail
action=$1
folder=$(cd "$2" && pwd -P)
build=$(cd "$folder/.." && pwd -P)
temporary=$(cd "${TMPDIR:-/tmp}" && pwd -P)
requests=$folder/requests
modules=(drivers/virtio/virtio_ring drivers/virtio/virtio drivers/virtio/virtio_pci_legacy_dev
         drivers/virtio/virtio_pci_modern_dev drivers/virtio/virtio_pci net/9p/9pnet net/9p/9pnet_virtio
         fs/netfs/netfs fs/fscache/fscache fs/9p/9p drivers/char/virtio_console)

missing() {
    echo "guest.sh: cannot run 32-bit x86 programs: this machine's kernel does not run them, and $1" >&2
    exit 1
}

# FOLDER/kernel/: the kernel package unpacked.
unpack_kernel() {
    [ -f "$folder/kernel/unpacked" ] && return 0
    local package
    package=$(ls "$folder"/linux-image-*.deb 2> /dev/null | head -n 1 || true)
    if [ -z "$package" ]; then
        local name
        name=$(apt-cache depends linux-image-amd64 2> /dev/null | awk '$1 == "Depends:" {print $2; exit}')
        [ -n "$name" ] || missing "apt-cache knows no linux-image-amd64 (apt-get update first) to boot a guest"
        (cd "$folder" && apt-get download "$name") >&2 || missing "apt-get download $name failed"
        package=$(ls "$folder"/linux-image-*.deb | head -n 1)
    fi
    rm -rf "$folder/kernel"
    dpkg-deb -x "$package" "$folder/kernel"
    touch "$folder/kernel/unpacked"
}

running() {
    [ -f "$folder/qemu.pid" ] && kill -0 "$(cat "$folder/qemu.pid")" 2> /dev/null
}

boot() {
    command -v qemu-system-x86_64 > /dev/null || missing "qemu-system-x86_64 is not installed (Debian: qemu-system-x86)"
    [ -x "$folder/i386-guest" ] || missing "$folder/i386-guest is not built"
    unpack_kernel
    local kernel module_files=() m
    kernel=$(ls "$folder"/kernel/boot/vmlinuz-* | head -n 1)
    for m in "${modules[@]}"; do
        module_files+=("$(ls "$folder"/kernel/lib/modules/*/kernel/"$m".ko)")
    done
    "$(dirname "$0")/initramfs.sh" "$folder/initramfs" "$folder/i386-guest" "${module_files[@]}"
    mkdir -p "$requests"
    rm -f "$requests/ready" "$requests/stop" "$folder/wake"
    mkfifo "$folder/wake"
    local start=$SECONDS runner
    runner=$(cd "$(dirname "$0")" && pwd -P)/run.sh
    # The kernel's crypto self-tests and its ISA Plug and Play probe cost
    # seconds of the boot and nothing here needs them.
    setsid qemu-system-x86_64 -accel tcg -cpu max -smp 2 -m 2048 -display none -monitor none -no-reboot \
        -nic none -serial "file:$folder/console.log" -kernel "$kernel" -initrd "$folder/initramfs" \
        -append "console=ttyS0 panic=-1 quiet cryptomgr.notests noisapnp student_records_i386_guest=1 -- $requests $runner loose $build none $temporary" \
        -virtfs local,path=/,mount_tag=root,security_model=none,readonly=on,multidevs=remap \
        -virtfs "local,path=$build,mount_tag=rw0,security_model=none,multidevs=remap" \
        -virtfs "local,path=$temporary,mount_tag=rw1,security_model=none,multidevs=remap" \
        -virtfs "local,path=$requests,mount_tag=requests,security_model=none" \
        -device virtio-serial-pci -chardev "pipe,id=wake,path=$folder/wake" -device virtserialport,chardev=wake \
        < /dev/null > "$folder/qemu.log" 2>&1 9>&- &
    echo $! > "$folder/qemu.pid"
    until [ -f "$requests/ready" ]; do
        if ! running; then
            echo "guest.sh: the guest stopped before it served (its console, $folder/console.log):" >&2
            tail -n 30 "$folder/console.log" "$folder/qemu.log" >&2
            exit 1
        fi
        sleep 0.05
    done
    echo "guest.sh: the guest serves 32-bit x86 programs after $((SECONDS - start)) s of boot" >&2
}

stop() {
    running || return 0
    touch "$requests/stop"
    echo stop 1<> "$folder/wake"
    while running; do sleep 0.05; done
}

case $action in
restart)
    stop
    exec "$0" start "$folder"
    ;;
start)
    mkdir -p "$folder"
    exec 9> "$folder/lock"
    flock 9
    if [ "$("$(dirname "$0")/run.sh" "$folder" --way)" = native ]; then
        echo "guest.sh: this machine runs 32-bit x86 programs itself: no guest" >&2
        exit 0
    fi
    # One that is powering off serves again if a request came in time.
    while running && [ ! -f "$requests/ready" ]; do sleep 0.05; done
    running || boot
    ;;
stop)
    stop
    ;;
kernel)
    unpack_kernel
    ;;
*)
    echo "usage: guest.sh start|stop|restart|kernel FOLDER" >&2
    exit 2
    ;;
esac
