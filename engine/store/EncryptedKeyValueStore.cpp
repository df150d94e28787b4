/*
 * Seals each value before it goes to the SQLite database and opens it again on reading. Write
 * encodes the value as a type byte plus payload, encrypts it and stores nonce, ciphertext and tag
 * as one blob; Read undoes these steps through Unseal. Key names go to the database as they are.
 * Open tries the stored values first, to tell a wrong key from single damaged values. Read and
 * Write share m_ReportedKeys, which keeps a damaged value from being logged on every read.
 */
#include "engine/store/EncryptedKeyValueStore.h"

#include <sodium.h>

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"

namespace lumora {
namespace {

constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(SecureKey::kSize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// These bytes are part of the stored format: changing one makes existing values of that type
// undecodable.
enum class TypeTag : std::uint8_t { Int = 'i', Float = 'f', Text = 's' };

// Lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void AppendUint32(Bytes& out, const std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// There is no bounds check here: the caller must make sure that four bytes start at offset, as
// Decode does with its size test.
std::uint32_t ReadUint32(const Bytes& in, const std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[offset + i]) << (8 * i);
    return value;
}

// Plain text layout: one type byte, then 4 little-endian bytes (int, float) or the text.
Bytes Encode(const StoredValue& value) {
    Bytes plain;
    if (const auto* const integer = std::get_if<int>(&value)) {
        plain.push_back(static_cast<std::uint8_t>(TypeTag::Int));
        // The cast keeps the bit pattern: -1 is stored as FF FF FF FF, and Decode casts it back to
        // -1.
        AppendUint32(plain, static_cast<std::uint32_t>(*integer));
    } else if (const auto* const real = std::get_if<float>(&value)) {
        plain.push_back(static_cast<std::uint8_t>(TypeTag::Float));
        AppendUint32(plain, std::bit_cast<std::uint32_t>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        plain.push_back(static_cast<std::uint8_t>(TypeTag::Text));
        plain.insert(plain.end(), text.begin(), text.end());
    }
    return plain;
}

std::optional<StoredValue> Decode(const Bytes& plain) {
    if (plain.empty()) return std::nullopt;
    const auto tag = static_cast<TypeTag>(plain[0]);
    // A text may have any length, and the tag byte alone is an empty text. The numbers below need
    // exactly one tag byte and four more.
    if (tag == TypeTag::Text) return StoredValue(std::string(plain.begin() + 1, plain.end()));
    if (plain.size() != 5) return std::nullopt;
    if (tag == TypeTag::Int) return StoredValue(static_cast<int>(ReadUint32(plain, 1)));
    if (tag == TypeTag::Float) return StoredValue(std::bit_cast<float>(ReadUint32(plain, 1)));
    return std::nullopt;
}

const unsigned char* AdditionalData(const std::string_view name) {
    return reinterpret_cast<const unsigned char*>(name.data());
}

// The result is a 24-byte nonce, the ciphertext, as long as the plain text, and a 16-byte tag. An
// int encodes to 5 bytes and so seals to 45. The name is authenticated but not kept in the blob,
// so opening needs the same name again.
Bytes SealValue(const SecureKey& key, const std::string_view name, const StoredValue& value) {
    Bytes plain = Encode(value);
    Bytes sealed(kNonceSize + plain.size() + kTagSize);
    // The nonce goes in first, because the encrypt call reads it from the front of this same
    // buffer.
    randombytes_buf(sealed.data(), kNonceSize);
    unsigned long long sealedLength = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceSize, &sealedLength, plain.data(), plain.size(),
                                               AdditionalData(name), name.size(), nullptr, sealed.data(), key.Data());
    // The compiler may not drop sodium_memzero, as it could a memset on a buffer about to be
    // freed.
    sodium_memzero(plain.data(), plain.size());
    sealed.resize(kNonceSize + sealedLength);
    return sealed;
}

std::optional<StoredValue> OpenSealedValue(const SecureKey& key, const std::string_view name, const Bytes& sealed) {
    // A blob under 40 bytes would make the unsigned subtraction below wrap to a huge size.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    Bytes plain(sealed.size() - kNonceSize - kTagSize);
    unsigned long long plainLength = 0;
    // A non-zero result means the tag does not match this key, name, nonce and ciphertext
    // together.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainLength, nullptr, sealed.data() + kNonceSize,
                                                   sealed.size() - kNonceSize, AdditionalData(name), name.size(),
                                                   sealed.data(), key.Data()) != 0) {
        return std::nullopt;
    }
    std::optional<StoredValue> value = Decode(plain);
    sodium_memzero(plain.data(), plain.size());
    return value;
}

} // namespace

