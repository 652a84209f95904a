# The everyday commands: `make run` builds the program alone and starts it,
# `make test` builds everything (tests, fault programs, benchmarks) and runs
# every test, `make install` installs the program, its address script and its
# manual page, `make package` builds the Debian package, `make release` every
# artifact of a release (below).
BUILD ?= build
PREFIX ?= /usr/local
JOBS := $(shell nproc)
# The build's own makes would announce every folder they enter and leave.
MAKEFLAGS += --no-print-directory

# Every time inside a package or an archive is the last commit's, so that
# the same commit gives the same bytes (CPack and cmake/pack-release-archive.sh
# take it from here; set it to pack for another time).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2> /dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: all program build run test install package clean
.PHONY: windows test-windows test-differential package-windows clean-windows
.PHONY: software-extended
.PHONY: aarch64 test-aarch64 clean-aarch64
.PHONY: release release-windows-x86_64 check-reproducible
.PHONY: riscv64 test-riscv64 clean-riscv64 s390x test-s390x clean-s390x

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release

# The program and nothing else; configuring has already made its manual page
# and put the address script beside it.
program: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target student-records

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: program
	./$(BUILD)/student-records

# On a terminal the progress stays on one line; a failing test shows its
# whole output.
test: build
	ctest --test-dir $(BUILD) --progress --output-on-failure -j $(JOBS)

install: program
	cmake --install $(BUILD) --prefix $(PREFIX)

# build/student-records_<version>-1_<arch>.deb: the program and the files
# staged for the package, then CPack alone (its own `package` target would
# build the tests first). CPack gives the folders it creates and the package's
# members the modes that the umask leaves: it packs under umask 022, as
# dpkg-buildpackage does, whatever the caller's.
package: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target debian-package-files
	cd $(BUILD) && umask 022 && cpack --config CPackConfig.cmake

clean:
	rm -rf $(BUILD)

# Windows x86-64, cross-built with MinGW-w64 and tested under Wine (its prefix
# lives in the build folder): `make windows` builds
# build-windows/student-records.exe and its map, `make test-windows` builds and
# runs the Windows tests, `make package-windows` packs the release archive
# (build-windows/student-records-VERSION-windows-x86_64.zip). One Wine server
# serves the whole of a test run, the build's test listing included, and ends
# after the tests (cmake/wine-server.sh).
WINDOWS_BUILD ?= build-windows
WINE_SERVER := WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine-prefix cmake/wine-server.sh

$(WINDOWS_BUILD)/CMakeCache.txt:
	cmake -S . -B $(WINDOWS_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DSTUDENT_RECORDS_BENCHMARKS=OFF

windows: $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target student-records

test-windows: $(WINDOWS_BUILD)/CMakeCache.txt
	$(WINE_SERVER) start
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) && \
	    ctest --test-dir $(WINDOWS_BUILD) --output-on-failure -j $(JOBS); \
	    code=$$?; $(WINE_SERVER) stop; exit $$code

package-windows: $(WINDOWS_BUILD)/CMakeCache.txt
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows-archive

# Linux x86-64 with the program's 80-bit arithmetic done in software instead
# of on the x87 unit: `make software-extended` builds
# build-software/student-records, which the differential run uses (`make
# test` already runs the conversion and arithmetic tests on both
# implementations).
SOFTWARE_BUILD ?= build-software

