# Toolchain of the "fuzz" preset: clang 14 with libFuzzer's coverage,
# AddressSanitizer and UndefinedBehaviorSanitizer on every target of the
# build, so the game libraries the harnesses call are instrumented too.
#
# clang 14 fails on the game's C++20 coroutines with "Cannot represent a
# difference across sections" whenever sanitizer coverage meets UBSan's
# `function` check: that check writes a difference between each function and
# its type data, and the coroutine resume/destroy clones land in other
# sections. Debug info is not the cause (-g, -g0 and -gline-tables-only at
# -O0 and -O1, with or without -fno-omit-frame-pointer, all fail alike), so
# the working set is: -O1 -gline-tables-only -fno-omit-frame-pointer
# -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function.
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_FLAGS_INIT
    "-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined")
# Tools and tests of this tree link the sanitizer runtimes; only the harnesses
# add libFuzzer's main (fuzz/CMakeLists.txt).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fsanitize=address,undefined")
