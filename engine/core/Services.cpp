/*
 * Answers the game's clock, calendar and random number calls. Current time comes through one
 * replaceable clock slot, so results follow whatever SetClock installed last. UTC, local and given
 * times share one conversion into date parts. Random draws share one engine, so each draw shifts
 * the sequence seen by later callers.
 */
#include "engine/core/Services.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace lumora {
namespace {

std::shared_ptr<IClock>& ClockSlot() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

std::mt19937_64& RandomEngine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

// Days from civil date, after H. Hinnant's public-domain algorithm.
DateParts CivilFromUnix(const std::int64_t unixSeconds) {
    std::int64_t days = unixSeconds / 86400;
    std::int64_t rem = unixSeconds % 86400;
    // C++ division rounds toward zero, so times before 1970 can leave a negative remainder. For -1
    // this turns day 0, second -1 into day -1, second 86399: 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    DateParts p;
    p.hour = static_cast<int>(rem / 3600);
    p.minute = static_cast<int>((rem % 3600) / 60);
    p.second = static_cast<int>(rem % 60);
    // Counts days from 1 March of year 0, which puts the leap day last in each counted year; day 0
    // becomes 719468 and comes out as 1 January 1970.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the year that began in March, so they get one more.
    p.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (p.month <= 2 ? 1 : 0));
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (p.year % 4 == 0 && p.year % 100 != 0) || p.year % 400 == 0;
    p.dayOfYear = kCumulative[p.month - 1] + p.day + (leap && p.month > 2 ? 1 : 0);
    return p;
}

} // namespace

double SystemClock::UnixSeconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int SystemClock::LocalOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

IClock& Services::GetClock() { return *ClockSlot(); }
std::shared_ptr<IClock> Services::SharedClock() { return ClockSlot(); }
// A null clock brings the system clock back. A reference from GetClock lasts only while the old
// clock still has an owner, which a SharedClock copy provides.
void Services::SetClock(std::shared_ptr<IClock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::int64_t Clock::UnixSeconds() { return static_cast<std::int64_t>(Services::GetClock().UnixSeconds()); }
double Clock::UnixSecondsPrecise() { return Services::GetClock().UnixSeconds(); }
DateParts Clock::Utc() { return CivilFromUnix(UnixSeconds()); }
DateParts Clock::Local() { return CivilFromUnix(UnixSeconds() + Services::GetClock().LocalOffsetSeconds()); }
DateParts Clock::PartsOf(const std::int64_t unixSeconds) { return CivilFromUnix(unixSeconds); }

std::string Clock::DateText(const DateParts& p) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buffer;
}

std::string Clock::DateTimeText(const DateParts& p) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buffer;
}

void Random::Seed(const std::uint64_t seed) { RandomEngine().seed(seed); }

int Random::Range(const int minInclusive, const int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
    // check above keeps an empty range from reaching it.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(RandomEngine());
}

float Random::Range(const float minInclusive, const float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Dropping 11 of 64 bits leaves 53, which a double holds exactly, so the largest draw reaches
    // 1 and the maximum can come up.
    const double unit = static_cast<double>(RandomEngine()() >> 11) * (1.0 / 9007199254740991.0); // [0, 1]
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace lumora
