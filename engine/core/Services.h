#pragma once
// Services that game code reads through a locator, so that tests and the
// headless host can replace them: wall clock, random numbers, network
// reachability, application facts and quit.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace lumora {

class IClock {
public:
    virtual ~IClock() = default;
    // Unix time in seconds (UTC), with fractions.
    [[nodiscard]] virtual double UnixSeconds() const = 0;
    // Offset of local time from UTC in seconds.
    [[nodiscard]] virtual int LocalOffsetSeconds() const = 0;
};

// Calendar helpers over a clock.
struct DateParts {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfYear = 1; // 1..366
};
class Clock {
public:
    [[nodiscard]] static std::int64_t UnixSeconds();
    [[nodiscard]] static double UnixSecondsPrecise();
    [[nodiscard]] static DateParts Utc();
    [[nodiscard]] static DateParts Local();
    [[nodiscard]] static DateParts PartsOf(std::int64_t unixSeconds);
    // "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" texts.
    [[nodiscard]] static std::string DateText(const DateParts& parts);
    [[nodiscard]] static std::string DateTimeText(const DateParts& parts);
};

class SystemClock final : public IClock {
public:
    [[nodiscard]] double UnixSeconds() const override;
    [[nodiscard]] int LocalOffsetSeconds() const override;
};

// A clock that starts at a fixed instant and advances only when told (headless, tests).
class ManualClock final : public IClock {
public:
    explicit ManualClock(double start = 1'767'225'600.0, int localOffset = 0) : m_Now(start), m_Offset(localOffset) {}
    [[nodiscard]] double UnixSeconds() const override { return m_Now; }
    [[nodiscard]] int LocalOffsetSeconds() const override { return m_Offset; }
    void Advance(double seconds) { m_Now += seconds; }
    void Set(double now) { m_Now = now; }

private:
    double m_Now;
    int m_Offset;
};

// Random numbers with the host engine's ranges: integers [min, max), floats [min, max].
class Random {
public:
    static void Seed(std::uint64_t seed);
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    [[nodiscard]] static float Value(); // [0, 1]
};

class Services {
public:
    static IClock& GetClock();
    [[nodiscard]] static std::shared_ptr<IClock> SharedClock();
    static void SetClock(std::shared_ptr<IClock> clock);

    // Network reachability as the platform reports it.
    [[nodiscard]] static bool NetworkReachable() { return s_NetworkReachable; }
    static void SetNetworkReachable(bool reachable) { s_NetworkReachable = reachable; }

    [[nodiscard]] static const std::string& AppVersion() { return s_AppVersion; }
    static void SetAppVersion(std::string version) { s_AppVersion = std::move(version); }
    // Device language by name ("English", "Russian", ...).
    [[nodiscard]] static const std::string& DeviceLanguage() { return s_DeviceLanguage; }
    static void SetDeviceLanguage(std::string language) { s_DeviceLanguage = std::move(language); }

    // Asks the host to quit at the end of the frame.
    static void Quit() { s_QuitRequested = true; }
    [[nodiscard]] static bool QuitRequested() { return s_QuitRequested; }
    static void ClearQuit() { s_QuitRequested = false; }

private:
    static inline bool s_NetworkReachable = true;
    static inline std::string s_AppVersion = "0.1.0";
    static inline std::string s_DeviceLanguage = "English";
    static inline bool s_QuitRequested = false;
};

} // namespace lumora
