/*
 * Moves a key between raw bytes, hex text and a key file. Loading reads the whole file, restricts
 * its mode through the same descriptor, and sends the text through the same hex parser that a
 * setting uses. When the path is absent, a random key is written under a temporary name, linked
 * into place and then read back, so the process that links first decides the key for the others.
 * Load failures come back as an empty optional, with the reason in error.
 */
#include "engine/store/SecureKey.h"

#include <sodium.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace lumora {
namespace {

std::string Trimmed(const std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// A key that others may read is no longer the owner's secret alone: say so
// once, and take the others' rights away when the file is ours.
void GuardKeyFileMode(const int fd, const std::string& path) {
    struct stat info{};
    if (fstat(fd, &info) != 0 || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
    // The mask keeps only the owner's bits: 0644 becomes 0600, and 0440 becomes 0400. Going
    // through fd changes the very file being read, even if the path is replaced meanwhile.
    if (info.st_uid == geteuid() && fchmod(fd, info.st_mode & S_IRWXU) == 0) {
        Log::Warning("key file " + path + " was readable by others; it is now readable by its owner only");
    } else {
        Log::Warning("key file " + path + " is readable by others and is not ours to change; restrict it to its "
                     "owner (chmod 600)");
    }
}

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText("cannot read key file " + path);
        return false;
    }
    GuardKeyFileMode(fd, path);
    char buffer[256];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
    // read gives 0 at the end of the file and -1 on an error, so only 0 means that the whole text
    // arrived.
    const bool ok = count == 0;
    // Must come before close, which may overwrite errno.
    if (!ok) error = ErrnoText("cannot read key file " + path);
    close(fd);
    return ok;
}

// Writes a fresh random key beside the target and links it into place, so that
// a crash never leaves a half-written key file and a key file made meanwhile by
// another process is kept.
bool CreateKeyFile(const std::string& path, std::string& error) {
    const std::string temporary = path + ".new-" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot create key file " + temporary);
        return false;
    }
    const std::string text = SecureKey::Random().ToHex() + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    if (!written) error = ErrnoText("cannot write key file " + temporary);
    close(fd);
    bool linked = false;
    if (written) {
        // link refuses to replace an existing file, where rename would overwrite it. EEXIST counts
        // as success because the caller then loads the key that is already there.
        linked = link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST;
        if (!linked) error = ErrnoText("cannot create key file " + path);
    }
    unlink(temporary.c_str());
    return linked;
}

} // namespace

std::optional<SecureKey> SecureKey::FromHex(const std::string_view hex) {
    const std::string digits = Trimmed(hex);
    if (digits.size() != kSize * 2) return std::nullopt;
    SecureKey key;
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, a character that is not a hex digit makes
    // the call fail instead of stopping early.
    if (sodium_hex2bin(key.m_Bytes.data(), kSize, digits.data(), digits.size(), nullptr, &length, nullptr) != 0 ||
        length != kSize) {
        return std::nullopt;
    }
    return key;
}

SecureKey SecureKey::Random() {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) std::abort(); // no safe randomness: nothing sound can go on
    SecureKey key;
    randombytes_buf(key.m_Bytes.data(), kSize);
    return key;
}

std::optional<SecureKey> SecureKey::LoadOrCreateFile(const std::string& path, std::string& error) {
    struct stat info{};
    if (stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            error = ErrnoText("cannot read key file " + path);
            return std::nullopt;
        }
        if (!CreateKeyFile(path, error)) return std::nullopt;
    }
    // Read back even after creating, since the file in place may be another process's key.
    return LoadFile(path, error);
}

std::optional<SecureKey> SecureKey::LoadFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadWholeFile(path, text, error)) return std::nullopt;
    std::optional<SecureKey> key = FromHex(text);
    sodium_memzero(text.data(), text.size());
    if (!key.has_value()) error = "key file " + path + " does not hold a key of 64 hex digits";
    return key;
}

SecureKey::~SecureKey() { sodium_memzero(m_Bytes.data(), m_Bytes.size()); }

std::string SecureKey::ToHex() const {
    // sodium_bin2hex also writes a closing zero: 65 bytes for 32 key bytes, cut back to 64 digits
    // below.
    std::string hex(kSize * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), m_Bytes.data(), kSize);
    hex.pop_back();
    return hex;
}

} // namespace lumora
