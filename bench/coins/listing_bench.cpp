// The fast listing into a stream that discards everything, and the carry-step
// method beside it for the amounts it can reach.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "programs/coins/carry_step.h"
#include "programs/coins/listing.h"

namespace {

// Accepts and forgets every byte, counting them.
class NullBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
};

void BM_FastListing(benchmark::State& state) {
    const int cifra = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        NullBuffer sink;
        std::ostream out(&sink);
        coins::stampaCombinazioni(out, cifra);
        bytes += sink.bytes;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FastListing)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_CarryStepListing(benchmark::State& state) {
    const int cifra = static_cast<int>(state.range(0));
    for (auto _ : state) {
        NullBuffer sink;
        std::ostream out(&sink);
        coins::list_by_carry_step(out, cifra);
    }
}
BENCHMARK(BM_CarryStepListing)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
