# The everyday commands over the targets of CMakePresets.json (`cmake
# --list-presets` names them): `make run` builds the program alone and starts
# it in build/run/, `make test` builds and tests Linux x86-64; for any target,
# `make <target>` configures it and builds its program alone, and
# `make test-<target>` builds everything of it and runs the tests its test
# preset chooses (`cmake --workflow --preset <target>`). `make install`
# installs the program, its address script, their manual page and the
# documents (`make uninstall` removes them again), `make package` builds the
# Debian package, `make release` every artifact of a release, `make
# test-differential` runs the programs side by side, `make check-format`
# checks the code's format as CI does.
PREFIX ?= /usr/local
JOBS := $(shell nproc)
# cmake --build and ctest take these when no preset sets them.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(JOBS)
export CTEST_PARALLEL_LEVEL ?= $(JOBS)

# Every time inside a package or an archive is the last commit's, so that
# the same commit gives the same bytes (CPack and cmake/pack-release-archive.sh
# take it from here; set it to pack for another time).
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2> /dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

# The targets, and the build folder of each (its preset's binaryDir:
# build-<target>, build/ for x86_64).
TARGETS := $(shell cmake --list-presets=configure 2> /dev/null | sed -n 's/^  "\([^"]*\)".*/\1/p')
BUILD := build
folder = $(if $(filter x86_64,$(1)),$(BUILD),build-$(1))
# The targets whose column (release, differential) in cmake/targets.txt says
# yes.
marked = $(shell awk '!/^\#/ && $$$(1) == "yes" {print $$1}' cmake/targets.txt)
RELEASED := $(call marked,2)
DIFFERENTIAL := $(call marked,3)

.PHONY: all build program run test install uninstall package clean release check-reproducible test-differential check-format
.PHONY: $(TARGETS) $(addprefix test-,$(TARGETS)) $(addprefix configure-,$(TARGETS))

all: build

# Configuring again keeps the cache and takes the preset's changes.
$(addprefix configure-,$(TARGETS)): configure-%:
	cmake --preset $*

$(TARGETS): %: configure-%
	cmake --build --preset $* --target student-records

$(addprefix test-,$(TARGETS)): test-%:
	cmake --workflow --preset $*

# Linux x86-64 in build/.
program: x86_64

build: configure-x86_64
	cmake --build --preset x86_64

# `make run`: the program built (the build's output shown only when it
# fails, its notes always), then started in build/run/, which holds a copy of
# the example input file: what the user types there lands in build/, never
# in the source tree.
run:
	@echo "Building $(BUILD)/student-records ..."
	@log=$$(mktemp) && if $(MAKE) --no-print-directory program > "$$log" 2>&1; then \
	    grep '^-- .*not found' "$$log" || true; rm -f "$$log"; \
	else cat "$$log"; rm -f "$$log"; exit 1; fi
	@mkdir -p $(BUILD)/run && cp examples/students.txt $(BUILD)/run/
	@echo "Starting it in $(BUILD)/run/, beside students.txt (type students.txt, then my.out):"
	@cd $(BUILD)/run && ../student-records

test: test-x86_64

# What `make install` put in place is listed, one file a line, in
# build/install_manifest.txt, which only `make install` writes (the tests
# install their one component alone, into a list of its own): `make
# uninstall` removes those files, then the folders of the program's own
# (share/doc/student-records/ and those in it) that are left empty.
install: configure-x86_64
	cmake --build --preset x86_64 --target student-records manual-page
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "$(BUILD)/install_manifest.txt: nothing was installed from $(BUILD)"; exit 1; }
	tr '\n' '\0' < $(BUILD)/install_manifest.txt | xargs -0 rm -f --
	sed -n 's|/[^/]*$$||p' $(BUILD)/install_manifest.txt | grep '/student-records\(/\|$$\)' | sort -ru | \
	    xargs -r rmdir --ignore-fail-on-non-empty --
	rm -f $(BUILD)/install_manifest.txt

# build/student-records_<version>-1_<arch>.deb: the program and the files
# staged for the package, then CPack alone (its own `package` target would
# build the tests first). CPack gives the folders it creates and the package's
# members the modes that the umask leaves: it packs under umask 022, as
# dpkg-buildpackage does, whatever the caller's.
package: configure-x86_64
	cmake --build --preset x86_64 --target debian-package-files
	cd $(BUILD) && umask 022 && cpack --config CPackConfig.cmake

# The code as .clang-format describes it: every tracked .cpp and .h file,
# unchanged by clang-format (CI runs this).
check-format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# Every target's build folder, as its preset names it.
clean:
	rm -rf $(foreach target,$(TARGETS),$(call folder,$(target)))

# The programs on the same few hundred generated input files and on varied
# names typed at the prompts: standard output, the files left and the exit
# code must be the same (report addresses aside), except where the table of
# names that differ lists a case between Linux and Windows. Each program is
# held against the first, Linux x86-64; the programs are those of the
# targets marked "differential" in cmake/targets.txt, each built first. DIFFERENTIAL_INPUTS
# generated files (CI takes fewer: the programs under an emulator take
# minutes per hundred).
DIFFERENTIAL_INPUTS ?= 300
test-differential: $(DIFFERENTIAL)
	tests/differential/run_differential.sh -n $(DIFFERENTIAL_INPUTS) \
	    $(wildcard $(foreach target,$(DIFFERENTIAL),$(call folder,$(target))/student-records \
	        $(call folder,$(target))/student-records.exe))

# ---- Releases ----------------------------------------------------------------
# `make release` builds every artifact into release/ and lists their SHA-256
# sums in release/SHA256SUMS, from each target marked "release" in
# cmake/targets.txt: the files its build lists in release-files.txt (the
# archive of the program and its files), and where the build packs a Debian
# package (the program linked dynamically, without PIE), that package. Each
# comes from the everyday build folder of its target, configured by its
# preset, so that the images released are those the tests ran on; only the
# program and its files are built. Two runs from two clones of one commit give
# the same bytes (`make check-reproducible` shows it).
RELEASE ?= release

release:
	rm -rf $(RELEASE)
	mkdir -p $(RELEASE)
	$(foreach target,$(RELEASED),$(MAKE) release-target TARGET=$(target) FOLDER=$(call folder,$(target)) &&) true
	cd $(RELEASE) && sha256sum $$(LC_ALL=C ls) > SHA256SUMS
	@echo "$(RELEASE)/:" && cd $(RELEASE) && ls -l

# One target's artifacts. The archives are packed anew: their times are the
# last commit's, which a build does not follow.
.PHONY: release-target
release-target:
	cmake --preset $(TARGET)
	cmake -E rm -f $$(cat $(FOLDER)/release-files.txt)
	cmake --build --preset $(TARGET) --target release-files
	cp $$(cat $(FOLDER)/release-files.txt) $(RELEASE)/
	if [ -f $(FOLDER)/CPackConfig.cmake ]; then \
	    rm -rf $(FOLDER)/release-package && \
	    (cd $(FOLDER) && umask 022 && cpack --config CPackConfig.cmake -B release-package) && \
	    cp $(FOLDER)/release-package/*.deb $(RELEASE)/; fi

# Two `make release` from two fresh clones of the last commit, in different
# folders, under different umasks, time zones and times: the same SHA256SUMS,
# or the artifacts that differ named and shown by diffoscope
# (tools/check-reproducible; CHECK_FOLDER is where the clones go).
CHECK_FOLDER ?= build-reproducible
check-reproducible:
	tools/check-reproducible $(CHECK_FOLDER)
