/*
 * Encrypts a string into one file and decrypts it again, with the key in a second file. Write
 * takes a lock on the folder, reuses or creates the key, seals the content and swaps the result in
 * through a temporary file. Read loads both files without the lock and relies on those swaps to
 * see either the old or the new content whole. System call failures travel as exceptions from
 * Descriptor, cipher and format failures as runtime errors.
 */
#include "platform/services/SealedFile.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The layout is magic, nonce, cipher text, tag.
constexpr std::string_view kMagic = "QVS1";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

/// An open file whose every operation is checked.
class Descriptor {
public:
    Descriptor(fs::path path, int flags)
        : m_path(std::move(path)), m_fd(::open(m_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
        // When opening fails this throws with m_fd at -1, so no descriptor is left behind.
        Check(m_fd, "open");
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    std::string ReadAll() const {
        std::string content;
        std::array<char, 4096> chunk{};
        while (const std::size_t count = Check(::read(m_fd, chunk.data(), chunk.size()), "read"))
            content.append(chunk.data(), count);
        return content;
    }

    void WriteAll(std::string_view content) const {
        // A write may accept only part of the data: if 4 of 10 bytes are taken, the next round
        // offers the remaining 6.
        while (!content.empty())
            content.remove_prefix(Check(::write(m_fd, content.data(), content.size()), "write"));
    }

    // Blocks while another descriptor holds the lock. The lock goes when this descriptor is
    // closed, so it lasts as long as the object.
    void Lock() const { Check(::flock(m_fd, LOCK_EX), "lock"); }
    void Sync() const { Check(::fsync(m_fd), "sync"); }
    // Reports a failed close, which the destructor would ignore. m_fd becomes -1 before the result
    // is checked, so the destructor cannot close the same number twice.
    void Close() { Check(::close(std::exchange(m_fd, -1)), "close"); }

private:
    std::size_t Check(ssize_t result, const char* action) const {
        if (result >= 0)
            return static_cast<std::size_t>(result);
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                std::string("Cannot ") + action + " " + m_path.string());
    }

    fs::path m_path;
    int m_fd;
};

std::optional<std::string> ReadIfPresent(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return Descriptor(path, O_RDONLY).ReadAll();
}

void ReplaceAtomically(const Descriptor& folder, const fs::path& path, std::string_view content) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        fs::remove(temporary); // A leftover could have wider permissions.
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.WriteAll(content);
        // The data must be on disk before the rename, or a crash could leave the final name
        // pointing at incomplete content.
        file.Sync();
        file.Close();
        fs::rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is an entry in the folder, so the folder needs its own sync to make the new name
    // survive a power loss.
    folder.Sync();
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("No random numbers are available");
    return bytes;
}

enum class Direction { Unseal = 0, Seal = 1 };

/// Sealing fills `tag`; unsealing verifies it.
std::string RunCipher(Direction direction, std::string_view key, std::string_view nonce, std::string_view input,
                      std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool sealing = direction == Direction::Seal;
    std::string output(input.size(), '\0');
    int written = 0;
    // The order matters: when unsealing, the expected tag must be set before the final step, which
    // compares it; when sealing, the tag exists only after that step. GCM keeps the length, so
    // output is as long as input. The key must have 32 bytes, the nonce 12 and `tag` room for 16.
    const bool ok =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), sealing) == 1 &&
        EVP_CipherUpdate(cipher, Bytes(output), &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
        (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, Bytes(output) + written, &written) == 1 &&
        (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    // Output decrypted before the tag was checked is discarded here and never reaches the caller.
    if (!ok)
        throw std::runtime_error(sealing ? "The content cannot be sealed" : "The seal is broken");
    return output;
}

std::string Seal(std::string_view key, std::string_view content) {
    // The key stays the same from write to write, so each sealing needs a fresh nonce: GCM loses
    // its protection when a nonce repeats under one key.
    const std::string nonce = RandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const std::string cipherText = RunCipher(Direction::Seal, key, nonce, content, tag);
    return std::string(kMagic) + nonce + cipherText + tag;
}

std::string Unseal(std::string_view key, std::string_view sealed) {
    constexpr std::size_t kHeaderSize = kMagic.size() + kNonceSize;
    // The header takes 4 + 12 = 16 bytes and the tag 16, so 32 bytes is the minimum and stands for
    // empty content. A 132-byte file holds 100 bytes of cipher text from offset 16.
    if (sealed.size() < kHeaderSize + kTagSize || !sealed.starts_with(kMagic))
        throw std::runtime_error("The file has an unknown format");
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    return RunCipher(Direction::Unseal, key, sealed.substr(kMagic.size(), kNonceSize),
                     sealed.substr(kHeaderSize, sealed.size() - kHeaderSize - kTagSize), tag);
}

} // namespace

SealedFile::SealedFile(const fs::path& folder, const std::string& name)
    : m_path(fs::absolute(folder / (name + ".dat"))), m_keyPath(fs::absolute(folder / (name + ".key"))) {}

std::optional<std::string> SealedFile::Read() const {
    // The content is read before the key because Write stores them the other way round. Were the
    // key looked up first, a first write happening in between could make it seem missing.
    const std::optional<std::string> sealed = ReadIfPresent(m_path);
    const std::optional<std::string> key = ReadKey();
    if (!sealed)
        return std::nullopt;
    if (!key)
        throw std::runtime_error("The key file is missing");
    return Unseal(*key, *sealed);
}

void SealedFile::Write(std::string_view content) const {
    // The lock keeps two running copies of the game from making two keys or sharing a temporary file.
    const Descriptor folder(m_path.parent_path(), O_RDONLY | O_DIRECTORY);
    folder.Lock();

    std::optional<std::string> key = ReadKey();
    if (!key) {
        key = RandomBytes(kKeySize);
        // The key is on disk before anything is sealed with it, so a crash between the two steps
        // leaves an unused key, not unreadable content.
        ReplaceAtomically(folder, m_keyPath, *key);
    }
    ReplaceAtomically(folder, m_path, Seal(*key, content));
}

fs::path SealedFile::SetAside() const {
    for (int number = 1;; ++number) {
        const std::string suffix = ".damaged-" + std::to_string(number);
        const fs::path aside = m_path.string() + suffix;
        const fs::path keyAside = m_keyPath.string() + suffix;
        // Both names must be free, so that file and key keep the same number and neither rename
        // overwrites an earlier pair. If only the key's name with number 1 is taken, both move to
        // number 2.
        if (fs::exists(aside) || fs::exists(keyAside))
            continue;
        if (fs::exists(m_path))
            fs::rename(m_path, aside);
        if (fs::exists(m_keyPath))
            fs::rename(m_keyPath, keyAside);
        return aside;
    }
}

std::optional<std::string> SealedFile::ReadKey() const {
    std::optional<std::string> key = ReadIfPresent(m_keyPath);
    if (key && key->size() != kKeySize)
        throw std::runtime_error("The key file is damaged");
    return key;
}

} // namespace platform
