/*
 * Enciphers text with OpenSSL's AES in CBC mode and carries the result as Base64. Encrypt and
 * Decrypt both go through Transform, which fills an empty key or vector, picks the cipher by the
 * key's length and runs the EVP steps. Key and IV return references to function-local statics, so
 * a change made through them holds for later calls.
 */
#include "foundation/storage/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "engine/base/Error.h"
#include "engine/platform/services/ServiceSettings.h"

namespace {

constexpr std::size_t blockSize = 16;
constexpr std::size_t generatedKeySize = 32;

// The order counts: the values 0 and 1 go straight to EVP_CipherInit_ex, where 0 deciphers and 1
// enciphers.
enum class Direction { Decipher, Encipher };

Crypto::Bytes BytesOf(std::string_view aText) {
    return {aText.begin(), aText.end()};
}

int Length(const Crypto::Bytes& aBytes) {
    return static_cast<int>(aBytes.size());
}

void FillIfEmpty(Crypto::Bytes& aBytes, std::size_t aSize) {
    if (!aBytes.empty()) return;
    aBytes.resize(aSize);
    // When no random bytes can be had the buffer is emptied again, so Transform raises an error
    // instead of using zero bytes.
    if (RAND_bytes(aBytes.data(), Length(aBytes)) != 1) aBytes.clear();
}

// The length alone decides: 24 bytes select AES-192, while 20 fit no cipher and give null.
const EVP_CIPHER* CipherFor(const Crypto::Bytes& aKey) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (EVP_CIPHER_get_key_length(cipher) == Length(aKey)) return cipher;
    }
    return nullptr;
}

Crypto::Bytes Transform(const Crypto::Bytes& anInput, Direction aDirection) {
    Crypto::RdGenerateSecretKey();
    Crypto::RdGenerateSecretInitVector();
    const Crypto::Bytes& key = Crypto::Key();
    const Crypto::Bytes& vector = Crypto::IV();
    if (key.empty() || vector.empty()) Raise("savedKey and savedIV must be non-null.");
    const EVP_CIPHER* cipher = CipherFor(key);
    if (!cipher || vector.size() != blockSize)
        Raise("[Crypto] The key needs 16, 24 or 32 bytes and the vector 16.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text become 32, of
    // which Update writes 16 and Final the other 16.
    Crypto::Bytes output(anInput.size() + blockSize);
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(),
                           static_cast<int>(aDirection)) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, anInput.data(), Length(anInput)) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        Raise("[Crypto] The text is damaged or belongs to another key.");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Crypto::Bytes& Crypto::Key() {
    static Bytes savedKey = BytesOf(ServiceSettings::Current().cipherKey);
    return savedKey;
}

Crypto::Bytes& Crypto::IV() {
    static Bytes savedIV = BytesOf(ServiceSettings::Current().cipherVector);
    return savedIV;
}

void Crypto::RdGenerateSecretKey() {
    FillIfEmpty(Key(), generatedKeySize);
}

void Crypto::RdGenerateSecretInitVector() {
    FillIfEmpty(IV(), blockSize);
}

std::string Crypto::Encrypt(std::string_view originalStr) {
    Bytes plain = BytesOf(originalStr);
    std::ranges::replace_if(
        plain, [](unsigned char c) { return c > 127; }, '?');
    const Bytes enciphered = Transform(plain, Direction::Encipher);
    // Base64 takes 4 characters for every 3 bytes, and EVP_EncodeBlock adds a closing zero that
    // length leaves out. Padding makes the input at least 16 bytes, which need 25 of the 32
    // reserved here.
    Bytes base64(enciphered.size() * 2);
    const int length = EVP_EncodeBlock(base64.data(), enciphered.data(), Length(enciphered));
    return {base64.begin(), base64.begin() + length};
}

std::string Crypto::Decrypt(std::string_view encryptedStr) {
    const Bytes base64 = BytesOf(encryptedStr);
    Bytes enciphered(base64.size());
    // The decoder gives -1 for bad input and otherwise counts padding as data: 24 characters
    // ending in "==" give 18, and the two subtractions below bring that to the true 16.
    const int length = base64.empty() ? 0 : EVP_DecodeBlock(enciphered.data(), base64.data(), Length(base64));
    if (length <= 0) return {};
    // The decoder turns each padding character into a zero byte.
    enciphered.resize(length - encryptedStr.ends_with("=") - encryptedStr.ends_with("=="));
    const Bytes plain = Transform(enciphered, Direction::Decipher);
    return {plain.begin(), plain.end()};
}
