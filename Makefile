# The everyday commands: `make run` builds the program alone and starts it,
# `make test` builds everything (tests, fault programs, benchmarks) and runs
# every test, `make install` installs the program, its address script and its
# manual page.
BUILD ?= build
PREFIX ?= /usr/local
JOBS := $(shell nproc)
# The build's own makes would announce every folder they enter and leave.
MAKEFLAGS += --no-print-directory

.PHONY: all program build run test install clean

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

clean:
	rm -rf $(BUILD)