$(SOFTWARE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SOFTWARE_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	      -DSTUDENT_RECORDS_SOFTWARE_EXTENDED=ON

software-extended: $(SOFTWARE_BUILD)/CMakeCache.txt
	cmake --build $(SOFTWARE_BUILD) -j $(JOBS) --target student-records

# The programs on the same few hundred generated input files and on varied
# names typed at the prompts: standard output, the files left and the exit
# code must be the same (report addresses aside), except where the README's
# table of names that differ lists a case between Linux and Windows. Each
# program is held against the first (Linux x86-64, x87); the others are the
# Windows build, the Linux build with the arithmetic in software and the Linux
# aarch64, riscv64 and s390x builds under QEMU. Needs the programs only.
# DIFFERENTIAL_INPUTS generated files (CI takes fewer: six programs, four of
# them under an emulator, take minutes per hundred).
DIFFERENTIAL_INPUTS ?= 300
test-differential: program windows software-extended aarch64 riscv64 s390x
	tests/differential/run_differential.sh -n $(DIFFERENTIAL_INPUTS) $(BUILD)/student-records $(WINDOWS_BUILD)/student-records.exe \
	    $(SOFTWARE_BUILD)/student-records $(AARCH64_BUILD)/student-records \
	    $(RISCV64_BUILD)/student-records $(S390X_BUILD)/student-records

clean-windows:
	rm -rf $(WINDOWS_BUILD)

# Linux aarch64, cross-built with Debian's aarch64 cross compiler and tested
# under QEMU user mode: `make aarch64` builds build-aarch64/student-records,
# `make test-aarch64` builds and runs the aarch64 tests.
AARCH64_BUILD ?= build-aarch64

$(AARCH64_BUILD)/CMakeCache.txt:
	cmake -S . -B $(AARCH64_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake

aarch64: $(AARCH64_BUILD)/CMakeCache.txt
	cmake --build $(AARCH64_BUILD) -j $(JOBS) --target student-records

test-aarch64: $(AARCH64_BUILD)/CMakeCache.txt
	cmake --build $(AARCH64_BUILD) -j $(JOBS)
	ctest --test-dir $(AARCH64_BUILD) --output-on-failure -j $(JOBS)

clean-aarch64:
	rm -rf $(AARCH64_BUILD)

# Linux riscv64 and Linux s390x (big-endian), cross-built with Debian's cross
# compilers and tested under QEMU user mode, as aarch64: `make riscv64` builds
# build-riscv64/student-records, `make test-riscv64` builds and runs the
# riscv64 tests; the same for s390x in build-s390x.
RISCV64_BUILD ?= build-riscv64
S390X_BUILD ?= build-s390x

$(RISCV64_BUILD)/CMakeCache.txt:
	cmake -S . -B $(RISCV64_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/riscv64-linux-gnu.cmake -DSTUDENT_RECORDS_BENCHMARKS=OFF

$(S390X_BUILD)/CMakeCache.txt:
	cmake -S . -B $(S390X_BUILD) -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake -DSTUDENT_RECORDS_BENCHMARKS=OFF

riscv64: $(RISCV64_BUILD)/CMakeCache.txt
	cmake --build $(RISCV64_BUILD) -j $(JOBS) --target student-records

s390x: $(S390X_BUILD)/CMakeCache.txt
	cmake --build $(S390X_BUILD) -j $(JOBS) --target student-records

# Their tests, within the time CI has: the whole-program tests, the fault
# programs and the rest of the runtime's tests, the software arithmetic's and
# the text layer's (the formatter's, which check the byte order on s390x);
# not the formatter's exhaustive equivalence sweeps (several minutes each
# under QEMU; they run natively on the software build and under QEMU on
# aarch64), nor the platform's and the application's unit tests. The whole
# suite: cmake --build build-s390x && ctest --test-dir build-s390x.
EMULATED_TEST_PROGRAMS := e2e_tests runtime_tests extended_tests textio_tests
EMULATED_TEST_LABELS := '^(e2e|runtime|extended|textio)_tests$$'
EMULATED_TESTS_LEFT_OUT := '^FormatRealEquivalence\.'

test-riscv64: $(RISCV64_BUILD)/CMakeCache.txt
	cmake --build $(RISCV64_BUILD) -j $(JOBS) --target student-records $(EMULATED_TEST_PROGRAMS)
	ctest --test-dir $(RISCV64_BUILD) --output-on-failure -j $(JOBS) -L $(EMULATED_TEST_LABELS) \
	    -E $(EMULATED_TESTS_LEFT_OUT)

test-s390x: $(S390X_BUILD)/CMakeCache.txt
	cmake --build $(S390X_BUILD) -j $(JOBS) --target student-records $(EMULATED_TEST_PROGRAMS)
	ctest --test-dir $(S390X_BUILD) --output-on-failure -j $(JOBS) -L $(EMULATED_TEST_LABELS) \
	    -E $(EMULATED_TESTS_LEFT_OUT)

clean-riscv64:
	rm -rf $(RISCV64_BUILD)

clean-s390x:
	rm -rf $(S390X_BUILD)

# ---- Releases ----------------------------------------------------------------
# `make release` builds every artifact into release/ and lists their SHA-256
# sums in release/SHA256SUMS: for each Linux processor below, the Debian
# package (the program linked dynamically, without PIE) and the archive of the
# static image; the Windows x86-64 archive. Each comes from the everyday build
# of its target (build/, build-<processor>/, build-windows/), configured
# as Release, so that the images released are those the tests ran on; only the
# program and its files are built. Two runs from two clones of one commit give
# the same bytes (`make check-reproducible` shows it).
#
# The Linux processors: for each, cmake/<processor>-linux-gnu.cmake is the
# toolchain file (none for x86_64, this machine's), build-<processor> the
# build folder (build/ for x86_64) and the Debian architecture follows from
# the processor (cmake/debian_package.cmake).
RELEASE_LINUX_PROCESSORS := x86_64 aarch64 riscv64 s390x
RELEASE ?= release
# The version, from the one place that sets it.
VERSION := $(shell sed -n 's/^project.student_records VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)

linux_build = $(if $(filter x86_64,$(1)),$(BUILD),build-$(1))
linux_toolchain = $(if $(filter x86_64,$(1)),,-DCMAKE_TOOLCHAIN_FILE=cmake/$(1)-linux-gnu.cmake)
release_options := -DCMAKE_BUILD_TYPE=Release -DSTUDENT_RECORDS_SANITIZE=OFF -DSTUDENT_RECORDS_SOFTWARE_EXTENDED=OFF

release:
	rm -rf $(RELEASE)
	mkdir -p $(RELEASE)
	$(MAKE) $(addprefix release-linux-,$(RELEASE_LINUX_PROCESSORS)) release-windows-x86_64
	cd $(RELEASE) && sha256sum $$(LC_ALL=C ls) > SHA256SUMS
	@echo "$(RELEASE)/:" && cd $(RELEASE) && ls -l

# One Linux processor's Debian package and archive; the folder is configured
# anew (a second configuration keeps the cache and changes only these options).
# The archives are packed anew: their times are the last commit's, which a
# build does not follow.
release-linux-%:
	cmake -S . -B $(call linux_build,$*) -G "Unix Makefiles" $(call linux_toolchain,$*) $(release_options)
	rm -rf $(call linux_build,$*)/linux-archive
	cmake --build $(call linux_build,$*) -j $(JOBS) --target linux-archive debian-package-files
	rm -rf $(call linux_build,$*)/release-package
	cd $(call linux_build,$*) && umask 022 && cpack --config CPackConfig.cmake -B release-package
	cp $(call linux_build,$*)/linux-archive/student-records-$(VERSION)-linux-$*.tar.gz \
	   $(call linux_build,$*)/release-package/*.deb $(RELEASE)/

release-windows-x86_64:
	cmake -S . -B $(WINDOWS_BUILD) -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	      -DSTUDENT_RECORDS_BENCHMARKS=OFF $(release_options)
	rm -f $(WINDOWS_BUILD)/student-records-$(VERSION)-windows-x86_64.zip
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target windows-archive
	cp $(WINDOWS_BUILD)/student-records-$(VERSION)-windows-x86_64.zip $(RELEASE)/

# Two `make release` from two fresh clones of the last commit, in different
# folders, under different umasks, time zones and times: the same SHA256SUMS,
# or the artifacts that differ named and shown by diffoscope
# (tools/check-reproducible; CHECK_FOLDER is where the clones go).
CHECK_FOLDER ?= build-reproducible
check-reproducible:
	tools/check-reproducible $(CHECK_FOLDER)
