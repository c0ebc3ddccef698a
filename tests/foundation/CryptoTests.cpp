/*
 * Checks that Crypto takes its key and vector from services.json, that text survives a round trip
 * and that bad input gives empty text or an error. The fixture writes the settings file before
 * each test; the last test removes it before calling Crypto.
 */
#include "FoundationFixture.h"
#include "foundation/storage/Crypto.h"

namespace {

class Cipher : public FoundationTest {
protected:
    Cipher() {
        folder.Write("services.json",
                     R"({"cipherKey": "ABCDEFGHIJKLMNOP", "cipherVector": "QRSTUVWXYZABCDEF"})");
    }
};

TEST_F(Cipher, TheKeyAndVectorComeFromTheServicesSettings) {
    EXPECT_EQ(std::string(Crypto::Key().begin(), Crypto::Key().end()), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Crypto::IV().size(), 16u);
    const std::string enciphered = Crypto::Encrypt("gristmoor");
    EXPECT_NE(enciphered, "gristmoor");
    // Base64 comes in groups of four characters.
    EXPECT_EQ(enciphered.size() % 4, 0u);
    // The empty text and the one of exactly 16 characters are the edges of block padding.
    for (const char* text : {"gristmoor", "", "exactly sixteen!", "a longer text over several blocks"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt(text)), text);  // only the bytes, no padding after them
    }
}

TEST_F(Cipher, TextThatIsNotBase64DeciphersToNothing) {
    EXPECT_EQ(Crypto::Decrypt("not base64 at all!"), "");
    EXPECT_EQ(Crypto::Decrypt(""), "");
    // Well-formed Base64 gets past decoding, so here the deciphering itself fails, with an error
    // instead of empty text.
    EXPECT_NE(ErrorOf([] { Crypto::Decrypt("AAAAAAAAAAAAAAAAAAAAAA=="); }), "");  // not of this key
}

TEST_F(Cipher, NoSettingMeansAKeyOfThisRunOnly) {
    std::filesystem::remove(folder.Path() / "services.json");
    EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt("for this run")), "for this run");
    EXPECT_EQ(Crypto::Key().size(), 32u);
}

}  // namespace
