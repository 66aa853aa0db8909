#pragma once

#include <string>

#include "net/protocol.h"

namespace brisvane {

/// Literal bytes: pairs of hex digits, and 'text' as it stands. Blanks are skipped, and a # starts a comment.
inline Bytes hex(std::string_view literal) {
    Bytes bytes;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '#') {
            i = literal.find('\n', i);
        } else if (literal[i] == '\'') {
            while (literal[++i] != '\'') bytes.push_back(static_cast<u8>(literal[i]));
        } else if (literal[i] > ' ') {
            bytes.push_back(static_cast<u8>(std::stoi(std::string(literal.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    for (const u8 byte : b) a.push_back(byte);
    return a;
}

inline Bytes cut(Bytes bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

inline std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

}  // namespace brisvane
