# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc)
CMAKE_FLAGS ?=
# What the window needs at run time: the program and the modules of the serial port and the network, each
# loaded on first use.
LAUFZIELE = Dynamisch waegen-seriell waegen-netz

.PHONY: deps configure build run test bench package

# Everything `make test` and the targets built on it need; `make run` installs less (below).
deps:
	@scripts/install-deps test

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAEGEN_TESTS=ON -DWAEGEN_BENCH=ON -DWAEGEN_PAKET=ON \
		$(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what building and running the window needs. A build folder that `make test` configured keeps
# its settings; a new one is configured without the tests, the benchmarks and the package.
run:
	@scripts/install-deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DWAEGEN_TESTS=OFF -DWAEGEN_BENCH=OFF -DWAEGEN_PAKET=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target $(LAUFZIELE)
	$(BUILD)/src/Dynamisch/Dynamisch

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS) --target benchmarks
	@for b in $(BUILD)-bench/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done
	@echo "== Software extended type beside the x87"; python3 scripts/weich-gegen-x87.py $(BUILD)-bench/bench

# The .deb of both programs, built in Release: $(BUILD)-paket/dynamisches-waegen_VERSION_ARCH.deb.
package: deps
	cmake -S . -B $(BUILD)-paket -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD)-paket -j $(JOBS) --target Dynamisch waegen-seriell waegen-netz messreihe-auswerten messreihe-archiv paketdateien
	cd $(BUILD)-paket && cpack

.PHONY: screenshot
# Pictures of what a user sees, under build/screenshots/.
screenshot: screenshot-start screenshot-protokoll

# Robustness: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (clang), the core
# suites unoptimised, and the fuzz targets. Each has its own build directory.
SANITIZER_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Qt and fontconfig are not instrumented; their own leaks at exit are suppressed in fuzz/lsan.supp.
SANITIZER_ENV = ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:print_suppressions=0
FUZZ_SECONDS ?= 60

.PHONY: test-asan test-o0 fuzz

test-asan:
	@scripts/install-deps test asan
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS="$(SANITIZER_FLAGS)" $(CMAKE_FLAGS)
	$(SANITIZER_ENV) cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# The core suites built with -O0: the number texts must not depend on the optimisation level
# (`make test` runs them at -O2).
test-o0: deps
	cmake -S . -B $(BUILD)-o0 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" -DWAEGEN_GUI=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-o0 -j $(JOBS)
	cd $(BUILD)-o0 && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS seconds; new inputs and findings go to fuzz/out/.
fuzz:
	@scripts/install-deps test asan
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DWAEGEN_GUI=OFF -DWAEGEN_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	@fuzz/alle-laufen-lassen $(BUILD)-fuzz/fuzz $(FUZZ_SECONDS)

.PHONY: screenshot-start
# The main window at start and along one session (settings, three values, the error report), offscreen.
screenshot-start: configure
	cmake --build $(BUILD) -j $(JOBS) --target dynamisch_bildschirmfoto
	mkdir -p $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/Dynamisch/dynamisch_bildschirmfoto $(BUILD)/screenshots

.PHONY: screenshot-protokoll
# Page 1 of a sample protocol, written as PDF and rendered by poppler.
screenshot-protokoll: configure
	cmake --build $(BUILD) -j $(JOBS) --target protokoll_beispiel
	mkdir -p $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/protokoll/protokoll_beispiel $(BUILD)/screenshots/protokoll.pdf
	pdftoppm -png -r 80 -f 1 -l 1 -singlefile $(BUILD)/screenshots/protokoll.pdf $(BUILD)/screenshots/protokoll-1

.PHONY: screenshot-bericht
# Page 1 and the first series' page of a sample test report of three series.
screenshot-bericht: configure
	cmake --build $(BUILD) -j $(JOBS) --target bericht_beispiel
	mkdir -p $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/protokoll/bericht_beispiel $(BUILD)/screenshots/bericht.pdf
	pdftoppm -png -r 80 -f 1 -l 2 $(BUILD)/screenshots/bericht.pdf $(BUILD)/screenshots/bericht

