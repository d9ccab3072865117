#include "tests/fuzz/entries.h"

// ZORVERS_FUZZ_ENTRY names the entry point that this fuzzer drives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvers::fuzz::ZORVERS_FUZZ_ENTRY({data, size});
    return 0;
}