EncryptedKeyValueStore::OpenResult EncryptedKeyValueStore::Open(const std::string& path, const SecureKey& key,
                                                                const Durability durability) {
    OpenResult result;
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) {
        result.error = StoreOpenError::Unreadable;
        result.message = "the cipher library cannot start";
        return result;
    }
    SqliteDatabase::OpenResult opened = SqliteDatabase::Open(path, durability);
    result.error = opened.error;
    result.message = std::move(opened.message);
    if (!opened.store) return result;

    std::unique_ptr<EncryptedKeyValueStore> store(new EncryptedKeyValueStore(std::move(opened.store), key));
    const auto rows = store->m_Database->ReadAll();
    std::size_t opens = 0;
    // One value that opens proves the key. If 1 of 10 opens, the store is accepted and the other 9
    // read as absent; if none does, the key is wrong. An empty file gives nothing to test and
    // accepts the key as it is.
    for (const auto& [name, cell] : rows) {
        if (store->Unseal(name, cell).has_value()) ++opens;
    }
    if (!rows.empty() && opens == 0) {
        result.error = StoreOpenError::WrongKey;
        result.message = "none of its " + std::to_string(rows.size()) + " values opens with the current key";
        return result;
    }
    result.store = std::move(store);
    return result;
}

EncryptedKeyValueStore::EncryptedKeyValueStore(std::unique_ptr<SqliteDatabase> database, const SecureKey& key)
    : m_Database(std::move(database)), m_Key(key) {}

// A cell that is not a blob was not sealed here, so it counts as unreadable.
std::optional<StoredValue> EncryptedKeyValueStore::Unseal(const std::string_view name, const SqliteCell& cell) const {
    const auto* const sealed = std::get_if<Bytes>(&cell);
    return sealed == nullptr ? std::nullopt : OpenSealedValue(m_Key, name, *sealed);
}

// Decrypts the value through Read, so asking about a damaged one can also log it.
bool EncryptedKeyValueStore::HasKey(const std::string_view key) const { return Read(key).has_value(); }

void EncryptedKeyValueStore::DeleteKey(const std::string_view key) { m_Database->Remove(key); }

void EncryptedKeyValueStore::DeleteAll() { m_Database->RemoveAll(); }

std::optional<StoredValue> EncryptedKeyValueStore::Read(const std::string_view key) const {
    const std::optional<SqliteCell> cell = m_Database->Read(key);
    if (!cell.has_value()) return std::nullopt;
    std::optional<StoredValue> value = Unseal(key, *cell);
    // emplace reports true only when the key is new to the set, which limits the log to one line.
    if (!value.has_value() && m_ReportedKeys.emplace(key).second) {
        Log::Error("secure store " + m_Database->Path() + ": the value of \"" + std::string(key) +
                   "\" fails authentication and reads as the default");
    }
    return value;
}

void EncryptedKeyValueStore::Write(const std::string_view key, const StoredValue& value) {
    // Only a successful write clears the mark, so later damage to the new value is reported again.
    if (m_Database->Write(key, SealValue(m_Key, key, value))) m_ReportedKeys.erase(std::string(key));
}

} // namespace lumora
