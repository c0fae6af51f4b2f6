# Each file of tools/fuzz/targets is a libFuzzer program, fuzz_<file>. See docs/FAULTS.md.
merrymaze_library(fuzz_common tools/fuzz/common)
target_link_libraries(fuzz_common PUBLIC harness)

merrymaze_program(fuzz_seeds tools/fuzz/seeds LINK fuzz_common assets)
add_custom_target(fuzzers DEPENDS fuzz_seeds)

merrymaze_sources(fuzz_targets tools/fuzz/targets)
foreach(source IN LISTS fuzz_targets)
  cmake_path(GET source STEM name)
  merrymaze_program(fuzz_${name} ${source} tools/fuzz/entry.cpp LINK fuzz_common assets)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${name})
endforeach()
