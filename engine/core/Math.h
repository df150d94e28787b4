/*
 * Supplies small value types for points, offsets and colours, with componentwise arithmetic, and
 * the angle constants and scalar helpers used with them. Everything is defined inline, so
 * including the header is enough.
 */
#pragma once
// Plain vector types of the scene: world units, y up, rotation about z in degrees.
#include <cmath>

namespace lumora {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend Vec2 operator+(const Vec2 a, const Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(const Vec2 a, const Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(const Vec2 a, const float s) { return {a.x * s, a.y * s}; }
    // Compares each component exactly, without tolerance, so a rounding difference makes two
    // vectors unequal.
    friend bool operator==(const Vec2&, const Vec2&) = default;
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend Vec3 operator+(const Vec3 a, const Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(const Vec3 a, const Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(const Vec3 a, const float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(const Vec3&, const Vec3&) = default;
    [[nodiscard]] Vec2 XY() const { return {x, y}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
    // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. Larger inputs are not clamped and give values
    // above 1.
    static Color FromRgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
};

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// t is not limited to 0..1: Lerp(2, 6, 1.5) gives 8.
inline float Lerp(const float a, const float b, const float t) { return a + (b - a) * t; }
// Expects lo <= hi. A NaN fails both comparisons and is returned unchanged.
inline float Clamp(const float v, const float lo, const float hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace lumora
