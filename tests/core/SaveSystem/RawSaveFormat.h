/*
 * Packs and unpacks save text with stateless functions: each encoder runs gzip, Base64, a cipher
 * and Base64 again, and its decoder undoes those steps in reverse. Both ciphers share one helper,
 * which takes the direction as a flag and an empty IV for ECB. A failed compression, Base64 decode
 * or cipher run throws std::runtime_error naming the step, and the encoders and decoders let it
 * pass to the caller.
 */
#pragma once

#include <openssl/evp.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The save-file format done directly with zlib and OpenSSL, as another program that knows the key
// would: Base64( IV ‖ AES-256-CBC( Base64( gzip( JSON )))) and Base64( 3DES-ECB( Base64( gzip( JSON )))).
namespace Plumwick::Testing::RawSaveFormat {

inline std::string Gzip(std::string_view data) {
    z_stream stream{};
    // Window bits of 15 plus 16 make zlib write a gzip header and trailer instead of its own;
    // Gunzip passes the same sum and rejects other wrappers.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    std::string out(deflateBound(&stream, data.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // All input and room for all output are given at once, so anything but Z_STREAM_END means the
    // stream was not completed.
    const int result = deflate(&stream, Z_FINISH);
    // Freed before the result is checked, so the throw does not leak it; total_out stays readable
    // in the struct.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    out.resize(stream.total_out);
    return out;
}

inline std::string Gunzip(std::string_view data) {
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        throw std::runtime_error("inflateInit2");
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[16384];
    int result = Z_OK;
    // The unpacked size is not known beforehand, so output is collected in pieces of up to 16384
    // bytes. Empty or truncated input makes inflate return Z_BUF_ERROR, which throws instead of
    // looping forever.
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            throw std::runtime_error("inflate");
        }
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return out;
}

inline std::string Base64Encode(std::string_view bytes) {
    // Every started group of three bytes becomes four characters, and EVP_EncodeBlock adds a
    // terminating NUL: 5 bytes need 8 + 1. The resize drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

inline std::string Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw std::runtime_error("base64 length");
    }
    std::string out(3 * text.size() / 4 + 1, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        throw std::runtime_error("base64");
    }
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut here: "QQ==" gives
    // length 3, padding 2 and one real byte. The size check keeps empty text from being indexed.
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

inline std::string Cipher(const EVP_CIPHER* cipher, bool encrypt, std::string_view key, std::string_view iv,
                          std::string_view data) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // Padding adds at most one block when encrypting, which the 32 spare bytes cover.
    std::string out(data.size() + 32, '\0');
    int length = 0;
    int finalLength = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = iv.empty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.data());
    // The final call must write behind the bytes already produced. When decrypting it also checks
    // the padding, so damaged data usually fails there.
    const bool ok =
        EVP_CipherInit_ex(context, cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) == 1 &&
        EVP_CipherUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &length,
                         reinterpret_cast<const unsigned char*>(data.data()),
                         static_cast<int>(data.size())) == 1 &&
        EVP_CipherFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + length, &finalLength) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) {
        throw std::runtime_error("cipher");
    }
    out.resize(static_cast<size_t>(length + finalLength));
    return out;
}

inline std::string KeyText(const std::vector<uint8_t>& key) {
    return std::string(key.begin(), key.end());
}

// MD5 gives 16 bytes whatever the text's length, which is the key size of the two-key
// EVP_des_ede_ecb.
inline std::string TripleDesKey(std::string_view keyText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(keyText.data(), keyText.size(), digest, &length, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(digest), length);
}

inline std::string EncodeAes(std::string_view json, const std::vector<uint8_t>& key, std::string_view iv) {
    const std::string inner = Base64Encode(Gzip(json));
    return Base64Encode(std::string(iv) + Cipher(EVP_aes_256_cbc(), true, KeyText(key), iv, inner));
}

inline std::string DecodeAes(std::string_view file, const std::vector<uint8_t>& key) {
    const std::string bytes = Base64Decode(file);
    // The first 16 bytes are the IV that EncodeAes put in front unencrypted; the rest is
    // ciphertext.
    if (bytes.size() < 16) {
        throw std::runtime_error("no IV");
    }
    const std::string inner = Cipher(EVP_aes_256_cbc(), false, KeyText(key), bytes.substr(0, 16),
                                     std::string_view(bytes).substr(16));
    return Gunzip(Base64Decode(inner));
}

inline std::string EncodeTripleDes(std::string_view json, std::string_view keyText) {
    return Base64Encode(Cipher(EVP_des_ede_ecb(), true, TripleDesKey(keyText), {}, Base64Encode(Gzip(json))));
}

inline std::string DecodeTripleDes(std::string_view file, std::string_view keyText) {
    return Gunzip(
        Base64Decode(Cipher(EVP_des_ede_ecb(), false, TripleDesKey(keyText), {}, Base64Decode(file))));
}

}  // namespace Plumwick::Testing::RawSaveFormat
