#pragma once
// The key of the encrypted store. It never comes built in: it is given as hex
// (a setting) or read from a key file. Only the per-install key file is created
// (random key, mode 0600) when it does not exist yet; a key file that others
// may read is reported, and tightened to its owner when it is ours. The key is
// never logged.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

class SecureKey {
public:
    static constexpr std::size_t kSize = 32;

    // 64 hex digits (surrounding white space allowed); none when malformed.
    [[nodiscard]] static std::optional<SecureKey> FromHex(std::string_view hex);
    [[nodiscard]] static SecureKey Random();
    // Reads the key file, creating it first when absent. On failure: none, and
    // error holds why (without the key).
    [[nodiscard]] static std::optional<SecureKey> LoadOrCreateFile(const std::string& path, std::string& error);
    // Reads a key file that must exist (one named by a setting).
    [[nodiscard]] static std::optional<SecureKey> LoadFile(const std::string& path, std::string& error);

    SecureKey(const SecureKey& other) = default;
    SecureKey& operator=(const SecureKey& other) = default;
    ~SecureKey();

    [[nodiscard]] std::string ToHex() const;
    [[nodiscard]] const unsigned char* Data() const { return m_Bytes.data(); }

private:
    SecureKey() = default;

    std::array<unsigned char, kSize> m_Bytes{};
};

} // namespace lumora
