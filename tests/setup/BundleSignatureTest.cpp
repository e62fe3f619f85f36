/*
 * Tests the making of key pairs, the signing and checking of update bundles, and the reading of
 * the version file that supplies the number to sign. GenerateKeyPair writes two files, SignFile
 * uses the secret one to put a signature beside the bundle, and VerifyFile checks that signature
 * with the public one and a version number. These three return an error text that is empty on
 * success, so the tests compare with "". The parameterized suite puts a FIFO or a folder in place
 * of one file and then runs the steps in the order version, signature, check.
 */
#include "BundleSignature.h"
#include "SetupFixture.h"
#include "UpdatePayload.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sys/stat.h>

namespace vitrino::test {
namespace {

constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// The mask keeps only the read, write and execute bits, so set-id and sticky bits do not enter the
// comparison.
fs::perms ModeOf(const fs::path& file) {
    return fs::status(file).permissions() & fs::perms::all;
}

class BundleSignatureTest : public SetupFixture {
protected:
    // Only paths: neither file exists until a test or GenerateKeyPair writes it.
    fs::path m_secret = m_home.Path() / "schluessel.key";
    fs::path m_public = m_home.Path() / "schluessel.pub";
};

TEST_F(BundleSignatureTest, TheSignatureHoldsForTheBundleAsItsVersionAndNothingElse) {
    ASSERT_EQ(GenerateKeyPair(m_secret, m_public), "");
    EXPECT_EQ(ModeOf(m_secret), kOwnerOnly);
    EXPECT_EQ(ReadAllText(m_secret).size(), 129u);
    EXPECT_EQ(ReadAllText(m_public).size(), 65u);

    const fs::path setup = m_home.Path() / "vitrinosetup";
    WriteText(setup, "setup program bytes");
    const fs::path bundle = m_home.Path() / "vitrinoupdt";
    ASSERT_EQ(WriteUpdateBundle(setup, m_source, bundle), "");
    ASSERT_EQ(SignFile(m_secret, bundle, 201), "");
    // The signature's name is the bundle's full name with ".sig" appended, not a replaced
    // extension.
    EXPECT_EQ(fs::file_size(bundle.string() + ".sig"), 64u);
    EXPECT_EQ(VerifyFile(m_public, bundle, 201), "");
    // Bundle and signature are untouched here, so a refusal of the two neighbours of 201 can only
    // come from the version being part of what is signed.
    for (const int version : {200, 202})
        EXPECT_NE(VerifyFile(m_public, bundle, version), "") << "signed as 201, not as " << version;

    std::string bytes = ReadAllText(bundle);
    // Flips one bit in the middle and keeps the length, so a check of the size alone would not
    // notice. The signature on disk is still the one for the unaltered bytes.
    bytes[bytes.size() / 2] ^= 1;
    WriteText(bundle, bytes);
    EXPECT_NE(VerifyFile(m_public, bundle, 201), "");

    const fs::path otherSecret = m_home.Path() / "anderer.key";
    ASSERT_EQ(GenerateKeyPair(otherSecret, m_home.Path() / "anderer.pub"), "");
    // The altered bundle gets a fresh signature for the same version, which replaces the earlier
    // one. Contents and version now match it, and only the key is wrong.
    ASSERT_EQ(SignFile(otherSecret, bundle, 201), "");
    EXPECT_NE(VerifyFile(m_public, bundle, 201), "");
    EXPECT_NE(SignFile(m_public, bundle, 201), "") << "a public key does not sign";
}

// A key pair is the trust of every installed program: keygen never loses or exposes the secret half.
TEST_F(BundleSignatureTest, KeygenNeverDestroysOrExposesAnExistingKey) {
    struct Case {
        const char* what;
        // Puts the obstacle in place; it runs after both key files of the round before are gone.
        std::function<void(const fs::path& secret, const fs::path& publicKey)> before;
    };
    const Case cases[] = {
        {"an existing secret key",
         [](const fs::path& secret, const fs::path&) { WriteText(secret, "alt\n"); }},
        {"an existing public key",
         [](const fs::path&, const fs::path& publicKey) { WriteText(publicKey, "alt\n"); }},
        {"a dangling link named as the secret key",
         [](const fs::path& secret, const fs::path&) { fs::create_symlink("nirgends", secret); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself, not its target, and accepts a missing file, so the first round
        // passes here too.
        fs::remove(m_secret);
        fs::remove(m_public);
        c.before(m_secret, m_public);
        // A dangling link has nothing to read and counts as empty text. If keygen put a key file
        // in the link's place, the second read would return the key and differ.
        const std::string secretBefore = fs::is_symlink(m_secret) ? "" : ReadAllText(m_secret);
        const std::string publicBefore = ReadAllText(m_public);
        const std::string error = GenerateKeyPair(m_secret, m_public);
        // The refusal has to name the option that allows replacing, so that the user learns how to
        // go on.
        EXPECT_NE(error.find("--ersetzen"), std::string::npos) << error;
        EXPECT_EQ(fs::is_symlink(m_secret) ? "" : ReadAllText(m_secret), secretBefore);
        EXPECT_EQ(ReadAllText(m_public), publicBefore);
    }
}

TEST_F(BundleSignatureTest, ReplacingAKeyIsExplicitAndTheNewSecretIsOwnerOnly) {
    WriteText(m_secret, "alter geheimer Schluessel\n");
    WriteText(m_public, "alter oeffentlicher Schluessel\n");
    // The old secret starts as 0644, so a new key written into the same file, or given its mode,
    // would fail the check for 0600.
    fs::permissions(m_secret, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
    ASSERT_EQ(GenerateKeyPair(m_secret, m_public, ExistingKey::Replace), "");
    EXPECT_EQ(ModeOf(m_secret), kOwnerOnly) << "a world-readable old file does not pass its mode on";
    EXPECT_EQ(ReadAllText(m_secret).size(), 129u);
    EXPECT_EQ(ReadAllText(m_public).size(), 65u);
    const fs::path bundle = m_home.Path() / "datei";
    WriteText(bundle, "Inhalt");
    ASSERT_EQ(SignFile(m_secret, bundle, 201), "");
    EXPECT_EQ(VerifyFile(m_public, bundle, 201), "") << "the two new halves belong together";
    for (const auto& entry : fs::directory_iterator(m_home.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << "no draft left behind";
}

TEST_F(BundleSignatureTest, KeygenRefusesOneFileForBothKeys) {
    // Another spelling of the same path. No file exists yet in this loop, so the two names can
    // only be found equal by comparing the paths themselves in a normal form.
    const fs::path sameByAnotherName = m_home.Path() / "." / "schluessel.key";
    for (const ExistingKey existing : {ExistingKey::Refuse, ExistingKey::Replace}) {
        EXPECT_NE(GenerateKeyPair(m_secret, m_secret, existing), "");
        EXPECT_NE(GenerateKeyPair(m_secret, sameByAnotherName, existing), "");
        // The refusal comes before anything is written, even when replacing is allowed.
        EXPECT_FALSE(fs::exists(m_secret));
    }
    WriteText(m_secret, "alt\n");
    // Two different names for one existing file: no comparison of paths shows this, only the
    // identity of the file on disk.
    fs::create_hard_link(m_secret, m_public);
    EXPECT_NE(GenerateKeyPair(m_secret, m_public, ExistingKey::Replace), "");
    EXPECT_EQ(ReadAllText(m_secret), "alt\n");
}

TEST_F(BundleSignatureTest, TheVersionFileNamesAVersionAboveZero) {
    // Blanks before the number and a line end after it are accepted; zero, a letter in front and
    // an empty file give no version.
    const std::pair<const char*, std::optional<int>> cases[] = {{"201\r\n", 201},
                                                                {"  202\n", 202},
                                                                {"0\r\n", std::nullopt},
                                                                {"x201\r\n", std::nullopt},
                                                                {"", std::nullopt}};
    const fs::path file = m_home.Path() / "vitrinover.htm";
    std::string error;
    for (const auto& [text, version] : cases) {
        WriteText(file, text);
        EXPECT_EQ(ReadVersionFile(file, error), version) << text;
    }
    EXPECT_EQ(ReadVersionFile(m_home.Path() / "fehlt.htm", error), std::nullopt);
}

// Any file of the tool may be given as something else than a regular file: a FIFO would block the tool
// for good, a folder would be read as nothing. Each step that meets one refuses it by name.
struct NotAFileCase {
    const char* name; // of the file replaced
    bool folder;      // a folder in its place, else a FIFO
    // The three flags tell which steps must refuse the replaced file; a step whose flag is false
    // must succeed with an empty error.
    bool versionRefused;
    bool signRefused;
    bool verifyRefused;
};

// GoogleTest finds this by the argument's type and uses it to show the parameter in its output.
void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << (c.folder ? "folder " : "FIFO ") << c.name;
}

class BundleSignatureNotAFile : public BundleSignatureTest,
                                public ::testing::WithParamInterface<NotAFileCase> {
protected:
    // A key pair, a bundle signed with it and its version file; then one of them is replaced.
    void SetUp() override {
        // Everything is made and signed while all files are regular, so the replaced file is the
        // only obstacle later. The signature made here also lets the check succeed where signing
        // again is refused.
        ASSERT_EQ(GenerateKeyPair(m_secret, m_public), "");
        WriteText(m_bundle, "Inhalt");
        ASSERT_EQ(SignFile(m_secret, m_bundle, 201), "");
        WriteText(m_version, "201\r\n");
        m_replaced = m_home.Path() / GetParam().name;
        fs::remove(m_replaced);
        if (GetParam().folder)
            fs::create_directory(m_replaced);
        else
            ASSERT_EQ(::mkfifo(m_replaced.c_str(), 0600), 0);
    }

    void ExpectRefusedIf(bool refused, const std::string& error) const {
        // Compares the whole text, so the message must begin with the path of the replaced file
        // and not of another one the step uses.
        EXPECT_EQ(error, refused ? m_replaced.string() +
                                       ": keine gewöhnliche Datei (etwa ein FIFO, ein Gerät oder ein Ordner)"
                                 : "");
    }

    fs::path m_bundle = m_home.Path() / "vitrinoupdt";
    fs::path m_version = m_home.Path() / "vitrinover.htm";
    fs::path m_replaced;
};

TEST_P(BundleSignatureNotAFile, IsRefusedByNameWhereItIsUsed) {
    const NotAFileCase& c = GetParam();
    std::string error;
    const std::optional<int> version = ReadVersionFile(m_version, error);
    ExpectRefusedIf(c.versionRefused, error);
    // Without a version there is nothing to sign or check, so the row for the version file ends
    // here and its other two flags are not used.
    if (!version)
        return;
    ExpectRefusedIf(c.signRefused, SignFile(m_secret, m_bundle, *version));
    ExpectRefusedIf(c.verifyRefused, VerifyFile(m_public, m_bundle, *version));
}

// With schluessel.key replaced, signing is refused but the check passes, as it needs only the
// public key and the signature from SetUp. With vitrinoupdt.sig replaced both refuse, since one
// writes that file and the other reads it.
INSTANTIATE_TEST_SUITE_P(Files, BundleSignatureNotAFile,
                         ::testing::Values(NotAFileCase{"schluessel.key", false, false, true, false},
                                           NotAFileCase{"schluessel.pub", false, false, false, true},
                                           NotAFileCase{"vitrinoupdt", false, false, true, true},
                                           NotAFileCase{"vitrinoupdt.sig", false, false, true, true},
                                           NotAFileCase{"vitrinover.htm", false, true, false, false},
                                           NotAFileCase{"schluessel.key", true, false, true, false},
                                           NotAFileCase{"vitrinoupdt", true, false, true, true}));

} // namespace
} // namespace vitrino::test