.PHONY: test-stromausfall
# The power-loss check alone: every disk state a power loss could leave along scripted sessions of the
# journal and of saving, recovered and checked (the count per session, then the sum), and the real
# window under strace syncing after each change. `make test` runs both too.
test-stromausfall: configure
	cmake --build $(BUILD) -j $(JOBS) --target stromausfall_tests Dynamisch
	cd $(BUILD) && ctest --output-on-failure -R '^stromausfall\.'
	@cd $(BUILD) && tests/stromausfall/stromausfall_tests > stromausfall.log; status=$$?; \
		grep -v '^\[' stromausfall.log; exit $$status

.PHONY: soak
# Long runs of the randomised and hostile-input window tests (minutes, not part of `make test`).
soak: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ZUFALL_AKTIONEN=200000 FEINDLICH_UEBERNAHMEN=100000 \
		ctest --output-on-failure --timeout 7200 -R 'Zufall|FeindlicheEingabe'

.PHONY: test-weich test-aarch64 test-windows
# The core suites (number text, series, batch program) computed in the software extended type on this
# x86 machine, and that type against the x87 and MPFR on VERGLEICH_PAARE random operand pairs per
# operation (default 10^7).
test-weich:
	@scripts/install-deps test weich
	cmake -S . -B $(BUILD)-weich -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAEGEN_GUI=OFF -DWAEGEN_WEICHES_EXTENDED=ON \
		$(CMAKE_FLAGS)
	cmake --build $(BUILD)-weich -j $(JOBS)
	cd $(BUILD)-weich && ctest --output-on-failure -j $(JOBS)

# The core suites and the batch program cross-built for aarch64 (long double there has a 113-bit
# significand, so the software type is chosen by itself) and run under qemu-user.
test-aarch64:
	@scripts/install-deps test aarch64
	cmake -S . -B $(BUILD)-aarch64 -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAEGEN_GUI=OFF -DWAEGEN_BENCH=OFF -DWAEGEN_ARCHIV=OFF \
		-DWAEGEN_GTEST_QUELLEN=/usr/src/googletest $(CMAKE_FLAGS)
	cmake --build $(BUILD)-aarch64 -j $(JOBS)
	cd $(BUILD)-aarch64 && ctest --output-on-failure -j $(JOBS)

# The core suites, the file layer and the batch program cross-built for 64-bit Windows with MinGW-w64
# (long double is the x87 format there), once with the x87 and once with the software type forced, run
# under wine64 in a wine prefix of their own. Too slow for .ci/run: every test starts wine.
WINE_UMGEBUNG = WINEPREFIX=$(CURDIR)/$(BUILD)-wine WINEDEBUG=-all
test-windows:
	@scripts/install-deps test windows
	@# The first start creates the prefix, which takes longer than a test discovery may.
	$(WINE_UMGEBUNG) /usr/lib/wine/wine64 wineboot --init
	@set -e; for weich in OFF ON; do \
		dir=$(BUILD)-windows-weich-$$weich; \
		cmake -S . -B $$dir -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/x86_64-w64-mingw32.cmake \
			-DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAEGEN_GUI=OFF -DWAEGEN_BENCH=OFF -DWAEGEN_WEICHES_EXTENDED=$$weich \
			-DWAEGEN_GTEST_QUELLEN=/usr/src/googletest $(CMAKE_FLAGS); \
		$(WINE_UMGEBUNG) cmake --build $$dir -j $(JOBS); \
		$(WINE_UMGEBUNG) ctest --test-dir $$dir --output-on-failure -j $(JOBS); \
	done

.PHONY: test-frisch
# The two commands in a fresh Debian 12 (debootstrap minbase, a user with sudo), then the package in a
# second bare chroot (installed, the window started, a PDF printed, purged) and its screenshots against
# the first one's build. Needs root and Debian's mirror; see docs/ for how long it takes.
test-frisch:
	@scripts/install-deps frisch
	@if [ "$$(id -u)" -eq 0 ]; then python3 scripts/frisch-pruefen.py $(BUILD)-frisch; \
	 else sudo python3 scripts/frisch-pruefen.py $(CURDIR)/$(BUILD)-frisch; fi
