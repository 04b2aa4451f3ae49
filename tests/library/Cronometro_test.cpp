// The stopwatch on an injected clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "library/velta7.h"
#include "library/velta7/orologio.h"
#include "platform/window/window.h"

namespace {

// Current time of the fake clock in milliseconds; SetUp sets it to 1000 and each test moves it
// forward by hand.
std::uint64_t adesso_ms = 0;

// Installed through imposta_orologio, so every stopwatch reading inside the fixture returns
// whatever adesso_ms holds at that moment.
std::uint64_t orologio_finto() { return adesso_ms; }

class CronometroFinto : public ::testing::Test {
protected:
    void SetUp() override {
        adesso_ms = 1000;
        velta7::imposta_orologio(orologio_finto);
    }
    // Passes nullptr once each test ends, so orologio_finto does not stay installed for the tests
    // below that run without this fixture.
    void TearDown() override { velta7::imposta_orologio(nullptr); }
};

// A stopwatch that was never started reads zero, even after 5000 ms pass on the clock.
TEST_F(CronometroFinto, NewReadsZero) {
    Cronometro c;
    EXPECT_FLOAT_EQ(c.Tempo(), 0.0f);
    adesso_ms += 5000;
    EXPECT_FLOAT_EQ(c.Tempo(), 0.0f);
}

// Trace: start at 1000 and stop at 2500 gives 1.5 s. The 10 s gap while stopped adds nothing.
// Restarting at 12500 and reading at 12750 gives 1.5 + 0.25 = 1.75, and the stop at 13000 gives
// 2.0.
TEST_F(CronometroFinto, IntervalsAccumulate) {
    Cronometro c;
    c.Start();
    adesso_ms += 1500;
    c.Stop();
    EXPECT_FLOAT_EQ(c.Tempo(), 1.5f);
    adesso_ms += 10000;
    c.Start();
    adesso_ms += 250;
    EXPECT_FLOAT_EQ(c.Tempo(), 1.75f) << "read while running, the earlier interval included";
    adesso_ms += 250;
    c.Stop();
    EXPECT_FLOAT_EQ(c.Tempo(), 2.0f);
}

TEST_F(CronometroFinto, RunningTimeIncludesTheIntervalWithoutStopping) {
    Cronometro c;
    c.Start();
    adesso_ms += 250;
    EXPECT_FLOAT_EQ(c.Tempo(), 0.25f);
    adesso_ms += 250;
    EXPECT_FLOAT_EQ(c.Tempo(), 0.5f);
    c.Stop();
    adesso_ms += 250;
    EXPECT_FLOAT_EQ(c.Tempo(), 0.5f);
}

// The Stop on a fresh stopwatch changes nothing. The second Start keeps the first start point, so
// 300 + 300 ms reads 0.6, and the second Stop changes nothing.
TEST_F(CronometroFinto, StartWhileRunningAndStopWhileStoppedAreIgnored) {
    Cronometro c;
    c.Stop();
    EXPECT_FLOAT_EQ(c.Tempo(), 0.0f);
    c.Start();
    adesso_ms += 300;
    c.Start();
    adesso_ms += 300;
    c.Stop();
    c.Stop();
    EXPECT_FLOAT_EQ(c.Tempo(), 0.6f);
}

// The Reset made while running is ignored, so 700 + 300 ms reads 1.0. Only the Reset after Stop
// brings the reading back to zero.
TEST_F(CronometroFinto, ResetActsOnlyWhenStopped) {
    Cronometro c;
    c.Start();
    adesso_ms += 700;
    c.Stop();
    c.Start();
    c.Reset();
    adesso_ms += 300;
    c.Stop();
    EXPECT_FLOAT_EQ(c.Tempo(), 1.0f);
    c.Reset();
    EXPECT_FLOAT_EQ(c.Tempo(), 0.0f);
}

// This test is outside the fixture, so it reads the library's own clock. The 30 ms real sleep
// counts nothing, and delay(1500) advances the clock by exactly 1500 ms.
TEST(CronometroSenzaDisplay, ReadsTheVirtualClockOfTheWaits) {
    // Headless, real time spent between readings counts for nothing, and a
    // wait of the library counts exactly what it waits.
    ASSERT_TRUE(platform::headless());
    Cronometro c;
    c.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FLOAT_EQ(c.Tempo(), 0.0f);
    delay(1500);
    EXPECT_FLOAT_EQ(c.Tempo(), 1.5f);
    c.Stop();
}

TEST(Orologio, CountsFromTheFirstReading) {
    // Readings start near zero, so float keeps whole milliseconds.
    const float prima = velta7::orologio_ms();
    // One hour is 3,600,000 ms. The first reading must be below that, and a later reading must
    // never be lower than an earlier one.
    EXPECT_LT(prima, 60.0f * 60.0f * 1000.0f);
    EXPECT_GE(velta7::orologio_ms(), prima);
}

}  // namespace
