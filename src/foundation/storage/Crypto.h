#pragma once

#include <string>
#include <string_view>
#include <vector>

// AES in CBC mode between ASCII text and Base64. The key and the vector start as the texts "cipherKey" and
// "cipherVector" of the services settings; one that is empty is made at random and lasts for this run only.
class Crypto {
public:
    using Bytes = std::vector<unsigned char>;

    static Bytes& Key();
    static Bytes& IV();

    static void RdGenerateSecretKey();
    static void RdGenerateSecretInitVector();

    // Bytes outside ASCII become "?".
    static std::string Encrypt(std::string_view originalStr);
    // The empty text for anything that is not Base64; an error for a text that the key does not fit.
    static std::string Decrypt(std::string_view encryptedStr);
};
