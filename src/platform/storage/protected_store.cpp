/*
 * Holds the secrets in a map and, on a change, writes the whole map as CBOR sealed with
 * libsodium's secretbox. Attach reads the key before the secrets, since Unseal needs it, and the
 * first Save without a key makes one. Without a folder the map lives in memory alone.
 */
#include "platform/storage/protected_store.h"

#include <sodium.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/base/assets.h"
#include "platform/storage/private_file.h"

namespace zorvers {
namespace {

constexpr std::string_view kKeyFile = "protected.key";
constexpr std::string_view kSecretsFile = "protected.bin";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// A sealed string is the nonce, the authentication tag and the encrypted text, so with 24 and 16
// bytes it is 40 longer than the plain one.
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

struct Store {
    std::filesystem::path folder;
    std::string sealKey;
    std::map<std::string, std::string> secrets;
} store;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Seal(std::string plain) {
    std::string sealed(kOverhead + plain.size(), '\0');
    // A nonce must not be used twice with one key, so each save draws a new one. It is stored in
    // front, unencrypted, for Unseal to read.
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(plain), plain.size(), Bytes(sealed), Bytes(store.sealKey));
    return sealed;
}

std::optional<std::string> Unseal(std::string sealed) {
    // The size test also keeps the subtraction below from wrapping around.
    if (store.sealKey.empty() || sealed.size() < kOverhead) return std::nullopt;
    std::string plain(sealed.size() - kOverhead, '\0');
    // Fails when the content was altered or sealed with another key, and Attach then sets the file
    // aside.
    const int status = crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + kNonceSize, sealed.size() - kNonceSize,
                                                  Bytes(sealed), Bytes(store.sealKey));
    return status == 0 ? std::optional(plain) : std::nullopt;
}

void Save() {
    if (store.folder.empty()) return;
    if (store.sealKey.empty()) {
        std::string key(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(Bytes(key));
        // The key must be on disk before anything is sealed with it, or the secrets would be
        // unreadable after a restart. If writing it fails, the change stays in memory and the next
        // Save tries a new key.
        if (!WritePrivateFile(store.folder / kKeyFile, key)) return;
        store.sealKey = key;
    }
    std::string plain;
    nlohmann::json::to_cbor(store.secrets, plain);
    WritePrivateFile(store.folder / kSecretsFile, Seal(std::move(plain)));
}

}  // namespace

std::string ProtectedStore::Get(std::string_view key, std::string_view fallback) {
    const auto found = store.secrets.find(std::string(key));
    return found == store.secrets.end() ? std::string(fallback) : found->second;
}

void ProtectedStore::Set(std::string_view key, std::string_view value) {
    store.secrets[std::string(key)] = value;
    Save();
}

void ProtectedStore::DeleteAll() {
    if (store.secrets.empty()) return;
    store.secrets.clear();
    Save();
}

void ProtectedStore::Attach(const std::filesystem::path& folder) {
    store = {.folder = folder};
    if (folder.empty()) return;

    if (const auto keyFile = folder / kKeyFile; std::filesystem::exists(keyFile)) {
        const std::string key = ReadFile(keyFile).value_or("");
        if (key.size() == crypto_secretbox_KEYBYTES) {
            store.sealKey = key;
        } else {
            // The seal key stays empty, so a secrets file beside it cannot be opened and is set
            // aside as well.
            SetAside(keyFile);
        }
    }
    if (const auto secretsFile = folder / kSecretsFile; std::filesystem::exists(secretsFile)) {
        if (const auto plain = Unseal(ReadFile(secretsFile).value_or(""))) {
            nlohmann::json::from_cbor(*plain).get_to(store.secrets);
        } else {
            SetAside(secretsFile);
        }
    }
}

}  // namespace zorvers
